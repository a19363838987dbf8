/*
 * Shows the options of a folder scan and writes them back on request. The constructor fills the
 * controls from the settings but keeps no reference to them; until Apply is called, the controls
 * alone hold the user's choices. Apply then stores them in the settings object it is handed.
 */
#include "filters/FolderScanPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "filters/FilterOptionBox.h"
#include "text/TextHelpers.h"

namespace {
QLineEdit* NamedEdit(const std::string& text, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}
}  // namespace

CFolderScanPage::CFolderScanPage(const CAppSettings& settings, CUiPort& ui, QWidget* parent)
    : QWidget(parent), m_ui(ui) {
    setObjectName(QStringLiteral("ImpExpPage2"));
    m_folder = NamedEdit(settings.ImpFolderPath, "FolderEdit", this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("FolderBrowseButton"));
    browse->setMaximumWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    connect(browse, &QPushButton::clicked, this, [this] {
        // The chooser gets the folder now in the field, typed or stored. Without a choice the
        // field keeps its text.
        if (const auto chosen = m_ui.ChooseFolder(LoadString(897), m_folder->text().toStdString()))
            m_folder->setText(QString::fromStdString(WithSlash(*chosen)));
    });
    m_recurse = FilterOptionBox(tr("Scan selected folder and its subfolders"), settings.ImpFolderRecursePath,
                                "RecurseBox", this);
    // The two radio buttons share a parent, so Qt lets only one be checked. Apply therefore needs
    // to read just m_matching.
    m_allFiles = new QRadioButton(tr("Scan All Files"), this);
    m_allFiles->setObjectName(QStringLiteral("AllFilesRadio"));
    m_matching = new QRadioButton(tr("Scan only files matching extensions (separate with ;)"), this);
    m_matching->setObjectName(QStringLiteral("MatchingFilesRadio"));
    (settings.ImpFolderFileMode == 1 ? m_matching : m_allFiles)->setChecked(true);  // above 1 shows as 0
    // The field stays filled and editable in both modes, so switching to all files does not lose
    // the list of extensions.
    m_extensions = NamedEdit(settings.ImpFolderExtension, "ExtensionsEdit", this);
    m_metadata = FilterOptionBox(tr("Read file metatags, analyze file contents"), settings.ImpFolderReadMetatags,
                                 "MetadataBox", this);
    m_addPath = FilterOptionBox(tr("Add folder path to Custom1 field"), settings.ImpFolderAddPath, "AddPathBox", this);
    m_addLink = FilterOptionBox(tr("Link scanned File to imported entry"), settings.ImpFolderAddLink, "AddLinkBox", this);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("FolderScanHelpButton"));
    help->setMaximumWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
    connect(help, &QPushButton::clicked, this,
            [this] { m_ui.ShowMessage({902, LoadString(902), CUiPort::EButtons::Ok, CUiPort::EIcon::Information}); });

    auto* grid = new QGridLayout;
    auto* folderLabel = new QLabel(tr("Folder to Scan:"), this);
    folderLabel->setBuddy(m_folder);
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(m_recurse, 1, 0, 1, 3);
    grid->addWidget(m_allFiles, 2, 0, 1, 3);
    grid->addWidget(m_matching, 3, 0, 1, 3);
    auto* extensionsLabel = new QLabel(tr("File extensions:"), this);
    extensionsLabel->setBuddy(m_extensions);
    grid->addWidget(extensionsLabel, 4, 0);
    grid->addWidget(m_extensions, 4, 1, 1, 2);
    // The box takes the stretch, which pushes the help button to the right edge of the same row.
    auto* metadataRow = new QHBoxLayout;
    metadataRow->addWidget(m_metadata, 1);
    metadataRow->addWidget(help);
    grid->addLayout(metadataRow, 5, 0, 1, 3);
    grid->addWidget(m_addPath, 6, 0, 1, 3);
    grid->addWidget(m_addLink, 7, 0, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // Takes the spare height, so that the rows stay together at the top of a tall tab.
    layout->addStretch(1);
}

// This page cannot refuse: the dialog closes after the call, whatever the fields hold. Blanks at
// both ends of the folder and the extensions are dropped, those inside are kept.
void CFolderScanPage::Apply(CAppSettings& settings) const {
    settings.ImpFolderPath = m_folder->text().trimmed().toStdString();
    settings.ImpFolderRecursePath = m_recurse->isChecked() ? 1 : 0;
    // Writes 0 or 1 only, so a stored mode of 2, which the page shows as all files, becomes 0 on
    // OK.
    settings.ImpFolderFileMode = m_matching->isChecked() ? 1 : 0;
    settings.ImpFolderExtension = m_extensions->text().trimmed().toStdString();
    settings.ImpFolderReadMetatags = m_metadata->isChecked() ? 1 : 0;
    settings.ImpFolderAddPath = m_addPath->isChecked() ? 1 : 0;
    settings.ImpFolderAddLink = m_addLink->isChecked() ? 1 : 0;
}
