#pragma once

#include <QDialog>
#include <QImage>
#include <string>

#include "pictures/PictureBrowser.h"

class QLabel;
class QListWidget;
class QToolButton;

// "Image selection" (`CBrowsePicDlg`): the folder, the sorted list of its pictures with
// ".<no image>", a preview of the selected entry (the placeholder when none), and a button that
// deletes the selected file from disk at once.
class CBrowsePicDlg : public QDialog {
    Q_OBJECT

public:
    CBrowsePicDlg(const std::string& folder, const std::string& current, const std::string& patterns, QWidget* parent);

    // The chosen name after OK ("" for ".<no image>"), or the current name after Cancel.
    static std::string ChoosePicture(QWidget* parent, const std::string& folder, const std::string& current);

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
    std::string m_result;
    QListWidget* m_list;
    QLabel* m_frame;
    QToolButton* m_delete;
    QImage m_image;
    int m_previewed = -1;
};
