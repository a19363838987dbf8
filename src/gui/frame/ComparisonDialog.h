#pragma once

#include <QDialog>

#include "catalog/CatalogueComparison.h"

class CInvenarioDoc;

// What changed between an earlier version of a catalogue and the open document, laid out as the
// CSV update's preview: each changed item with its fields (in the version, now), then the items
// added since and those removed since, and the counts above them.
class CComparisonDialog : public QDialog {
    Q_OBJECT

public:
    CComparisonDialog(const SCatalogueComparison& comparison, const CInvenarioDoc& now, const QString& versionName,
                      QWidget* parent);
};
