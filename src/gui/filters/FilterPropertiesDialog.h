#pragma once

#include <QDialog>

struct CAppSettings;
class CUiPort;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// "Import / Export Filter properties": the settings page of one filter, editing a copy of the
// application's settings that OK writes back. The Text/CSV and HTML filters share the page
// `CImpExpPage1` ("CSV + HTML") with a group for each. Choosers and the tag help go through `ui`.
class CFilterPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    CFilterPropertiesDialog(int filterId, CAppSettings& settings, CUiPort& ui, QWidget* parent);
    // Whether a filter has a page here (others count as OK without a sheet).
    static bool HasPage(int filterId);

private:
    QGroupBox* CsvGroup(QWidget* page);
    QGroupBox* HtmlGroup(QWidget* page);
    void Apply();

    CAppSettings& m_settings;
    CUiPort& m_ui;
    QLineEdit* m_separator;
    QCheckBox *m_quotes, *m_headers, *m_index, *m_fixed;
    QLineEdit *m_template, *m_icons;
    QCheckBox *m_copyIcons, *m_copyPictures, *m_titleNames;
};
