#pragma once

#include <QDialog>

#include "filters/CsvUpdate.h"

class CInvenarioDoc;
class QTreeWidget;

// "Update from Text/CSV": the preview of an update. Each changed item (with its fields, old and
// new) and each new line has a box to apply it or not; unmatched lines are listed with the
// reason, without a box. Apply keeps the choices in the preview.
class CCsvUpdateDialog : public QDialog {
    Q_OBJECT

public:
    CCsvUpdateDialog(SUpdatePreview& preview, const CInvenarioDoc& doc, bool byReference, QWidget* parent);

private:
    void KeepChoices();

    SUpdatePreview& m_preview;
    QTreeWidget* m_list;
};
