#include "commands/CustomizeDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/CommandActions.h"
#include "commands/CommandTable.h"
#include "commands/RibbonBar.h"

CCustomizeDialog::CCustomizeDialog(CRibbonBar& ribbon, CCommandActions& actions, EPage page, QWidget* parent)
    : QDialog(parent), m_ribbon(ribbon), m_pages(new QTabWidget(this)), m_quickAccess(new QListWidget(this)) {
    setWindowTitle(tr("Customize"));
    setObjectName(QStringLiteral("CustomizeDialog"));

    const std::set<int> shown = ribbon.QuickAccessShown();
    for (const SQuickAccessEntry& entry : QuickAccessCommands()) {
        QAction* action = actions.Action(entry.id);
        auto* item = new QListWidgetItem(action->icon(), QString::fromStdString(CommandCaption(entry.id)), m_quickAccess);
        item->setData(Qt::UserRole, entry.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(shown.count(entry.id) ? Qt::Checked : Qt::Unchecked);
    }
    m_pages->addTab(m_quickAccess, tr("&Quick Access Toolbar"));

    // The keyboard page lists the accelerators in force while a document is open.
    const auto accelerators = ActiveAccelerators(true);
    auto* keys = new QTableWidget(static_cast<int>(accelerators.size()), 2, this);
    keys->setHorizontalHeaderLabels({tr("Keys"), tr("Command")});
    keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    keys->verticalHeader()->hide();
    keys->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < keys->rowCount(); ++row) {
        const SAccelerator& accelerator = accelerators[static_cast<std::size_t>(row)];
        keys->setItem(row, 0, new QTableWidgetItem(QKeySequence(QString::fromLatin1(accelerator.keys))
                                                       .toString(QKeySequence::NativeText)));
        keys->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(CommandTooltip(accelerator.id))));
    }
    keys->resizeColumnToContents(0);
    m_pages->addTab(keys, tr("&Keyboard"));
    m_pages->setCurrentIndex(page);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(460, 380);
}

void CCustomizeDialog::Apply() {
    std::set<int> shown;
    for (int row = 0; row < m_quickAccess->count(); ++row) {
        const QListWidgetItem* item = m_quickAccess->item(row);
        if (item->checkState() == Qt::Checked)
            shown.insert(item->data(Qt::UserRole).toInt());
    }
    m_ribbon.SetQuickAccessShown(shown);
}
