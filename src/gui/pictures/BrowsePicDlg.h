#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "pictures/PictureBrowser.h"

class CUiPort;
class QLabel;
class QListWidget;
class QToolButton;

// "Image selection" (`CBrowsePicDlg`): the folder, the sorted list of its pictures with
// ".<no image>" (and the current picture marked missing when its file is gone), a preview of the
// selected entry (the placeholder when none), and a button that deletes the selected file from
// disk after asking (60010, with how many items of the open documents use it).
class CBrowsePicDlg : public QDialog {
    Q_OBJECT

public:
    // `usersOf` counts the items of the open documents whose picture is a file of the folder.
    using UsersOf = std::function<int(const std::string& name)>;
    CBrowsePicDlg(const std::string& folder, const std::string& current, const std::string& patterns, CUiPort& ui,
                  UsersOf usersOf, QWidget* parent);

    // The chosen name after OK ("" for ".<no image>"), or the current name after Cancel. The
    // items counted before a delete are those of the documents open in `parent`'s main window.
    static std::string ChoosePicture(QWidget* parent, const std::string& folder, const std::string& current,
                                     CUiPort& ui);

    std::string Result() const { return m_result; }
    QListWidget* List() const { return m_list; }
    QToolButton* DeleteButton() const { return m_delete; }
    bool PreviewLoaded() const { return !m_image.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(int select);
    void Preview(int row);
    void DeleteSelected();

    CPictureBrowser m_browser;
    CUiPort& m_ui;
    UsersOf m_usersOf;
    std::string m_result;
    QListWidget* m_list;
    QLabel* m_frame;
    QToolButton* m_delete;
    QImage m_image;
    int m_previewed = -1;
};
