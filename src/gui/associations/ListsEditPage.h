#pragma once

#include <QWidget>

#include "editing/ListsEditor.h"

class QLabel;
class QTableWidget;
class CUiPort;

// The "Predefined Lists" page: a grid of the document's list values with the list's colour, the
// list (changed through a drop-down of the five names) and the label (edited in place), and the
// add and remove buttons. Headers sort the view; the rules and the record order live in
// `CListsEditor`.
class CListsEditPage : public QWidget {
    Q_OBJECT

public:
    CListsEditPage(const CInvenarioDoc* doc, bool confirmDeletion, CUiPort& ui, QWidget* parent);

    CListsEditor& Editor() { return m_editor; }
    QTableWidget* Table() const { return m_table; }

    void AddEntry();
    void RemoveEntries();

private:
    void Fill();
    std::vector<std::size_t> SelectedRows() const;
    void SelectRow(std::size_t row);

    CListsEditor m_editor;
    CUiPort& m_ui;
    bool m_confirmDeletion;
    QTableWidget* m_table;
    bool m_filling = false;
};
