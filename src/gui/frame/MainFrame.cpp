#include "frame/MainFrame.h"

#include <QMessageBox>
#include <QStatusBar>

#include "app/Platform.h"
#include "catalog/CatalogueFile.h"

CMainFrame::CMainFrame(CInvenarioAppCore& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_ui(this) {
    setWindowTitle(QStringLiteral("Invenario"));
    setObjectName(QStringLiteral("MainFrame"));
    resize(1024, 700);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::OpenDocument(const QString& path) {
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    const SCatalogueResult result =
        LoadCatalogue(*document, path.toStdString(), m_ui, m_app.Platform().Today());
    if (!result.ok) {
        QMessageBox::critical(this, QStringLiteral("Invenario"),
                              tr("Cannot open %1:\n%2").arg(path, QString::fromStdString(result.error)));
        return false;
    }
    document->ShowTitleProperty();
    m_document = std::move(document);
    const QString title = QString::fromStdString(m_document->WindowTitle());
    setWindowTitle(title.isEmpty() ? QStringLiteral("Invenario") : title + QStringLiteral(" - Invenario"));
    statusBar()->showMessage(tr("%n item(s)", nullptr, static_cast<int>(m_document->Items().size())));
    return true;
}
