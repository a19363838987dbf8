#pragma once

#include <QDialog>

#include "filters/TextFilterCommands.h"

class CInvenarioDoc;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Update from Text/CSV": the preview of an update, by the key chosen in "Match items by"
// (Reference or Title; a new choice prepares the preview again). Each changed item (with its
// fields, old and new) and each new line has a box to apply it or not; unmatched lines are
// listed with the reason, without a box. Apply keeps the choices in the preview.
class CCsvUpdateDialog : public QDialog {
    Q_OBJECT

public:
    CCsvUpdateDialog(const CInvenarioDoc& doc, EUpdateKey proposed, CsvUpdatePrepare prepare, QWidget* parent);
    SUpdatePreview& Preview() { return m_preview; }

private:
    void Fill();
    void KeepChoices();

    const CInvenarioDoc& m_doc;
    CsvUpdatePrepare m_prepare;
    SUpdatePreview m_preview;
    QComboBox* m_matchBy;
    QLabel* m_summary;
    QTreeWidget* m_list;
    QPushButton* m_apply;
};
