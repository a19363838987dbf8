/*
 * Shows a sheet with two pages, one for the commands on the quick access bar and one for the keys
 * of the commands, and holds the edits back until OK. The bar is edited in its list widget and the
 * keys in `m_bindings`, a copy taken when the sheet opens, so Cancel simply drops both. Rows carry
 * their command id in `Qt::UserRole`, and the methods read the id from there rather than from the
 * text. Key changes go to the copy first and `ShowKeys` then rewrites the column; `Apply` hands
 * the bar's list to the ribbon and the copy to the actions.
 */
#include "commands/CustomizeDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/CommandActions.h"
#include "commands/CommandTable.h"
#include "commands/RibbonBar.h"
#include "commands/ShortcutField.h"

namespace {

QString Caption(int id) {
    return QString::fromStdString(CommandCaption(id));
}

// The item starts without a list; the caller adds it to one, which then owns it. `id` needs an
// action, because the icon is read straight from it.
QListWidgetItem* CommandItem(const CCommandActions& actions, int id) {
    auto* item = new QListWidgetItem(actions.Action(id)->icon(), Caption(id));
    item->setData(Qt::UserRole, id);
    item->setToolTip(QString::fromStdString(CommandTooltip(id)));
    return item;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);  // Return in the lists does not press them, nor close the sheet
    return button;
}

// The keys of a command as the keyboard page shows them ("Ctrl+C, Ctrl+Ins").
QString KeysText(const std::vector<SKeyBinding>& keys) {
    QStringList texts;
    for (const SKeyBinding& key : keys)
        texts << NativeKeyText(QString::fromStdString(key.keys));
    return texts.join(QStringLiteral(", "));
}

}  // namespace

CCustomizeDialog::CCustomizeDialog(CRibbonBar& ribbon, CCommandActions& actions, EPage page, QWidget* parent)
    : QDialog(parent),
      m_ribbon(ribbon),
      m_actions(actions),
      m_bindings(actions.KeyBindings()),
      m_pages(new QTabWidget(this)),
      m_commands(new QListWidget(this)),
      m_quickAccess(new QListWidget(this)),
      m_keys(new QTableWidget(this)),
      m_newKeys(new CShortcutField(this)),
      m_keysNote(new QLabel(this)) {
    setWindowTitle(tr("Customize"));
    setObjectName(QStringLiteral("CustomizeDialog"));
    // The widgets made above start as children of the sheet and move to a page with its layout.
    // The order of the two tabs must match `EPage`, whose values serve as tab indexes in
    // `setCurrentIndex`: KeyboardPage is 1, the second tab.
    m_pages->addTab(BuildQuickAccessPage(), tr("&Quick Access Toolbar"));
    m_pages->addTab(BuildKeyboardPage(), tr("&Keyboard"));
    m_pages->setCurrentIndex(page);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The changes are in force before `accept` closes the sheet, so whoever waits for its result
    // finds the bar and the keys already updated.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(620, 460);
}

QWidget* CCustomizeDialog::BuildQuickAccessPage() {
    auto* page = new QWidget(this);
    m_commands->setObjectName(QStringLiteral("CommandList"));
    m_quickAccess->setObjectName(QStringLiteral("QuickAccessList"));
    for (int id : CustomizableCommands()) m_commands->addItem(CommandItem(m_actions, id));
    for (int id : m_ribbon.QuickAccessShown()) m_quickAccess->addItem(CommandItem(m_actions, id));
    m_commands->setCurrentRow(0);
    m_quickAccess->setCurrentRow(0);
    connect(m_commands, &QListWidget::itemActivated, this, [this] { AddToQuickAccess(); });

    auto* add = Button(tr("&Add >>"), "AddQuickAccess", page);
    auto* remove = Button(tr("<< &Remove"), "RemoveQuickAccess", page);
    auto* up = Button(tr("Move &Up"), "QuickAccessUp", page);
    auto* down = Button(tr("Move &Down"), "QuickAccessDown", page);
    connect(add, &QPushButton::clicked, this, [this] { AddToQuickAccess(); });
    // Deleting an item also takes it off its list. With no current item the pointer is null, and
    // `delete` does nothing.
    connect(remove, &QPushButton::clicked, this, [this] { delete m_quickAccess->currentItem(); });
    connect(up, &QPushButton::clicked, this, [this] { MoveInQuickAccess(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveInQuickAccess(1); });

    auto* commandsLabel = new QLabel(tr("&Commands:"), page);
    commandsLabel->setBuddy(m_commands);
    auto* barLabel = new QLabel(tr("Quick access &toolbar:"), page);
    barLabel->setBuddy(m_quickAccess);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* button : {add, remove, up, down}) middle->addWidget(button);
    middle->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(commandsLabel, 0, 0);
    layout->addWidget(barLabel, 0, 2);
    layout->addWidget(m_commands, 1, 0);
    layout->addLayout(middle, 1, 1);
    layout->addWidget(m_quickAccess, 1, 2);
    return page;
}

void CCustomizeDialog::AddToQuickAccess() {
    const QListWidgetItem* chosen = m_commands->currentItem();
    if (!chosen)
        return;
    const int id = chosen->data(Qt::UserRole).toInt();
    for (int row = 0; row < m_quickAccess->count(); ++row)
        if (m_quickAccess->item(row)->data(Qt::UserRole).toInt() == id) {
            m_quickAccess->setCurrentRow(row);  // already there
            return;
        }
    // The bar's list needs an item of its own, as an item belongs to one list at a time. It
    // becomes the current row, ready for Move Up.
    m_quickAccess->addItem(CommandItem(m_actions, id));
    m_quickAccess->setCurrentRow(m_quickAccess->count() - 1);
}

// `by` is -1 for up and 1 for down. Nothing happens without a current row or past either end: in a
// list of 3, row 2 moved down would go to 3, which is not below the count.
void CCustomizeDialog::MoveInQuickAccess(int by) {
    const int row = m_quickAccess->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_quickAccess->count())
        return;
    // The item is taken out before it is inserted, so `to` counts rows without it. With A, B, C
    // and A moved down, taking row 0 leaves B, C, and inserting at 1 gives B, A, C.
    m_quickAccess->insertItem(to, m_quickAccess->takeItem(row));
    m_quickAccess->setCurrentRow(to);
}

QWidget* CCustomizeDialog::BuildKeyboardPage() {
    auto* page = new QWidget(this);
    const std::vector<int> ids = CustomizableCommands();
    m_keys->setObjectName(QStringLiteral("KeysTable"));
    m_keys->setColumnCount(2);
    m_keys->setRowCount(static_cast<int>(ids.size()));
    m_keys->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
    m_keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_keys->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_keys->setSelectionMode(QAbstractItemView::SingleSelection);
    m_keys->setTabKeyNavigation(false);  // Tab leaves the table for the key field
    m_keys->verticalHeader()->hide();
    m_keys->horizontalHeader()->setStretchLastSection(true);
    // Both cells of a row must exist before `ShowKeys` runs, as it reads the id from the item in
    // column 0 and writes to the item in column 1.
    for (int row = 0; row < m_keys->rowCount(); ++row) {
        const int id = ids[static_cast<std::size_t>(row)];
        auto* command = new QTableWidgetItem(m_actions.Action(id)->icon(), Caption(id));
        command->setData(Qt::UserRole, id);
        command->setToolTip(QString::fromStdString(CommandTooltip(id)));
        m_keys->setItem(row, 0, command);
        m_keys->setItem(row, 1, new QTableWidgetItem);
    }
    ShowKeys();
    m_keys->resizeColumnToContents(0);
    m_keys->setCurrentCell(0, 0);

    m_newKeys->setObjectName(QStringLiteral("NewKeys"));
    auto* newLabel = new QLabel(tr("&New keys:"), page);
    newLabel->setBuddy(m_newKeys);
    auto* assign = Button(tr("A&ssign"), "AssignKeys", page);
    auto* remove = Button(tr("Re&move Keys"), "RemoveKeys", page);
    auto* reset = Button(tr("Reset A&ll"), "ResetKeys", page);
    // Assign waits for a key, since an empty text passed to `AssignKeys` is how Remove Keys takes
    // a command's keys away.
    assign->setEnabled(false);
    connect(m_newKeys, &CShortcutField::keysChanged, assign, [assign](const QKeySequence& keys) { assign->setEnabled(!keys.isEmpty()); });
    connect(assign, &QPushButton::clicked, this, [this] { AssignKeys(m_newKeys->Keys().toString(QKeySequence::PortableText)); });
    connect(remove, &QPushButton::clicked, this, [this] { AssignKeys(QString()); });
    // Works on the copy like the other buttons, so Cancel still undoes it. The note goes because
    // it tells of an assignment that the reset has replaced.
    connect(reset, &QPushButton::clicked, this, [this] {
        m_bindings.ResetAll();
        m_keysNote->clear();
        ShowKeys();
    });
    m_keysNote->setObjectName(QStringLiteral("KeysNote"));
    m_keysNote->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(newLabel);
    row->addWidget(m_newKeys, 1);
    for (QPushButton* button : {assign, remove, reset}) row->addWidget(button);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_keys, 1);
    layout->addLayout(row);
    layout->addWidget(m_keysNote);
    return page;
}

// Rewrites the column for the whole table, since one assignment can also take keys from commands
// in other rows.
void CCustomizeDialog::ShowKeys() {
    for (int row = 0; row < m_keys->rowCount(); ++row)
        m_keys->item(row, 1)->setText(KeysText(m_bindings.KeysOf(m_keys->item(row, 0)->data(Qt::UserRole).toInt())));
}

// 0 stands for no current row, and `AssignKeys` then does nothing.
int CCustomizeDialog::SelectedKeysCommand() const {
    const int row = m_keys->currentRow();
    return row < 0 ? 0 : m_keys->item(row, 0)->data(Qt::UserRole).toInt();
}

void CCustomizeDialog::AssignKeys(const QString& portableKeys) {
    const int id = SelectedKeysCommand();
    if (id == 0)
        return;
    const std::vector<int> takenFrom = m_bindings.Assign(id, portableKeys.toStdString());
    // Say which commands lost the key, so that nothing changes unseen.
    QStringList losers;
    for (int other : takenFrom) losers << Caption(other);
    // An assignment that took nothing clears the note of the one before. Both texts go in with a
    // single `arg` call, so a percent sign in the first is not read as a place for the second.
    m_keysNote->setText(losers.isEmpty() ? QString()
                                         : tr("%1 no longer belongs to: %2")
                                               .arg(NativeKeyText(portableKeys), losers.join(QStringLiteral(", "))));
    m_newKeys->Clear();
    ShowKeys();
}

void CCustomizeDialog::Apply() {
    std::vector<int> shown;
    // Rows are read from top to bottom, and this order becomes the order on the bar.
    for (int row = 0; row < m_quickAccess->count(); ++row) shown.push_back(m_quickAccess->item(row)->data(Qt::UserRole).toInt());
    m_ribbon.SetQuickAccessShown(shown);
    m_actions.SetKeyBindings(m_bindings);
}
