/*
 * Lets the user pick a picture from a folder, with a preview and a way to delete files. The
 * browser object holds the entries and the list widget mirrors them row by row, so a row number
 * means the same entry in both. A change of row runs the preview, which loads the image and also
 * sets the result that OK returns. Deleting refills the list, which previews again, so result,
 * image and list stay in step.
 */
#include "pictures/BrowsePicDlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "commands/CommandActions.h"
#include "pictures/PictureLoader.h"
#include "text/TextHelpers.h"
#include "view/ReportSampleView.h"

CBrowsePicDlg::CBrowsePicDlg(const std::string& folder, const std::string& current, const std::string& patterns,
                             CUiPort& ui, UsersOf usersOf, QWidget* parent)
    : QDialog(parent),
      m_browser(folder, patterns, current),
      m_ui(ui),
      m_usersOf(std::move(usersOf)),
      m_list(new QListWidget(this)),
      m_frame(new QLabel(this)),
      m_delete(new QToolButton(this)) {
    setObjectName(QStringLiteral("ImageSelection"));
    setWindowTitle(tr("Image selection"));
    auto* folderLabel = new QLabel(QString::fromStdString(m_browser.Folder()), this);
    folderLabel->setObjectName(QStringLiteral("FolderLabel"));
    m_list->setObjectName(QStringLiteral("PictureList"));
    m_frame->setObjectName(QStringLiteral("PictureFrame"));
    m_frame->setFixedSize(196, 196);
    // The label has no picture of its own; its paint events are caught in the event filter and
    // drawn there.
    m_frame->installEventFilter(this);
    m_delete->setObjectName(QStringLiteral("DeletePicture"));
    m_delete->setIcon(CommandIcon("edit-delete"));
    m_delete->setToolTip(QString::fromStdString(GetField(LoadString(650), 6)));
    connect(m_delete, &QToolButton::clicked, this, &CBrowsePicDlg::DeleteSelected);
    connect(m_list, &QListWidget::currentRowChanged, this, &CBrowsePicDlg::Preview);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(folderLabel, 0, 0, 1, 3);
    layout->addWidget(m_list, 1, 0, 2, 1);
    layout->addWidget(m_frame, 1, 1);
    layout->addWidget(m_delete, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(buttons, 3, 0, 1, 3);
    // Comes last, since it needs the widgets in place and sets the first image and result.
    Fill(m_browser.InitialSelection());
}

std::string CBrowsePicDlg::ChoosePicture(QWidget* parent, const std::string& folder, const std::string& current,
                                         CUiPort& ui) {
    // The main window holds the open documents' views (a dialog's parent chain leads there).
    QWidget* top = parent;
    while (top && top->parentWidget()) top = top->parentWidget();
    // Captures the folder by value, and counts no users when there is no parent window to search.
    auto usersOf = [top, folder](const std::string& name) {
        return top ? CReportSampleView::CountPictureUsers(*top, folder, name) : 0;
    };
    CBrowsePicDlg dialog(folder, current, LoadString(462), ui, usersOf, parent);
    // After Cancel the caller gets its own name back, even if that file was deleted while the
    // dialog was open.
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : current;
}

void CBrowsePicDlg::Fill(int select) {
    // Clearing and refilling move the current row. With the list's signals blocked, no preview
    // runs on a half-filled list; the call at the end does it once.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (std::size_t i = 0; i < m_browser.Entries().size(); ++i) {
        QString text = QString::fromStdString(m_browser.Entries()[i]);
        if (m_browser.IsMissing(static_cast<int>(i)))
            text += tr(" (missing)");
        m_list->addItem(text);
    }
    // After a delete the same row number can stand for another file, so the remembered row is
    // dropped to make the preview load again.
    m_previewed = -1;
    m_list->setCurrentRow(select);
    Preview(select);
}

void CBrowsePicDlg::Preview(int row) {
    if (row == m_previewed) {
        m_result = m_browser.NameOf(row);
        return;
    }
    m_previewed = row;
    // The bound limits the memory for a large photo: 8000 by 6000 pixels come in as 2048 by 1536,
    // still ample for the 196 pixel frame.
    m_image = LoadPicture(QString::fromStdString(m_browser.PathOf(row)), 2048);
    // A file that is not a picture gives no name; a missing current picture keeps its own.
    m_result = m_image.isNull() && !m_browser.IsMissing(row) ? std::string() : m_browser.NameOf(row);
    m_frame->update();
}

void CBrowsePicDlg::DeleteSelected() {
    const int row = m_list->currentRow();
    const std::string name = m_browser.NameOf(row);
    // The entry for no image has an empty name, and a missing picture has no file, so neither has
    // anything to delete.
    if (name.empty() || m_browser.IsMissing(row))
        return;
    const int users = m_usersOf ? m_usersOf(name) : 0;
    if (m_ui.Message(60010, {name, std::to_string(users)}, CUiPort::EButtons::YesNo, CUiPort::EIcon::Warning) !=
        CUiPort::EAnswer::Yes)
        return;
    // If the delete fails, the list, the preview and the result stay as they were.
    if (m_browser.Delete(row))
        Fill(0);
}

bool CBrowsePicDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_frame && event->type() == QEvent::Paint) {
        QPainter painter(m_frame);
        PaintPictureFrame(painter, m_frame->rect(), m_image, EEmptyFrame::Placeholder);
        // Returning true keeps the label from painting over the picture. Other events take the
        // normal path.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
