#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "lending/Loans.h"

class QPushButton;
class QTreeWidget;
class CInvenarioAppCore;
class CReportSampleView;
class CUiPort;

// One open catalogue as the loans overview sees it: its view (which returns and reminds) and
// the file it came from.
struct SLoansDocument {
    CReportSampleView* view = nullptr;
    std::string path;
};

// "Loans": every lent and reserved item of the open catalogues, late ones first, sorted by a
// click on a column's header; Return and Remind act on the chosen rows.
class CLoansDialog : public QDialog {
    Q_OBJECT

public:
    CLoansDialog(std::vector<SLoansDocument> documents, CInvenarioAppCore& app, CUiPort& ui, const CDateTime& today,
                 QWidget* parent);

private:
    void Reload();
    void Fill();
    std::vector<std::vector<const CInvenarioRecord*>> ChosenItemsBySource(int minimumState) const;
    void ReturnChosen();
    void RemindChosen();
    void UpdateButtons();

    std::vector<SLoansDocument> m_documents;
    CInvenarioAppCore& m_app;
    CUiPort& m_ui;
    CDateTime m_today;
    std::vector<SLoan> m_loans;
    ELoanColumn m_column = ELoanColumn::DaysLate;
    bool m_ascending = false;
    QTreeWidget* m_list;
    QPushButton* m_return;
    QPushButton* m_remind;
};
