#pragma once

#include <QDialog>

#include "base/InputRequest.h"

class CUiPort;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The generic input dialog (`CInputDlg`): an icon, a prompt, one line of text and, by mode, two
// check boxes, the Add/Multiply buttons or the query options. OK follows `AcceptInputText`.
class CInputDlg : public QDialog {
    Q_OBJECT

public:
    CInputDlg(const SInputRequest& request, CUiPort& ui, QWidget* parent);

    SInputResult Result() const;
    QLineEdit* Text() const { return m_text; }
    QCheckBox* Check(int which) const { return which == 1 ? m_check1 : m_check2; }
    QPushButton* MultiplyButton() const { return m_multiply; }
    // OK: closes when the text is acceptable.
    void TryAccept();

private:
    SInputRequest m_request;
    CUiPort& m_ui;
    QLineEdit* m_text;
    QCheckBox* m_check1;
    QCheckBox* m_check2;
    QPushButton* m_add;
    QPushButton* m_multiply;
    QComboBox* m_options;
};
