#include "frame/MainFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

#include "app/Platform.h"
#include "catalog/CatalogueFile.h"

CMainFrame::CMainFrame(CInvenarioAppCore& app, CUiPort* ui, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_ui(this), m_activeUi(ui ? ui : &m_ui), m_tabs(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Invenario"));
    setObjectName(QStringLiteral("MainFrame"));
    resize(1024, 700);
    m_tabs->setDocumentMode(true);
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        const CInvenarioDoc* doc = Document(index);
        const QString title = doc ? QString::fromStdString(doc->WindowTitle()) : QString();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Invenario") : title + QStringLiteral(" - Invenario"));
        if (doc) statusBar()->showMessage(tr("%n item(s)", nullptr, static_cast<int>(doc->Items().size())));
    });
}

CMainFrame::~CMainFrame() = default;

const CInvenarioDoc* CMainFrame::Document(int index) const {
    if (index < 0 || index >= DocumentCount()) return nullptr;
    return m_documents[static_cast<std::size_t>(index)].get();
}

bool CMainFrame::OpenDocument(const QString& path) {
    // A document that is already open is shown, not opened twice.
    for (int i = 0; i < DocumentCount(); ++i) {
        if (m_documents[static_cast<std::size_t>(i)]->PathName() == path.toStdString()) {
            m_tabs->setCurrentIndex(i);
            return true;
        }
    }
    auto document = std::make_unique<CInvenarioDoc>(m_app.Settings(), m_app.Runtime().currencySymbol,
                                                    m_app.Platform().UserName());
    const SCatalogueResult result = LoadCatalogue(*document, path.toStdString(), Ui(), m_app.Platform().Today());
    if (!result.ok) {
        Ui().ShowMessage({0, tr("Cannot open %1:\n%2").arg(path, QString::fromStdString(result.error)).toStdString(),
                          CUiPort::EButtons::Ok, CUiPort::EIcon::Error});
        return false;
    }
    document->ShowTitleProperty();
    // Until the report view exists a tab shows what the document holds.
    auto* placeholder = new QLabel(tr("%1\n%n item(s)", nullptr, static_cast<int>(document->Items().size()))
                                       .arg(QString::fromStdString(document->Properties().title)),
                                   m_tabs);
    placeholder->setAlignment(Qt::AlignCenter);
    QString tabTitle = QString::fromStdString(document->WindowTitle());
    if (tabTitle.isEmpty()) tabTitle = QString::fromStdString(path.toStdString()).section('/', -1);
    m_documents.push_back(std::move(document));
    m_tabs->setCurrentIndex(m_tabs->addTab(placeholder, tabTitle));
    return true;
}

std::vector<std::string> CMainFrame::DocumentPaths() const {
    std::vector<std::string> paths;
    for (const auto& doc : m_documents)
        if (!doc->PathName().empty()) paths.push_back(doc->PathName());
    return paths;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeHandler) {
        auto handler = std::move(m_closeHandler);
        m_closeHandler = nullptr;
        handler();
    }
    event->accept();
}
