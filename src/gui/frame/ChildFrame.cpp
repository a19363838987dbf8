#include "frame/ChildFrame.h"

#include <QCloseEvent>

#include "view/ReportSampleView.h"

CChildFrame::CChildFrame(std::unique_ptr<CInvenarioDoc> document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document)), m_view(new CReportSampleView(*m_document, this)) {
    setObjectName(QStringLiteral("ChildFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
    RefreshTitle();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::RefreshTitle() {
    setWindowTitle(QString::fromStdString(m_document->WindowTitle()));
    m_view->Refresh();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
