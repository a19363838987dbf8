/*
 * Shows the links of a CLinksEditor as a tree grouped by key and turns the user's actions into
 * calls on that editor. Each link item carries its row number in the editor, which is how
 * selection, editing, erasing and opening find their link. Those numbers hold only until the rows
 * change, so a change is followed by a new Fill and, where a row is to be shown, by ShowRow after
 * it. While Fill builds the tree, m_filling keeps the tree's own signals from reaching the editor.
 */
#include "associations/LinksEditPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "commands/ToolButtonRow.h"
#include "links/LinkCommands.h"
#include "text/CaseMapping.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

constexpr int kRowRole = Qt::UserRole;  // the editor's row of a link item; -1 on a group
enum EColumn { kKey, kLink };

// Keys are not edited: the key column gets no editor.
class CNoEditorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A link item is editable as a whole, since Qt's flags cover the entire row; refusing an
    // editor here is what limits editing to the link column.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

}  // namespace

CLinksEditPage::CLinksEditPage(CLinks store, const CInvenarioDoc* doc, bool confirmDeletion, CUiPort& ui,
                               QWidget* parent)
    : QWidget(parent),
      m_editor(std::move(store), doc),
      m_ui(ui),
      m_confirmDeletion(confirmDeletion),
      m_sources(new QComboBox(this)),
      m_tree(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("LinksEditPage"));
    setWindowTitle(tr("Links Management"));
    auto* explanation = new QLabel(
        tr("Links are kept for titles, brands and authors: every item with that title, brand or author shares them. "
           "Choose or type a source, then add internet or file links; edit a link in place with a double-click."),
        this);
    explanation->setWordWrap(true);

    m_sources->setObjectName(QStringLiteral("SourceBox"));
    m_sources->setEditable(true);
    // Without this the combo box would add the typed text to its list by itself on Return; a new
    // source is to come in through AddTypedSource and FillSources.
    m_sources->setInsertPolicy(QComboBox::NoInsert);
    m_sources->setMaxVisibleItems(20);
    // Typed text is a key: upper case, as the box shows the keys.
    connect(m_sources->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText does not emit textEdited, so this does not call itself again, but it moves the
        // cursor to the end. Typing b between A and C gives AbC with the cursor at 2, and the text
        // becomes ABC with the cursor put back to 2.
        const QString upper = Q(UpperCaseText(text.toStdString()));
        if (upper != text) {
            const int cursor = m_sources->lineEdit()->cursorPosition();
            m_sources->lineEdit()->setText(upper);
            m_sources->lineEdit()->setCursorPosition(cursor);
        }
    });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so refilling
    // the box does not make the grid jump.
    connect(m_sources, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<std::size_t> row = m_editor.FirstRowOf(m_sources->itemText(index).toStdString()))
            ShowRow(*row, false);
    });
    // Return in the box takes the typed source into the list (it does not close the sheet).
    m_sources->installEventFilter(this);
    m_sources->lineEdit()->installEventFilter(this);
    auto* sourceLabel = new QLabel(tr("Available sources:"), this);
    sourceLabel->setBuddy(m_sources);

    m_tree->setObjectName(QStringLiteral("LinksGrid"));
    m_tree->setColumnCount(2);
    const std::string& titles = LoadString(400);
    m_tree->setHeaderLabels({Q(GetField(titles, 1)), Q(GetField(titles, 2))});
    m_tree->setColumnWidth(kKey, 200);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setUniformRowHeights(true);  // thousands of keys stay quick
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    m_tree->setItemDelegateForColumn(kKey, new CNoEditorDelegate(m_tree));
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // Clearing the tree can report a null current item, and a group carries -1; neither is a
        // row that the editor could remember.
        if (!m_filling && current && current->data(kKey, kRowRole).toLongLong() >= 0)
            m_editor.Remember(current->data(kKey, kRowRole).toULongLong());
    });
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // The signal also comes for items written by code and for changes in the key column; just
        // a user's edit of a link's text may go on to the editor.
        if (m_filling || column != kLink || item->data(kKey, kRowRole).toLongLong() < 0)
            return;
        const std::size_t row = item->data(kKey, kRowRole).toULongLong();
        const std::optional<std::size_t> now = m_editor.EditLink(row, item->text(kLink).toStdString(), m_ui);
        // The grid anew once the edit is over: the link in its sorted place, or back as it was.
        QMetaObject::invokeMethod(this, [this, row, now] {
            // Fill deletes the item that is still delivering this signal, hence the queued call.
            // If the link of row 5 now sorts to row 2, `now` is 2 and that row is shown; without a
            // value the selection returns to row 5.
            Fill();
            ShowRow(now.value_or(row), false);
        }, Qt::QueuedConnection);
    });

    QHBoxLayout* buttons = ToolButtonRow(this, 401,
                                         {{"AddInternetLink", "internet-web-browser", 1, [this] { AddInternetLink(); }},
                                          {"AddFileLink", "document-open", 2, [this] { AddFileLinks(); }},
                                          {"EraseLink", "edit-delete", 4, [this] { EraseLinks(); }},
                                          {"OpenLink", "emblem-symbolic-link", 5, [this] { OpenLinks(); }}});

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(sourceLabel);
    sourceRow->addWidget(m_sources, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(sourceRow);
    layout->addWidget(new QLabel(tr("Already assigned Links"), this));
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    FillSources(QString());
    Fill();
}

// Takes Return and Enter away from the sources box and its line edit. The key is swallowed even
// when AddTypedSource answers with an empty source, in which case box and grid stay as they are.
bool CLinksEditPage::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_sources || watched == m_sources->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const std::string source = m_editor.AddTypedSource(m_sources->currentText().toStdString());
            if (!source.empty()) {
                FillSources(Q(source));
                if (const std::optional<std::size_t> row = m_editor.FirstRowOf(source))
                    ShowRow(*row, false);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds the box from the editor's sources. With a name in `select` that entry becomes current;
// with an empty one the text the user had typed is put back.
void CLinksEditPage::FillSources(const QString& select) {
    // Read before clear(), which empties the edit text too.
    const QString typed = m_sources->currentText();
    m_sources->clear();
    QStringList names;
    for (const std::string& source : m_editor.Sources()) names << Q(source);
    m_sources->addItems(names);
    if (!select.isEmpty())
        m_sources->setCurrentIndex(m_sources->findText(select, Qt::MatchExactly));
    else
        m_sources->setCurrentText(typed);
}

// Rebuilds the whole tree in one pass over the editor's rows. A group starts wherever the key
// differs from the one before, so equal keys have to be adjacent: keys A, A, B give group A with
// rows 0 and 1 and group B with row 2.
void CLinksEditPage::Fill() {
    m_filling = true;
    m_tree->clear();
    QList<QTreeWidgetItem*> groups;
    QTreeWidgetItem* group = nullptr;
    const auto& rows = m_editor.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // No group is made without a link following at once, so a group has at least one child;
        // ItemOfRow depends on that.
        if (!group || group->text(kKey) != Q(rows[row].key)) {
            group = new QTreeWidgetItem({Q(rows[row].key), QString()});
            group->setData(kKey, kRowRole, -1);
            group->setFirstColumnSpanned(true);
            groups << group;
        }
        auto* item = new QTreeWidgetItem(group, {QString(), Q(rows[row].link)});  // the group shows the key
        item->setData(kKey, kRowRole, static_cast<qlonglong>(row));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setToolTip(kLink, item->text(kLink));
    }
    // The groups are built outside the tree and inserted in one call, which spares the view an
    // update for each key.
    m_tree->addTopLevelItems(groups);
    m_tree->expandAll();
    m_filling = false;
}

// Finds the item by arithmetic on whole groups, since the children of a group hold consecutive
// rows. With groups starting at 0 (three links) and 3 (two links), row 4 is not below 3 but is
// below 5, so it is child 4 - 3 = 1 of the second. A row past the end gives null.
QTreeWidgetItem* CLinksEditPage::ItemOfRow(std::size_t row) const {
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_tree->topLevelItem(g);
        const qlonglong first = group->child(0)->data(kKey, kRowRole).toLongLong();
        if (static_cast<qlonglong>(row) < first + group->childCount())
            return group->child(static_cast<int>(static_cast<qlonglong>(row) - first));
    }
    return nullptr;
}

void CLinksEditPage::ShowRow(std::size_t row, bool edit) {
    QTreeWidgetItem* item = ItemOfRow(row);
    if (!item)
        return;
    m_tree->clearSelection();
    // Making the item current also runs the handler that tells the editor to remember this row.
    m_tree->setCurrentItem(item, kLink);
    item->setSelected(true);
    m_tree->scrollToItem(item);
    if (edit) {
        m_tree->setFocus(Qt::OtherFocusReason);
        m_tree->editItem(item, kLink);
    }
}

// Gives editor rows in ascending order, each once. A selected group adds all its children, so with
// a group of rows 3 and 4 and the link of row 4 both selected, the list 3, 4, 4 is cut to 3, 4.
std::vector<std::size_t> CLinksEditPage::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (QTreeWidgetItem* item : m_tree->selectedItems()) {
        if (item->data(kKey, kRowRole).toLongLong() >= 0) {
            rows.push_back(item->data(kKey, kRowRole).toULongLong());
            continue;
        }
        for (int c = 0; c < item->childCount(); ++c) rows.push_back(item->child(c)->data(kKey, kRowRole).toULongLong());
    }
    std::sort(rows.begin(), rows.end());
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Common end of both add actions; no row means nothing was added and nothing is redrawn. The row
// refers to the editor's new rows, so the tree has to be refilled before ShowRow can find it.
void CLinksEditPage::Added(std::optional<std::size_t> row, bool edit) {
    if (!row)
        return;
    const QString key = Q(m_editor.Rows()[*row].key);
    FillSources(key);
    Fill();
    ShowRow(*row, edit);
}

void CLinksEditPage::AddInternetLink() {
    // Added at once; the new link opens for editing so that the user can correct it.
    Added(m_editor.AddInternetLink(m_sources->currentText().toStdString(), m_ui), true);
}

void CLinksEditPage::AddFileLinks() {
    const std::string source = m_sources->currentText().toStdString();
    // Checked before the file chooser opens, so the user does not pick files that have no key to
    // go under.
    if (m_editor.KeyFor(source).empty())
        return;
    const std::vector<std::string> paths = m_ui.ChooseFilesToOpen(LoadString(402), LoadString(403), std::string());
    Added(m_editor.AddFileLinks(source, paths, m_ui), false);
}

void CLinksEditPage::EraseLinks() {
    // Counts what the user marked, not the links concerned: one selected group of five links gives
    // 1 here, while SelectedRows gives five rows. The editor receives both.
    const std::size_t selected = static_cast<std::size_t>(m_tree->selectedItems().size());
    if (m_editor.Erase(SelectedRows(), selected, m_confirmDeletion, m_ui))
        Fill();
}

void CLinksEditPage::OpenLinks() {
    std::vector<std::string> links;
    // The texts are copied out first, so the list handed over does not depend on the editor's
    // rows.
    for (const std::size_t row : SelectedRows()) links.push_back(m_editor.Rows()[row].link);
    ::OpenLinks(links, false, m_ui);
}
