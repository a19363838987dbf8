#pragma once

#include <QWidget>
#include <optional>

#include "links/LinksEditor.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class CUiPort;

// The "Links Management" page: the sources box (sorted, typed text in upper case), the links
// grouped by key and sorted by link (links edited in place), and the buttons that add an
// internet link, add file links, erase and open. Every action writes the links file at once;
// the rules live in `CLinksEditor`.
class CLinksEditPage : public QWidget {
    Q_OBJECT

public:
    CLinksEditPage(CLinks store, const CInvenarioDoc* doc, bool confirmDeletion, CUiPort& ui, QWidget* parent);

    CLinksEditor& Editor() { return m_editor; }
    QTreeWidget* Tree() const { return m_tree; }
    QComboBox* Sources() const { return m_sources; }

    void AddInternetLink();
    void AddFileLinks();
    void EraseLinks();
    void OpenLinks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void FillSources(const QString& select);
    void ShowRow(std::size_t row, bool edit);
    QTreeWidgetItem* ItemOfRow(std::size_t row) const;
    // The rows of the selection, a group standing for all its links.
    std::vector<std::size_t> SelectedRows() const;
    void Added(std::optional<std::size_t> row, bool edit);

    CLinksEditor m_editor;
    CUiPort& m_ui;
    bool m_confirmDeletion;
    QComboBox* m_sources;
    QTreeWidget* m_tree;
    bool m_filling = false;
};
