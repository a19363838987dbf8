/*
 * Shows the versions it is given and hands the chosen one to callbacks; it reads and restores no
 * file itself. The constructor fills the list and gives each action button a click handler that
 * asks Chosen for the current row's version and passes it on. Comparing leaves the sheet open,
 * while opening a copy or restoring closes it only when the callback returns true. ShowVersions
 * supplies the callbacks and runs the sheet.
 */
#include "frame/VersionsSheet.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The time is local and goes down to the second, so versions saved at 10:15:02 and 10:15:40 can be
// told apart.
QString CVersionsSheet::SavedText(const SCatalogueVersion& version) {
    return QDateTime::fromSecsSinceEpoch(version.saved).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

CVersionsSheet::CVersionsSheet(const QString& catalogue, std::vector<SCatalogueVersion> versions, SActions actions,
                               QWidget* parent)
    : QDialog(parent), m_versions(std::move(versions)), m_actions(std::move(actions)), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("VersionsSheet"));
    setWindowTitle(tr("Versions of %1").arg(QFileInfo(catalogue).fileName()));
    auto* label = new QLabel(tr("&Earlier versions of %1, newest first:").arg(catalogue), this);
    label->setWordWrap(true);
    label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("VersionsList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Saved"), tr("Size"), tr("Items")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The loop reads the member, as the parameter was moved from in the initializer list.
    for (std::size_t i = 0; i < m_versions.size(); ++i) {
        const SCatalogueVersion& version = m_versions[i];
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, SavedText(version));
        row->setText(1, QLocale().formattedDataSize(static_cast<qint64>(version.size)));
        // A negative count stands for an unknown one: -1 gives "?", while 0 is shown as "0".
        row->setText(2, version.items < 0 ? QStringLiteral("?") : QString::number(version.items));
        row->setTextAlignment(1, Qt::AlignRight);
        row->setTextAlignment(2, Qt::AlignRight);
        row->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    }
    // Made current before the buttons exist, so they start enabled without waiting for a change
    // signal.
    m_list->setCurrentItem(m_list->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The handler copies run, since the callable passed in here is gone by the time of a click.
    const auto add = [&](const QString& text, const char* name, auto run) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [this, run] {
            if (const SCatalogueVersion* version = Chosen())
                run(*version);
        });
        connect(m_list, &QTreeWidget::currentItemChanged, button, [this, button] { button->setEnabled(Chosen()); });
        return button;
    };
    add(tr("&Compare"), "CompareVersion", [this](const SCatalogueVersion& v) { m_actions.compare(v); })->setDefault(true);
    // On false, as when the version could not be loaded, the sheet stays open for another choice.
    add(tr("&Open as a copy"), "OpenVersionCopy", [this](const SCatalogueVersion& v) {
        if (m_actions.openCopy(v))
            accept();
    });
    add(tr("&Restore"), "RestoreVersion", [this](const SCatalogueVersion& v) {
        if (m_actions.restore(v))
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(560, 360);
    m_list->setFocus();
}

// Null when no row is current. The pointer leads into m_versions, which is not changed after
// construction, so it stays valid while the sheet lives.
const SCatalogueVersion* CVersionsSheet::Chosen() const {
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? &m_versions[row->data(0, Qt::UserRole).toULongLong()] : nullptr;
}
