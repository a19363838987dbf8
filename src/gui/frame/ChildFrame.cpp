/*
 * Joins a filter bar and a report view in one window over a shared document. Text typed in the bar
 * goes to the view, and the view's answer goes back to the bar as the result to show. The frame
 * commands flip switches of the grid, the view and the bar, and report their current values.
 * Closing first asks the query set from outside, which can keep the window open.
 */
#include "frame/ChildFrame.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "commands/CommandActions.h"
#include "commands/CommandIds.h"
#include "view/FilterBar.h"
#include "view/GridWidget.h"
#include "view/ReportSampleView.h"

namespace C = CommandId;

CChildFrame::CChildFrame(std::shared_ptr<CInvenarioDoc> document, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("ChildFrame"));
    // An accepted close deletes the window, so pointers to it must be dropped by then; the
    // document lives on while another owner shares it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ApplicationIcon());  // the program's icon, cascaded or tiled
    auto* content = new QWidget(this);
    m_filterBar = new CFilterBar(content);
    m_view = new CReportSampleView(*m_document, app, ui, content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_filterBar);
    layout->addWidget(m_view, 1);
    setWidget(content);
    // Focus given to the frame lands in the view.
    setFocusProxy(m_view);

    connect(m_filterBar, &CFilterBar::FilterChanged, this, [this](const QString& text) {
        m_filterBar->ShowResult(text, m_view->SetFilterText(text));
    });
    connect(m_filterBar, &CFilterBar::CloseRequested, this, [this] { ShowFilterBar(false); });
    // Deleted, cut, pasted or edited items change what the filter finds.
    connect(m_view, &CReportSampleView::ItemsChanged, this,
            [this] { m_filterBar->ShowResult(m_filterBar->Text()->text(), m_view->Grid().ShownItemCount()); });
    // Comes after the view and the bar are made, because the commands capture the view's grid by
    // reference.
    CreateFrameCommands();
    RefreshTitle();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::CreateFrameCommands() {
    CReportGrid& grid = m_view->Grid();
    m_frameCommands.Add(
        C::ToggleGroupByBox, [this, &grid](int) { m_view->ShowGroupByBox(!grid.Layout().showGroupBox); }, nullptr,
        [&grid] { return grid.Layout().showGroupBox; });
    m_frameCommands.Add(
        C::ShadeGroupHeadings,
        [this, &grid](int) {
            // The grid's flag is a plain field, so the view has to be refreshed for the change to
            // show.
            grid.shadeGroupHeadings = !grid.shadeGroupHeadings;
            m_view->Refresh();
        },
        nullptr, [&grid] { return grid.shadeGroupHeadings; });
    m_frameCommands.Add(
        C::BoldGroupRows,
        [this, &grid](int) {
            grid.boldGroupRows = !grid.boldGroupRows;
            m_view->Refresh();
        },
        nullptr, [&grid] { return grid.boldGroupRows; });
    // The command is the reverse of the setting: the scroll bar counts as on while automatic
    // column sizing is off.
    m_frameCommands.Add(
        C::HorizontalScrollbar, [this, &grid](int) { m_view->SetAutoColumnSizing(!grid.Layout().autoColumnSizing); },
        nullptr, [&grid] { return !grid.Layout().autoColumnSizing; });
    // isHidden tells whether the bar itself is hidden; isVisible would also be false while the
    // whole window is not shown.
    m_frameCommands.Add(
        C::ShowFilterBar, [this](int) { ShowFilterBar(m_filterBar->isHidden()); }, nullptr,
        [this] { return !m_filterBar->isHidden(); });
}

void CChildFrame::ShowFilterBar(bool show) {
    if (!show)
        m_filterBar->Text()->clear();  // hiding the bar always removes the filter
    m_filterBar->setVisible(show);
    if (show)
        m_filterBar->Text()->setFocus();
}

void CChildFrame::SetWindowNumber(int number) {
    m_windowNumber = number;
    RefreshTitle();
}

// Number 2 on a read-only document titled "Books" gives "Books:2 [read-only]"; number 0 adds
// nothing.
void CChildFrame::RefreshTitle() {
    QString title = QString::fromStdString(m_document->WindowTitle());
    if (m_windowNumber > 0)
        title += QStringLiteral(":%1").arg(m_windowNumber);
    setWindowTitle(m_readOnly ? title + QStringLiteral(" [") + tr("read-only") + QStringLiteral("]") : title);
}

void CChildFrame::SetFileState(std::unique_ptr<CCatalogueLock> lock, const SFileStamp& stamp, bool readOnly) {
    if (lock)
        m_lock = std::move(lock);
    // Stamp and read-only mark are replaced even when the lock passed in is null.
    m_stamp = stamp;
    m_readOnly = readOnly;
    RefreshTitle();
}

void CChildFrame::ReleaseLock() {
    m_lock.reset();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // The main frame's query also drops the window from its lists when it agrees, so the close
    // must go ahead after a true answer.
    if (m_closeQuery && !m_closeQuery()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
