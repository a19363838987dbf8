#pragma once

#include <QDialog>

struct CAppSettings;
class QCheckBox;
class QLineEdit;

// "Import / Export Filter properties": the settings page of one filter, editing a copy of the
// application's settings that OK writes back. The Text/CSV and HTML filters share the page
// `CImpExpPage1` ("CSV + HTML"); its CSV group is here, the HTML group comes with that export.
class CFilterPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    CFilterPropertiesDialog(int filterId, CAppSettings& settings, QWidget* parent);
    // Whether a filter has a page here (others count as OK without a sheet).
    static bool HasPage(int filterId);

private:
    void Apply();

    CAppSettings& m_settings;
    QLineEdit* m_separator;
    QCheckBox *m_quotes, *m_headers, *m_index, *m_fixed;
};
