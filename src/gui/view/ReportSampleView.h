#pragma once

#include <QWidget>

#include "commands/CommandRouter.h"

class CInvenarioDoc;
class QLabel;

// The view of one catalogue inside its child frame. For now it shows the catalogue's title and
// item count; the item grid takes its place.
class CReportSampleView : public QWidget {
    Q_OBJECT

public:
    CReportSampleView(CInvenarioDoc& document, QWidget* parent);

    // The commands the view handles (none yet: the grid brings them).
    CCommandMap& Commands() { return m_commands; }
    // Shows the document's current title and item count.
    void Refresh();

private:
    CInvenarioDoc& m_document;
    QLabel* m_summary;
    CCommandMap m_commands;
};
