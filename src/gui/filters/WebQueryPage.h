#pragma once

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

struct CAppSettings;
class CUiPort;
struct SWebQueryState;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTreeWidget;

// "Website Query" (`CImpWebPage`): the sites of the description file with their descriptions,
// the default DVD and auction sites, the import options, the verbose and save-pages flags of
// this run, a button that opens the description file and one that checks a site against its
// live pages.
class CWebQueryPage : public QWidget {
    Q_OBJECT

public:
    CWebQueryPage(const CAppSettings& settings, SWebQueryState* state, CUiPort& ui, QWidget* parent);
    // Writes the page into the settings and the run's state; false (and nothing written) when a
    // site must be chosen and none is.
    bool Apply(CAppSettings& settings);
    // The site selected in the list, upper case; empty when none.
    QString SelectedSite() const;

signals:
    void siteChosen();  // a double click on a site

private:
    void TestSite();
    void EnterSiteKey();

    const CAppSettings& m_settings;
    SWebQueryState* m_state;
    CUiPort& m_ui;
    QTreeWidget* m_sites;
    QComboBox *m_dvd, *m_auction;
    QPushButton* m_siteKey;
    std::vector<std::pair<std::string, std::string>> m_keys;  // entered here, kept by Apply
    QCheckBox *m_validate, *m_fixCase, *m_addLinks, *m_copyPicture, *m_pictureLink, *m_verbose, *m_savePages;
};
