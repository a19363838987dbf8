/*
 * Builds the page from the settings and the run's state, and writes the choices back when Apply is
 * called. The constructor fills the site list and both default-site boxes from the site
 * descriptions; until Apply runs, changed options and entered keys live only in the page. A double
 * click is the exception, as it stores the site in the state at once. The state pointer may be
 * null, and then whatever belongs to a single run is left out. Testing a site works from the
 * stored settings, not from the boxes on the page.
 */
#include "filters/WebQueryPage.h"

#include "filters/FilterOptionBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "base/DateTime.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "commands/CommandActions.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"
#include "webquery/SiteAccess.h"
#include "webquery/SiteCheck.h"
#include "webquery/SiteKeyDialog.h"
#include "webquery/WebQuery.h"

CWebQueryPage::CWebQueryPage(const CAppSettings& settings, SWebQueryState* state, CUiPort& ui, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_state(state),
      m_ui(ui),
      m_sites(new QTreeWidget(this)),
      m_dvd(new QComboBox(this)),
      m_auction(new QComboBox(this)) {
    setObjectName(QStringLiteral("ImpWebPage"));
    // Serves only to read the descriptions while the page is built; without a state it gets a
    // default one.
    const CWebQuery query(settings, ui, settings.PathConfigFiles, state ? *state : SWebQueryState(), CDateTime());

    m_sites->setObjectName(QStringLiteral("SiteList"));
    m_sites->setRootIsDecorated(false);
    // One string holds both headings and both widths: fields 1 and 3 are the column titles, 2 and
    // 4 their widths. Widths of 100 and 200 would give a first column of 100 and a minimum list
    // width of 324.
    const std::string& columns = LoadString(852);
    m_sites->setHeaderLabels({QString::fromStdString(GetField(columns, 1)), QString::fromStdString(GetField(columns, 3))});
    m_sites->setColumnWidth(0, ParseLeadingInteger(GetField(columns, 2)));
    m_sites->setMinimumWidth(ParseLeadingInteger(GetField(columns, 2)) + ParseLeadingInteger(GetField(columns, 4)) + 24);
    m_dvd->setObjectName(QStringLiteral("DvdSiteCombo"));
    m_auction->setObjectName(QStringLiteral("AuctionSiteCombo"));
    for (const std::string& section : query.Descriptions().Sites()) {
        const std::string desc = query.Descriptions().Read(section, "desc");
        if (desc.empty())  // a site without a description is not offered
            continue;
        // SelectedSite returns this upper-case name and both combo boxes hold it, so the stored
        // names are upper-cased too before the case-sensitive findText below.
        const QString name = QString::fromStdString(ToUpperAscii(section));
        auto* item = new QTreeWidgetItem(m_sites, {name, QString::fromStdString(desc)});
        // The site's image is the item image its items get (its "icon" number).
        item->setIcon(0, ItemIcon(ParseLeadingInteger(query.Descriptions().Read(section, "icon"))));
        if (state && EqualsNoCase(section, state->currentSection))
            m_sites->setCurrentItem(item);
        m_dvd->addItem(name);
        m_auction->addItem(name);
    }
    // A stored name that is not among the sites gives -1 from findText, which leaves the box
    // empty; Apply then keeps the stored name.
    m_dvd->setCurrentIndex(m_dvd->findText(QString::fromStdString(ToUpperAscii(settings.ImpWebDVD))));
    m_auction->setCurrentIndex(m_auction->findText(QString::fromStdString(ToUpperAscii(settings.ImpWebEbay))));
    connect(m_sites, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        m_sites->setCurrentItem(item);  // the site double-clicked, whatever was selected before
        // The state is set before siteChosen is emitted, so whoever handles the signal already
        // finds the site there.
        if (m_state)
            m_state->currentSection = SelectedSite().toStdString();
        emit siteChosen();
    });

    auto* edit = new QPushButton(tr("&Edit..."), this);
    edit->setObjectName(QStringLiteral("EditDescriptions"));
    edit->setToolTip(LoadQString(851));
    // The path is worked out at the click, and when no such file exists the click does nothing.
    connect(edit, &QPushButton::clicked, this, [this] {
        const std::string path = CWebQuery::DescriptionPath(m_settings.PathConfigFiles);
        if (QFileInfo::exists(QString::fromStdString(path)))
            m_ui.OpenWithDefaultProgram(path);
    });
    auto* test = new QPushButton(tr("&Test this site..."), this);
    test->setObjectName(QStringLiteral("TestSite"));
    connect(test, &QPushButton::clicked, this, &CWebQueryPage::TestSite);
    // A site whose description asks for a key of the user's takes it here.
    m_siteKey = new QPushButton(tr("Site &Key..."), this);
    m_siteKey->setObjectName(QStringLiteral("SiteKey"));
    m_siteKey->setEnabled(false);
    connect(m_siteKey, &QPushButton::clicked, this, &CWebQueryPage::EnterSiteKey);
    // The key button follows the selection: it is enabled only while a site is selected whose
    // description has a non-empty "apikey" entry.
    connect(m_sites, &QTreeWidget::itemSelectionChanged, this, [this] {
        const CWebQuery descriptions(m_settings, m_ui, m_settings.PathConfigFiles, SWebQueryState(), CDateTime());
        m_siteKey->setEnabled(!SelectedSite().isEmpty() &&
                              !descriptions.Descriptions().Read(SelectedSite().toStdString(), "apikey").empty());
    });

    m_validate = FilterOptionBox(tr("&Validate results before importing"), settings.ImpWebValidate, "ValidateBox", this);
    m_fixCase = FilterOptionBox(tr("Auto-&correct cast"), settings.ImpWebCorrectCase, "FixCaseBox", this);
    m_addLinks = FilterOptionBox(tr("Add internet &link"), settings.ImpWebAddLinks, "AddLinksBox", this);
    m_copyPicture = FilterOptionBox(tr("Import &picture file (if found)"), settings.ImpWebCopyPic, "CopyPictureBox", this);
    m_pictureLink = FilterOptionBox(tr("Add link to &hosted picture source"), settings.ImpWebAddPicLink, "PictureLinkBox", this);
    // This flag and the next start from the run's state, not from the settings; without a state
    // they start unchecked and Apply stores them nowhere.
    m_verbose = FilterOptionBox(tr("Ver&bose/debug mode"), state && state->verbose, "VerboseBox", this);
    m_savePages = FilterOptionBox(tr("Save server pages to Invenario &folder"), state && state->savePages, "SavePagesBox", this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(test);
    buttons->addWidget(m_siteKey);
    buttons->addStretch(1);
    auto* defaults = new QFormLayout;
    defaults->addRow(tr("Default &DVD filter"), m_dvd);
    defaults->addRow(tr("Default e&Bay filter"), m_auction);
    auto* sitesLabel = new QLabel(tr("&Websites:"), this);
    sitesLabel->setBuddy(m_sites);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sitesLabel);
    layout->addWidget(m_sites, 1);
    layout->addLayout(buttons);
    layout->addLayout(defaults);
    for (QCheckBox* box : {m_validate, m_fixCase, m_addLinks, m_copyPicture, m_pictureLink, m_verbose, m_savePages})
        layout->addWidget(box);
}

// A tree widget selects one row at a time unless told otherwise, so the first selected item is the
// only one.
QString CWebQueryPage::SelectedSite() const {
    const QList<QTreeWidgetItem*> selected = m_sites->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

bool CWebQueryPage::Apply(CAppSettings& settings) {
    // This test has to stay ahead of the first write, as a refusal must leave the settings and the
    // state as they were. Without a state, or when the state does not require a selection, having
    // no site selected is accepted.
    if (m_state && m_state->selectionRequired && SelectedSite().isEmpty()) {
        m_ui.Message(60029, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        m_sites->setFocus();
        return false;
    }
    settings.ImpWebValidate = m_validate->isChecked() ? 1 : 0;
    settings.ImpWebCorrectCase = m_fixCase->isChecked() ? 1 : 0;
    settings.ImpWebAddLinks = m_addLinks->isChecked() ? 1 : 0;
    settings.ImpWebCopyPic = m_copyPicture->isChecked() ? 1 : 0;
    settings.ImpWebAddPicLink = m_pictureLink->isChecked() ? 1 : 0;
    // An empty box has no site to store, so the setting keeps its old value instead of being
    // blanked.
    if (!m_dvd->currentText().isEmpty())
        settings.ImpWebDVD = m_dvd->currentText().toStdString();
    if (!m_auction->currentText().isEmpty())
        settings.ImpWebEbay = m_auction->currentText().toStdString();
    // Keys go over in the order they were entered, so for a site entered twice the later key comes
    // last.
    for (const auto& [section, key] : m_keys) SetSiteKey(settings, section, key);
    if (m_state) {
        m_state->verbose = m_verbose->isChecked();
        m_state->savePages = m_savePages->isChecked();
        // With nothing selected the state keeps the site it had.
        if (!SelectedSite().isEmpty())
            m_state->currentSection = SelectedSite().toStdString();
    }
    return true;
}

// Runs the site's search for keywords the user types and reports, key by key, what the pages
// still hold.
void CWebQueryPage::TestSite() {
    const QString site = SelectedSite();
    if (site.isEmpty()) {
        m_ui.Message(60029, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        return;
    }
    SInputRequest request;
    request.mode = SInputRequest::Query;
    request.caption = tr("Test this site").toStdString() + " - " + site.toStdString();
    // The check gets a default state, so verbose or save-pages boxes ticked on the page have no
    // part in it.
    CWebQuery query(m_settings, m_ui, m_settings.PathConfigFiles, SWebQueryState(), CDateTime());
    const std::string prompt = query.Descriptions().Read(site.toStdString(), "search");
    // The site's own "search" text tells the user what to type; a site without one gets the
    // general prompt.
    request.prompt = prompt.empty() ? LoadString(448) : prompt;
    request.iconIndex = 4;
    const std::optional<SInputResult> typed = m_ui.AskInput(request);
    // Cancelling the prompt and confirming it empty both end the test without a message.
    if (!typed || typed->text.empty())
        return;
    // Today's date is passed without a time of day.
    const std::string report = RunSiteCheck(query, site.toStdString(), typed->text, 1,
                                             CDateTime(QDate::currentDate().year(), QDate::currentDate().month(),
                                                       QDate::currentDate().day()));
    CUiPort::STaskDialog dialog;
    dialog.title = tr("Test this site").toStdString();
    dialog.mainText = site.toStdString();
    dialog.content = report;
    dialog.width = 640;
    m_ui.ShowTaskDialog(dialog);
}

// The page holds the settings as const, so a new key waits in m_keys until Apply stores it. When
// the key dialog returns no value nothing is added, and keys entered earlier stay.
void CWebQueryPage::EnterSiteKey() {
    const CWebQuery query(m_settings, m_ui, m_settings.PathConfigFiles, SWebQueryState(), CDateTime());
    const SSiteDescription site = SSiteDescription::Read(query.Descriptions(), SelectedSite().toStdString());
    if (const std::optional<std::string> key = AskSiteKey(this, site))
        m_keys.emplace_back(site.section, *key);
}
