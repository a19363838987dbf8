/*
 * Makes one QAction for every entry of the command table and keeps those actions in step with the
 * command router, which decides what is enabled or checked and does the work. A trigger or an
 * accelerator key ends in `Execute`, which runs the command, announces it and then reads all
 * states again. The keys are QShortcut objects beside the actions: `InstallAccelerators` rebuilds
 * them from the bindings for the current document state, and `ShowKeysInMenuTexts` then writes the
 * matching keys into the action texts. The free functions load icons and put stored keys into the
 * desktop's wording.
 */
#include "commands/CommandActions.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

QIcon CommandIcon(const char* name) {
    QIcon icon;
    if (!name || !*name)
        return icon;
    // A size is added only if its image exists, so a command with a single size still gets an icon
    // and an unknown name gives a null one.
    for (const char* size : {"16", "32"}) {
        const QString path = QStringLiteral(":/icons/%1/%2.png").arg(QLatin1String(size), QLatin1String(name));
        if (QFile::exists(path))
            icon.addFile(path);
    }
    return icon;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/app/org.tallowby.Invenario-%1.png").arg(size));
    return QIcon::fromTheme(QStringLiteral("org.tallowby.Invenario"), icon);
}

QString NativeKeyText(const QString& portableKeys) {
    return QKeySequence(portableKeys, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

QIcon ItemIcon(int number) {
    QIcon icon;
    for (const char* size : {"16", "32"}) {
        // The number is padded to two digits: item 7 at size 16 is looked up as
        // `:/icons/items16/07.png`.
        const QString path = QStringLiteral(":/icons/items%1/%2.png").arg(QLatin1String(size)).arg(number, 2, 10, QLatin1Char('0'));
        if (QFile::exists(path))
            icon.addFile(path);
    }
    return icon;
}

CCommandActions::CCommandActions(CCommandRouter& router, QWidget* window)
    : QObject(window), m_router(router), m_window(window) {
    for (const SCommandInfo& command : CommandTable()) {
        const QString text = QString::fromUtf8(command.text);
        auto* action = new QAction(CommandIcon(command.icon), text, this);
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setToolTip(QString::fromStdString(CommandTooltip(command.id)));
        action->setStatusTip(action->toolTip());
        action->setIconText(QString::fromStdString(CommandCaption(command.id)));
        action->setCheckable(command.checkable);
        action->setEnabled(false);
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id, action] {
            // A checkable action flips itself before it reaches here; the command decides.
            if (action->isCheckable())
                action->setChecked(m_router.State(id).checked);
            Execute(id);
        });
        m_actions.emplace(id, action);
    }
    // Comes after the loop because it ends in `ShowKeysInMenuTexts`, which looks up each command
    // with `at` and would throw if its action were not in the map yet.
    InstallAccelerators(false);
}

QAction* CCommandActions::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CCommandActions::UpdateStates() {
    for (auto& [id, action] : m_actions) {
        const SCommandState state = m_router.State(id);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
        // The property remembers that the last pass put the router's tip in place, so the standard
        // tooltip is restored once when that tip goes away. Without either, the tooltip is not
        // touched, which leaves one set elsewhere, such as a recent file's path, as it is.
        if (!state.tip.empty() || action->property("tipOfTheMoment").toBool()) {
            action->setToolTip(state.tip.empty() ? QString::fromStdString(CommandTooltip(id)) : QString::fromStdString(state.tip));
            action->setProperty("tipOfTheMoment", !state.tip.empty());
        }
    }
}

bool CCommandActions::Execute(int id) {
    const bool ran = m_router.Execute(id);
    // The signal goes out before the states are read, so what its directly connected receivers
    // change is already reflected in them. The states are read even if the command did not run.
    if (ran)
        emit CommandExecuted(id);
    UpdateStates();
    return ran;
}

void CCommandActions::SetDocumentOpen(bool documentOpen) {
    if (documentOpen != m_documentOpen || !m_acceleratorsInstalled)
        InstallAccelerators(documentOpen);
}

void CCommandActions::SetKeyBindings(const CKeyBindings& bindings) {
    m_bindings = bindings;
    InstallAccelerators(m_documentOpen);
}

void CCommandActions::InstallAccelerators(bool documentOpen) {
    // The old shortcuts must go first: two in one window with the same keys are ambiguous to Qt,
    // and neither would be activated.
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    for (const SKeyBinding& accelerator : m_bindings.Active(documentOpen)) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(accelerator.keys), QKeySequence::PortableText),
                                       m_window);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { Execute(id); });
        m_shortcuts.push_back(shortcut);
    }
    // Set before the texts are written, since `ShowKeysInMenuTexts` chooses between a command's
    // keys by this flag.
    m_documentOpen = documentOpen;
    m_acceleratorsInstalled = true;
    ShowKeysInMenuTexts();
}

void CCommandActions::ShowKeysInMenuTexts() {
    // A menu shows a command's key after the tab of its text: the key in force now, else its
    // first. Keys the grid handles itself (Delete, Insert) stay as the table's text has them.
    for (const SCommandInfo& command : CommandTable()) {
        if (command.id >= CommandId::FileMruFirst && command.id < CommandId::FileMruFirst + CommandId::FileMruCount)
            continue;  // their texts are the recent files
        const std::vector<SKeyBinding> keys = m_bindings.KeysOf(command.id);
        const QString full = QString::fromUtf8(command.text);
        // A command without keys keeps the table's text whole, with whatever follows its tab,
        // unless its binding was changed; then the code below leaves the bare text.
        if (keys.empty() && !m_bindings.Changed(command.id)) {
            m_actions.at(command.id)->setText(full);
            continue;
        }
        // Everything from the tab on is dropped before the key in force is added: "Copy\tCtrl+C"
        // becomes "Copy".
        QString text = full.section(QLatin1Char('\t'), 0, 0);
        if (!keys.empty()) {
            const auto now = std::find_if(keys.begin(), keys.end(), [this](const SKeyBinding& key) {
                return m_documentOpen ? key.withDocument : key.withoutDocument;
            });
            const SKeyBinding& shown = now != keys.end() ? *now : keys.front();
            text += QLatin1Char('\t') + NativeKeyText(QString::fromStdString(shown.keys));
        }
        m_actions.at(command.id)->setText(text);
    }
}
