#include "commands/ToolButtonRow.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "app/StringTable.h"
#include "commands/CommandActions.h"
#include "platform/QtText.h"
#include "text/TextHelpers.h"

QHBoxLayout* ToolButtonRow(QWidget* owner, int tipString, const std::vector<SToolButtonSpec>& specs, bool enabled) {
    auto* row = new QHBoxLayout;
    const std::string tips = LoadString(tipString);
    for (const SToolButtonSpec& spec : specs) {
        auto* button = new QToolButton(owner);
        button->setObjectName(QLatin1String(spec.name));
        button->setIcon(CommandIcon(spec.icon));
        button->setToolTip(Q(GetField(tips, spec.tip)));
        button->setEnabled(enabled);
        button->setFocusPolicy(Qt::StrongFocus);  // a click ends an open cell edit (it commits) first
        QObject::connect(button, &QToolButton::clicked, owner, spec.action);
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}
