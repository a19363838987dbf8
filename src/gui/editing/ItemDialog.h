#pragma once

#include <QDialog>

#include "editing/ItemEditSession.h"
#include "links/Links.h"

class CIconButton;
class CIEStarControl;
class CInvenarioDoc;
class CBorrowers;
class CUiPort;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;
class QToolButton;

// The item properties sheet with its one page (`CNewEditPage`): every field under the document's
// headers, the lists to choose from, the lend button and dates, the picture frame and the links
// buttons (open the links of the title, brand and author; add one to the title). The widgets
// only show and collect the values of a `CItemEditSession`, which decides at OK.
class CItemDialog : public QDialog {
    Q_OBJECT

public:
    CItemDialog(CItemEditSession& session, const CInvenarioDoc& doc, const CBorrowers& borrowers, CLinks links,
                CUiPort& ui, QWidget* parent);

    // OK: the widgets' values into the session, which validates and stores them.
    void TryAccept();
    // The lend button as a click would toggle it.
    void ToggleLend();

protected:
    // Ctrl+Tab types a tab in the multi-line fields, where Tab moves on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Collect();
    void ShowLendState();
    void ShowPicture();
    void ChoosePicture();
    QComboBox* ListBox(const std::vector<std::string>& entries, const std::string& current, const char* name);

    CItemEditSession& m_session;
    const CInvenarioDoc& m_doc;
    CLinks m_links;
    CUiPort& m_ui;
    CIconButton* m_icon;
    QLineEdit* m_title;
    QComboBox *m_type, *m_brand, *m_author, *m_country, *m_format1, *m_format2, *m_borrower;
    QPlainTextEdit* m_coauthor;
    QSpinBox *m_year, *m_chapters, *m_quantity;
    CIEStarControl* m_rating;
    QTimeEdit* m_length;
    QDateEdit *m_date, *m_lendDate, *m_dueDate;
    QLineEdit *m_reference, *m_value, *m_custom1;
    QToolButton* m_lend;
    QPlainTextEdit* m_summary;
    QLabel* m_pictureFrame;
};
