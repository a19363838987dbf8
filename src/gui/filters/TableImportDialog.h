#pragma once

#include <QDialog>

class CTableImportModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// "Import Table": the file's format (separator, quote, encoding, header line), one row per
// column of the file with its header, first values and the field it goes to, the saved
// mappings, and the preview of the first items with the counts. Import takes the model as it
// is; every change shows in the preview at once.
class CTableImportDialog : public QDialog {
    Q_OBJECT

public:
    CTableImportDialog(CTableImportModel& model, QWidget* parent);

private:
    void FillFormat();
    void FillMapping();
    void FillPreview();
    void FormatChanged();
    void SaveMapping();

    CTableImportModel& m_model;
    QComboBox* m_separator;
    QComboBox* m_quote;
    QComboBox* m_encoding;
    QCheckBox* m_header;
    QTableWidget* m_mapping;
    QComboBox* m_saved;
    QTreeWidget* m_preview;
    QLabel* m_counts;
    QPushButton* m_import;
    bool m_filling = false;
};
