#pragma once

#include <QDialog>
#include <vector>

#include "base/UiPort.h"

class QCheckBox;
class QTreeWidget;

// The links dialog: a list of rows (several selectable, a double-click is OK), a check box that
// takes every row, OK and Cancel. OK with no row selected and the box off keeps the dialog
// open. The website query shows its results in it with its own caption, prompt and columns.
class COpenLinksDlg : public QDialog {
    Q_OBJECT

public:
    COpenLinksDlg(const CUiPort::SRowChoice& choice, QWidget* parent);
    // The rows chosen, in list order (every row when the box is checked).
    std::vector<std::size_t> Chosen() const;

private:
    void TryAccept();

    QTreeWidget* m_list;
    QCheckBox* m_all;
};
