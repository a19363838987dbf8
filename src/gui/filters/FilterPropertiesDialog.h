#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "cddb/CddbReplies.h"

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
    // `userName` and `hostName` greet a CDDB server when the CDDB page lists its sites.
    // `web` is the run-time state of the website queries that their page edits.
    CFilterPropertiesDialog(int filterId, CAppSettings& settings, CUiPort& ui, QWidget* parent,
                            std::string userName = {}, std::string hostName = {}, struct SWebQueryState* web = nullptr);
    // Whether a filter has a page here (others count as OK without a sheet).
    static bool HasPage(int filterId);

private:
    QWidget* CsvHtmlPage();
    QWidget* CddbPage();
    QGroupBox* CsvGroup(QWidget* page);
    QGroupBox* HtmlGroup(QWidget* page);
    bool Apply();  // false when the page refuses to close
    void ApplyCsvHtml();
    void ApplyCddb();
    void ListCddbSites();

    class CWebQueryPage* m_webPage = nullptr;
    class CFolderScanPage* m_folderPage = nullptr;
    CAppSettings& m_settings;
    CUiPort& m_ui;
    int m_filterId;
    std::string m_userName, m_hostName;
    QLineEdit* m_separator = nullptr;
    QCheckBox *m_quotes = nullptr, *m_headers = nullptr, *m_index = nullptr, *m_fixed = nullptr;
    QLineEdit *m_template = nullptr, *m_icons = nullptr;
    QCheckBox *m_copyIcons = nullptr, *m_copyPictures = nullptr, *m_titleNames = nullptr;
    class QComboBox* m_cddbServer = nullptr;
    class QSpinBox *m_cddbPort = nullptr, *m_cddbTrackMinutes = nullptr;
    QLineEdit *m_cddbAddress = nullptr, *m_cddbDescription = nullptr;
    std::vector<SCddbSite> m_cddbSites;
    QCheckBox *m_cddbCreateAlways = nullptr, *m_cddbAutoEject = nullptr;
};
