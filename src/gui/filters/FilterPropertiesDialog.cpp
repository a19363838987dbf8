/*
 * Builds the settings sheet of one filter: the constructor picks a page by filter number, fills
 * its controls from the settings and puts OK and Cancel below. While the sheet is open the
 * controls hold the user's edits; they reach the settings when OK, or a double click on a website,
 * runs Apply. Apply passes the work to the web or folder page if there is one, and otherwise
 * copies the CDDB or the CSV + HTML controls back. Controls of a page that was not built stay
 * null, so the constructor and Apply must choose the same page for a number.
 */
#include "filters/FilterPropertiesDialog.h"

#include "filters/FilterOptionBox.h"
#include "filters/FolderScanPage.h"
#include "filters/WebQueryPage.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "settings/AppSettings.h"
#include "cddb/CddbClient.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

// The server combo of the CDDB page: opening its list asks the server for its sites first.
class CSitesCombo : public QComboBox {
public:
    CSitesCombo(std::function<void()> beforePopup, QWidget* parent)
        : QComboBox(parent), m_beforePopup(std::move(beforePopup)) {}
    // The callback comes first because it refills the entries; after the base call it would change
    // a list already on screen. The popup then shows whatever entries the callback has left.
    void showPopup() override {
        m_beforePopup();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_beforePopup;
};

QPushButton* BrowseButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QLatin1String(name));
    // One dot more than the label, measured in the button's own font, plus 16 pixels: the button
    // stays narrow beside its edit field at any font size.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return button;
}

// The tags a template may hold, written as in a template, with their meanings.
QTreeWidget* TagList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("TagList"));
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    // Fields 1 and 3 of this string are the column titles, field 2 is the width of the first
    // column in pixels.
    const std::string& columns = LoadString(883);
    list->setHeaderLabels({QString::fromStdString(GetField(columns, 1)), QString::fromStdString(GetField(columns, 3))});
    // std::stoi throws on text that does not begin with a number, so field 2 must stay numeric
    // when the string is edited.
    list->setColumnWidth(0, std::stoi(GetField(columns, 2)));
    const std::string& names = LoadString(884);
    const std::string& meanings = LoadString(885);
    // The two strings run in parallel: name 3 is explained by meaning 3, so a tag added to one
    // needs its text at the same place in the other. The first empty name ends the loop, so a gap
    // in the names would hide the tags behind it.
    for (int i = 1;; ++i) {
        const std::string name = GetField(names, i);
        if (name.empty())
            break;
        // The constructor adds the item to the list, which then owns it, so the pointer need not
        // be kept.
        new QTreeWidgetItem(list, {QString::fromStdString("<!--" + name + "-->"),
                                   QString::fromStdString(GetField(meanings, i))});
    }
    return list;
}

}  // namespace

// The range must follow the branches of the constructor: 1 is CDDB, 2, 3 and 5 are web queries, 4
// is the folder scan, 6 to 8 are CSV + HTML. The constructor does not test the number, and its
// last branch would give 0 or 9 the CSV + HTML page too, so a caller has to ask here first.
bool CFilterPropertiesDialog::HasPage(int filterId) {
    return filterId >= 1 && filterId <= 8;
}

// `settings` and `ui` are kept by reference and must outlive the dialog. `web` is only handed to
// the web page, which accepts null.
CFilterPropertiesDialog::CFilterPropertiesDialog(int filterId, CAppSettings& settings, CUiPort& ui, QWidget* parent,
                                                 std::string userName, std::string hostName, SWebQueryState* web)
    : QDialog(parent),
      m_settings(settings),
      m_ui(ui),
      m_filterId(filterId),
      m_userName(std::move(userName)),
      m_hostName(std::move(hostName)) {
    setObjectName(QStringLiteral("FilterPropertiesSheet"));
    setWindowTitle(LoadQString(850));
    auto* tabs = new QTabWidget(this);
    if (filterId == 1) {
        tabs->addTab(CddbPage(), tr("CddB/FreeDB"));
    } else if (filterId == 2 || filterId == 3 || filterId == 5) {
        m_webPage = new CWebQueryPage(settings, web, ui, this);
        // A double click on a site works like OK. The page has already selected the clicked row
        // when it sends the signal, so its Apply sees that site; if it refuses, the sheet stays
        // open.
        connect(m_webPage, &CWebQueryPage::siteChosen, this, [this] {
            if (m_webPage->Apply(m_settings))
                accept();
        });
        tabs->addTab(m_webPage, tr("Website Query"));
    } else if (filterId == 4) {
        m_folderPage = new CFolderScanPage(settings, ui, this);
        tabs->addTab(m_folderPage, tr("Folders Scan"));
    } else {
        tabs->addTab(CsvHtmlPage(), tr("CSV + HTML"));  // 6, 7 and 8 share the page
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The dialog is accepted only after Apply agrees, so a refusal keeps the sheet open with the
    // user's entries intact.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Apply())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// Both groups are always built together, because ApplyCsvHtml reads the controls of both without
// testing for null.
QWidget* CFilterPropertiesDialog::CsvHtmlPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ImpExpPage1"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(CsvGroup(page));
    // The stretch gives spare height to the HTML group, where row 5, the tag list, takes it.
    pageLayout->addWidget(HtmlGroup(page), 1);
    return page;
}

// "CddB/FreeDB": the server, its CGI address and port, the track length for unknown tracks, the
// unknown-disc and eject boxes. The proxy of the Connectivity settings applies to it.
QWidget* CFilterPropertiesDialog::CddbPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("ImpCddbPage"));
    // The callback runs only when the user opens the list. By then the port and address fields
    // created below exist, and ListCddbSites needs both.
    m_cddbServer = new CSitesCombo([this] { ListCddbSites(); }, page);
    m_cddbServer->setObjectName(QStringLiteral("CddbServerCombo"));
    m_cddbServer->setEditable(true);
    // Only the edit text is set here; the list stays empty until the server has been asked.
    m_cddbServer->setEditText(QString::fromStdString(m_settings.ImpCddbServer));
    m_cddbPort = new QSpinBox(page);
    m_cddbPort->setObjectName(QStringLiteral("CddbPortEdit"));
    // The range must be set before the value. A spin box starts with 0 to 99 and clamps to its
    // current range, so port 8880 set first would end up as 99.
    m_cddbPort->setRange(1, 65535);
    m_cddbPort->setValue(m_settings.ImpCddbPort);
    m_cddbAddress = new QLineEdit(QString::fromStdString(m_settings.ImpCddbAddress), page);
    m_cddbAddress->setObjectName(QStringLiteral("CddbAddressEdit"));
    m_cddbDescription = new QLineEdit(page);  // filled from a chosen site; not stored
    m_cddbDescription->setObjectName(QStringLiteral("CddbDescriptionEdit"));
    m_cddbDescription->setReadOnly(true);
    // The activated signal comes from a choice by the user and not from changes made in code, so
    // refilling the list does not overwrite the address, port and description.
    connect(m_cddbServer, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        // The index is a position in m_cddbSites, which has the order of the listed entries.
        // Pressing Enter in an editable combo can append the typed text as one more entry; it lies
        // past the sites and has no details to copy.
        if (index < 0 || static_cast<std::size_t>(index) >= m_cddbSites.size())
            return;
        const SCddbSite& site = m_cddbSites[static_cast<std::size_t>(index)];
        m_cddbAddress->setText(QString::fromStdString(site.address));
        m_cddbDescription->setText(QString::fromStdString(site.description));
        m_cddbPort->setValue(site.port);
    });
    m_cddbTrackMinutes = new QSpinBox(page);
    m_cddbTrackMinutes->setObjectName(QStringLiteral("CddbTrackMinutesEdit"));
    // A stored length outside the range is clamped for display and saved that way on OK: 0 shows
    // as 1 and 120 as 99.
    m_cddbTrackMinutes->setRange(1, 99);
    m_cddbTrackMinutes->setValue(m_settings.ImpCddbDefLength);
    m_cddbCreateAlways = FilterOptionBox(tr("Always create CD information (even if not found in CD database)"),
                                  m_settings.ImpCddbCreateAlways, "CddbCreateAlwaysBox", page);
    m_cddbAutoEject = FilterOptionBox(tr("Auto eject CD after acquisition"), m_settings.ImpCddbAutoEjectCD,
                               "CddbAutoEjectBox", page);
    auto* proxy = new QLabel(tr("PROXY settings will be used for cddb requests (see Connectivity Preferences tab)"), page);
    proxy->setWordWrap(true);
    auto* form = new QFormLayout(page);
    form->addRow(tr("&Server:"), m_cddbServer);
    form->addRow(tr("&Port :"), m_cddbPort);
    form->addRow(tr("&Adress:"), m_cddbAddress);
    form->addRow(tr("&Description:"), m_cddbDescription);
    form->addRow(tr("Default track length (if undetermined):"), m_cddbTrackMinutes);
    form->addRow(m_cddbCreateAlways);
    form->addRow(m_cddbAutoEject);
    form->addRow(proxy);
    return page;
}

QGroupBox* CFilterPropertiesDialog::CsvGroup(QWidget* page) {
    auto* csv = new QGroupBox(tr("CSV Import/Export settings"), page);
    m_separator = new QLineEdit(QString::fromStdString(m_settings.ExpTxtSeparator), csv);
    m_separator->setObjectName(QStringLiteral("SeparatorEdit"));
    m_quotes = FilterOptionBox(tr("Export fields between quotes"), m_settings.ExpTxtUseQuotes, "QuotesBox", csv);
    m_headers = FilterOptionBox(tr("Export field headers on 1st row"), m_settings.ExpTxtIncHeaders, "HeadersBox", csv);
    m_index = FilterOptionBox(tr("Include items index/number"), m_settings.ExpTxtIncNumbers, "IndexBox", csv);
    m_fixed = FilterOptionBox(tr("Use fixed-length columns"), m_settings.ExpTxtFixedColumns, "FixedBox", csv);
    auto* note = new QLabel(tr("Note: CSV Import requires a particular field order, check an export result to verify order."), csv);
    note->setWordWrap(true);
    auto* form = new QFormLayout(csv);
    form->addRow(tr("Field separator:"), m_separator);
    for (QWidget* box : std::initializer_list<QWidget*>{m_quotes, m_headers, m_index, m_fixed}) form->addRow(box);
    form->addRow(note);
    return csv;
}

QGroupBox* CFilterPropertiesDialog::HtmlGroup(QWidget* page) {
    auto* html = new QGroupBox(tr("HTML Export settings"), page);
    m_template = new QLineEdit(QString::fromStdString(m_settings.ExpHtmlTemplate), html);
    m_template->setObjectName(QStringLiteral("TemplateEdit"));
    m_icons = new QLineEdit(QString::fromStdString(m_settings.PathIcons), html);
    m_icons->setObjectName(QStringLiteral("IconsEdit"));
    QPushButton* browseTemplate = BrowseButton("TemplateBrowse", html);
    QPushButton* browseIcons = BrowseButton("IconsBrowse", html);
    connect(browseTemplate, &QPushButton::clicked, this, [this] {
        if (auto path = m_ui.ChooseFileToOpen(LoadString(880), LoadString(881), m_settings.PathConfigFiles))
            m_template->setText(QString::fromStdString(*path));
    });
    connect(browseIcons, &QPushButton::clicked, this, [this] {
        if (auto folder = m_ui.ChooseFolder(LoadString(302), m_icons->text().toStdString())) {
            // Gives the folder a closing slash if it lacks one: /data/icons becomes /data/icons/,
            // and /data/icons/ stays. The empty test must come first, since back() on an empty
            // string is undefined.
            if (!folder->empty() && folder->back() != '/')
                *folder += '/';
            m_icons->setText(QString::fromStdString(*folder));
        }
    });
    m_copyIcons = FilterOptionBox(tr("Copy Invenario icons to destination folder"), m_settings.ExpHtmlCopyIcons,
                           "CopyIconsBox", html);
    m_copyPictures = FilterOptionBox(tr("Copy Items pictures to destination folder"), m_settings.ExpHtmlCopyPics,
                              "CopyPicturesBox", html);
    m_titleNames = FilterOptionBox(tr("Set output html filename with item's title (see \"?\" button)"),
                            m_settings.ExpHtmlUseFilename, "TitleNamesBox", html);
    auto* help = new QPushButton(QStringLiteral("?"), html);
    help->setObjectName(QStringLiteral("TagHelpButton"));
    help->setToolTip(tr("Template modes"));
    connect(help, &QPushButton::clicked, this, [this] { m_ui.Message(882, {}); });

    auto* grid = new QGridLayout(html);
    auto* templateLabel = new QLabel(tr("Template file:"), html);
    templateLabel->setBuddy(m_template);
    auto* iconsLabel = new QLabel(tr("Icons folder:"), html);
    iconsLabel->setBuddy(m_icons);
    grid->addWidget(templateLabel, 0, 0);
    grid->addWidget(m_template, 0, 1);
    grid->addWidget(browseTemplate, 0, 2);
    grid->addWidget(iconsLabel, 1, 0);
    grid->addWidget(m_icons, 1, 1);
    grid->addWidget(browseIcons, 1, 2);
    grid->addWidget(m_copyIcons, 2, 0, 1, 3);
    grid->addWidget(m_copyPictures, 3, 0, 1, 3);
    grid->addWidget(m_titleNames, 4, 0, 1, 2);
    grid->addWidget(help, 4, 2);
    grid->addWidget(TagList(html), 5, 0, 1, 3);
    grid->setRowStretch(5, 1);
    return html;
}

// Follows the constructor's choice of page: the page pointers cover filters 2 to 5, number 1 is
// CDDB, and the rest share CSV + HTML. Only the web page can return false.
bool CFilterPropertiesDialog::Apply() {
    if (m_webPage)
        return m_webPage->Apply(m_settings);
    if (m_folderPage) {
        m_folderPage->Apply(m_settings);
        return true;
    }
    if (m_filterId == 1)
        ApplyCddb();
    else
        ApplyCsvHtml();
    return true;
}

// Runs at each opening of the server list. The combo entries and m_cddbSites are replaced
// together, so that one index means the same site in both.
void CFilterPropertiesDialog::ListCddbSites() {
    // The server as the page shows it now, with the user's proxy.
    CAppSettings asked = m_settings;
    asked.ImpCddbServer = m_cddbServer->currentText().trimmed().toStdString();
    asked.ImpCddbPort = m_cddbPort->value();
    asked.ImpCddbAddress = m_cddbAddress->text().trimmed().toStdString();
    // The client works with the copy, so m_settings keeps its values and Cancel still discards a
    // server that was typed and asked.
    CCddbClient client(asked, m_userName, m_hostName);
    client.SetStatusWindow(&m_ui);
    // Saved because clear() empties the edit text as well, and the first entry added to an empty
    // combo becomes the current one. Restoring it at the end keeps what the user typed, even when
    // no site was found.
    const QString typed = m_cddbServer->currentText();
    m_cddbSites.clear();
    // A successful call without sites counts as a failure too. The clear inside drops entries that
    // a failed call may have left behind.
    if (!client.Sites(m_cddbSites) || m_cddbSites.empty()) {
        m_cddbSites.clear();
        // After a cancel by the user the list is just empty, without the warning.
        if (!client.WasCancelled())
            m_ui.Message(846, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    }
    m_cddbServer->clear();
    for (const SCddbSite& site : m_cddbSites) m_cddbServer->addItem(QString::fromStdString(site.host));
    m_cddbServer->setEditText(typed);
}

// Server and address are trimmed here just as in ListCddbSites, so the server stored is the one
// that was asked for its sites.
void CFilterPropertiesDialog::ApplyCddb() {
    m_settings.ImpCddbServer = m_cddbServer->currentText().trimmed().toStdString();
    m_settings.ImpCddbPort = m_cddbPort->value();
    m_settings.ImpCddbAddress = m_cddbAddress->text().trimmed().toStdString();
    m_settings.ImpCddbDefLength = m_cddbTrackMinutes->value();
    // Boxes store exactly 0 or 1. Since any non-zero setting shows as checked, a stored 2 comes
    // back as 1.
    m_settings.ImpCddbCreateAlways = m_cddbCreateAlways->isChecked() ? 1 : 0;
    m_settings.ImpCddbAutoEjectCD = m_cddbAutoEject->isChecked() ? 1 : 0;
}

void CFilterPropertiesDialog::ApplyCsvHtml() {
    // Not trimmed, unlike the CDDB texts: a single space or a tab is kept as a separator.
    m_settings.ExpTxtSeparator = m_separator->text().toStdString();
    m_settings.ExpTxtUseQuotes = m_quotes->isChecked() ? 1 : 0;
    m_settings.ExpTxtIncHeaders = m_headers->isChecked() ? 1 : 0;
    m_settings.ExpTxtIncNumbers = m_index->isChecked() ? 1 : 0;
    m_settings.ExpTxtFixedColumns = m_fixed->isChecked() ? 1 : 0;
    m_settings.ExpHtmlTemplate = m_template->text().toStdString();
    m_settings.PathIcons = m_icons->text().toStdString();
    m_settings.ExpHtmlCopyIcons = m_copyIcons->isChecked() ? 1 : 0;
    m_settings.ExpHtmlCopyPics = m_copyPictures->isChecked() ? 1 : 0;
    m_settings.ExpHtmlUseFilename = m_titleNames->isChecked() ? 1 : 0;
}
