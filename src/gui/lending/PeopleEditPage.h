#pragma once

#include <QWidget>
#include <memory>

#include "lending/BorrowersPage.h"

class QLabel;
class QTableWidget;
class QToolButton;
class CUiPort;

// The borrowers page: the instruction, the grid of persons (sortable by its headers without
// changing the list order) and the add, remove, up and down buttons. The rules live in
// `CBorrowersPage`; this page shows its rows and hands it every change.
class CPeopleEditPage : public QWidget {
    Q_OBJECT

public:
    CPeopleEditPage(const CBorrowers& borrowers, CBorrowersPage::EMode mode, CUiPort& ui, bool confirmDeletion,
                    QWidget* parent);

    CBorrowersPage& Page() { return m_page; }
    QTableWidget* Table() const { return m_table; }
    // The rows selected on screen, as indexes into the page's rows.
    std::vector<int> SelectedRows() const;
    // Selects a row of the page (an index into its rows) as the only one.
    void SelectRow(int row);
    // The page anew from the list (after a person was added elsewhere).
    void Reload(const CBorrowers& borrowers);

    void AddEntry();
    void RemoveEntries();
    void MoveEntry(bool up);

private:
    void Fill();

    CBorrowersPage m_page;
    CUiPort& m_ui;
    bool m_confirmDeletion;
    QLabel* m_instruction;
    QTableWidget* m_table;
    bool m_filling = false;
};
