#pragma once

#include <QDialog>
#include <vector>

#include "catalog/RecoveryOffer.h"

class QPushButton;
class QTreeWidget;

// The start-up sheet of the unsaved work a program left behind: each document's title, file,
// time of its last recovery copy and the number of items it changes. "Recover", "Keep for
// later" and "Discard" take the selected documents (all of them at first) off the list with that
// choice; the sheet closes once the list is empty. Closing it earlier keeps the rest for later.
class CRecoverySheet : public QDialog {
    Q_OBJECT

public:
    CRecoverySheet(std::vector<SRecoveryCandidate>& candidates, QWidget* parent);

private:
    void Choose(SRecoveryCandidate::EChoice choice);

    std::vector<SRecoveryCandidate>& m_candidates;
    QTreeWidget* m_list;
    std::vector<QPushButton*> m_buttons;
};
