#pragma once

#include <functional>
#include <QWidget>
#include <memory>

#include "commands/CommandRouter.h"
#include "grid/ReportGrid.h"

class CInvenarioAppCore;
class CInvenarioDoc;
class CUiPort;
class CGridWidget;
class CGroupByBox;
class QMenu;

// The view of one catalogue: the group-by box above the item grid. It owns the grid model of
// its document and carries out the item commands (clipboard, delete, find, rating, groups,
// preview mode) on it.
class CReportSampleView : public QWidget {
    Q_OBJECT

public:
    CReportSampleView(CInvenarioDoc& document, CInvenarioAppCore& app, CUiPort& ui, QWidget* parent);
    ~CReportSampleView() override;

    CCommandMap& Commands() { return m_commands; }
    CReportGrid& Grid() { return *m_grid; }
    CGridWidget& GridWidget() { return *m_gridWidget; }
    CGroupByBox& GroupByBox() { return *m_groupBox; }

    // After the model changed: the rows, header and group-by box again.
    void Refresh();
    // Repopulates the model (orders, filter or items changed), then refreshes.
    void Repopulate();
    // The filter text of the filter bar; returns the item rows shown.
    int SetFilterText(const QString& text);
    void ShowGroupByBox(bool show);
    void SetAutoColumnSizing(bool on);

    // The commands behind the keys and menus.
    void DeleteSelection(bool confirm);
    void CopySelection();
    void CutSelection();
    // Cut items pasted the first time move with their loans; anything since (a copy, an undo
    // that brought them back) makes the next paste a copy again.
    void Paste();
    static void ForgetCut();
    void Find();
    void SetRating(int stars);
    void StepQuantity(int step);
    // The item properties dialog on an item (or a new one, or the multiple-items template); true
    // when the user confirmed.
    bool EditItem(CInvenarioRecord* item, int mode);
    void AddNewEntry();
    void EditSelected();
    void EditProperties();
    // "Open Links": the links of the selected items' titles, brands and authors.
    void OpenSelectedLinks();
    void Reassess();
    // "Add Picture": a picture for every selected item from the picture browser.
    void AddPicture();
    void RecalculateSelectedReferences();
    // Lending: to the borrower chosen in the "Select Borrower" sheet, to a named borrower, and the
    // return of the selected items.
    void LendToChosenBorrower();
    void LendTo(const std::string& borrower);
    void ReturnSelected();
    // Returns these items of the document (the loans overview's Return).
    void ReturnItems(const std::vector<const CInvenarioRecord*>& items);
    // The column header menu of one column, built anew each time (the caller owns it).
    QMenu* BuildHeaderMenu(int field, QWidget* parent);
    // The column chooser alone (the group-by box and the header beyond the last column).
    QMenu* BuildColumnsMenu(QWidget* parent);
    // Tells the frame which picture goes with the focused row.
    void UpdatePreview();
    // After item data changed (commands here, or imports): rows, preview and counts again.
    void ItemsWereChanged();
    // The items of the documents open under `window` whose picture is the file `name` of `folder`.
    static int CountPictureUsers(const QWidget& window, const std::string& folder, const std::string& name);

signals:
    // The picture the preview shows: title, picture file, pictures folder, valid.
    void PreviewChanged(QString title, QString picture, QString folder, bool valid);
    void RowMenuRequested(QPoint globalPos, bool groupRow);
    // Item data changed (the document is modified): the frame's title and counts follow.
    void ItemsChanged();
    // Items were returned: the late-return notice may have something to say.
    void LateReturnsMayWait();
    // A step of the grid's own (a key, a double-click, a drop) ended: Undo and Redo follow.
    void UndoStepRecorded();

private:
    // Runs a change the grid asks for by keys, double-clicks or drops as one named undo step.
    void RunAsUndoStep(std::string name, const std::function<void()>& change);
    void CreateCommands();
    void AddColumnEntries(QMenu* columns);
    CDateTime Today() const;

    CInvenarioDoc& m_document;
    CInvenarioAppCore& m_app;
    CUiPort& m_ui;
    std::unique_ptr<CReportGrid> m_grid;
    CGroupByBox* m_groupBox;
    CGridWidget* m_gridWidget;
    CCommandMap m_commands;
};
