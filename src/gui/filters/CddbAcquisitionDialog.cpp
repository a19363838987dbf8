/*
 * Collects the TOCs of several audio CDs, read from a drive or typed as text, into one acquisition
 * object that the caller reads through Discs(). Both ways end in Acquire, which adds the disc and
 * rebuilds the status line, the list and the state of the OK button. A timer polls the selected
 * drive and starts the same path as the Acquire button when a disc appears. The polling relies on
 * m_discWasIn, which is set afresh whenever the drive or the auto-acquire box changes.
 */
#include "filters/CddbAcquisitionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "base/UiPort.h"
#include "desktop/QtText.h"

namespace {
constexpr int kWatchMilliseconds = 2000;
}

CCddbAcquisitionDialog::CCddbAcquisitionDialog(std::vector<SCdDrive> drives, bool autoEject, CUiPort& ui,
                                               QWidget* parent)
    : QDialog(parent), m_drives(std::move(drives)), m_ui(ui) {
    setObjectName(QStringLiteral("CddbAcquisition"));
    setWindowTitle(tr("Audio-CD Acquisition"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("CddbStatus"));
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    auto* driveRow = new QHBoxLayout;
    auto* acquire = new QPushButton(tr("&Acquire"), this);
    acquire->setObjectName(QStringLiteral("AcquireButton"));
    auto* eject = new QPushButton(tr("&Eject CD"), this);
    eject->setObjectName(QStringLiteral("EjectButton"));
    // Without drives m_driveCombo stays null, and the code below and SelectedDevice test for that.
    // Typing a TOC still works, so only the drive buttons are disabled here.
    if (m_drives.empty()) {
        auto* none = new QLabel(LoadQString(60026), this);
        none->setObjectName(QStringLiteral("NoDriveLabel"));
        none->setWordWrap(true);
        layout->addWidget(none);
        acquire->setEnabled(false);
        eject->setEnabled(false);
    } else {
        m_driveCombo = new QComboBox(this);
        m_driveCombo->setObjectName(QStringLiteral("DriveCombo"));
        for (const SCdDrive& drive : m_drives) m_driveCombo->addItem(QString::fromStdString(drive.name));
        driveRow->addWidget(m_driveCombo, 1);
    }
    driveRow->addWidget(acquire);
    driveRow->addWidget(eject);
    layout->addLayout(driveRow);

    auto* tocRow = new QHBoxLayout;
    m_tocEdit = new QLineEdit(this);
    m_tocEdit->setObjectName(QStringLiteral("TocEdit"));
    m_tocEdit->setPlaceholderText(tr("TRACKS OFFSET... LENGTH_IN_SECONDS"));
    auto* tocLabel = new QLabel(tr("&TOC:"), this);
    tocLabel->setBuddy(m_tocEdit);
    auto* addToc = new QPushButton(tr("A&dd TOC"), this);
    addToc->setObjectName(QStringLiteral("AddTocButton"));
    tocRow->addWidget(tocLabel);
    tocRow->addWidget(m_tocEdit, 1);
    tocRow->addWidget(addToc);
    layout->addLayout(tocRow);

    m_discList = new QListWidget(this);
    m_discList->setObjectName(QStringLiteral("DiscList"));
    layout->addWidget(m_discList, 1);
    m_autoEject = new QCheckBox(tr("Auto eject CD after acquisition"), this);
    m_autoEject->setObjectName(QStringLiteral("AutoEjectBox"));
    m_autoEject->setChecked(autoEject);
    m_autoAcquire = new QCheckBox(tr("Automatically import CD when inserted"), this);
    m_autoAcquire->setObjectName(QStringLiteral("AutoAcquireBox"));
    m_autoAcquire->setChecked(true);
    // The box stays checked without a drive, so the watch lambda tests for an empty drive list as
    // well as for the check mark.
    m_autoAcquire->setEnabled(!m_drives.empty());
    layout->addWidget(m_autoEject);
    layout->addWidget(m_autoAcquire);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    connect(acquire, &QPushButton::clicked, this, &CCddbAcquisitionDialog::AcquireFromDrive);
    connect(eject, &QPushButton::clicked, this, [this] { EjectCd(SelectedDevice()); });
    connect(addToc, &QPushButton::clicked, this, &CCddbAcquisitionDialog::AcquireTocText);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, &CCddbAcquisitionDialog::WatchDrive);
    // The selected drive is watched while auto-acquire is on; a disc already in waits for Acquire.
    auto watch = [this] {
        // Stopping first covers all cases: with the box cleared or no drive the timer stays idle,
        // and otherwise it restarts with a full interval for the newly chosen drive.
        m_watch->stop();
        if (m_drives.empty() || !m_autoAcquire->isChecked())
            return;
        // The present state is the baseline for WatchDrive. If it were left from the previous
        // drive, switching from an empty drive to a loaded one would look like an insertion.
        m_discWasIn = HasDisc(SelectedDevice());
        m_watch->start(kWatchMilliseconds);
    };
    connect(m_autoAcquire, &QCheckBox::toggled, this, watch);
    if (m_driveCombo)
        connect(m_driveCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, watch);
    // Neither signal has fired yet, so this call starts the watching for the initial selection.
    watch();
    // Return adds the typed TOC: Add TOC is the default button; OK is pressed on purpose only.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    addToc->setDefault(true);
    setMinimumWidth(520);
    // Fills the status line and disables OK while nothing has been acquired.
    Refresh();
}

std::string CCddbAcquisitionDialog::SelectedDevice() const {
    // A combo box without a selection reports index -1, which is raised to 0, the first drive. The
    // combo exists only when m_drives is not empty, so that entry is present. Without drives the
    // result is an empty string.
    return m_driveCombo ? m_drives[static_cast<std::size_t>(std::max(0, m_driveCombo->currentIndex()))].device
                        : std::string();
}

void CCddbAcquisitionDialog::AcquireFromDrive() {
    std::string error;
    const std::optional<CddbToc> toc = ReadDiscToc(SelectedDevice(), error);
    if (!toc) {
        m_ui.ShowMessage({0, error, CUiPort::EButtons::Ok, CUiPort::EIcon::Error});
        return;
    }
    // The disc is ejected only if it was really added. When Acquire returns false, for example
    // because the list is full, it stays in the drive.
    if (Acquire(*toc) && m_autoEject->isChecked())
        EjectCd(SelectedDevice());
}

void CCddbAcquisitionDialog::AcquireTocText() {
    std::string error;
    const std::optional<CddbToc> toc = ParseTocText(m_tocEdit->text().toStdString(), &error);
    // On a parse error the typed text is left in the field, so that the user can correct it; it is
    // cleared only once it has parsed.
    if (!toc) {
        m_ui.ShowMessage({0, error, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning});
        return;
    }
    Acquire(*toc);
    m_tocEdit->clear();
}

bool CCddbAcquisitionDialog::Acquire(const CddbToc& toc) {
    const CCddbAcquisition::EResult result = m_acquisition.Acquire(toc);
    // Full is the one result reported in a message box here. Any result other than Added makes the
    // function return false, after the display has been refreshed.
    if (result == CCddbAcquisition::EResult::Full)
        m_ui.Message(842, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    Refresh();
    return result == CCddbAcquisition::EResult::Added;
}

void CCddbAcquisitionDialog::WatchDrive() {
    const bool discIn = HasDisc(SelectedDevice());
    // Only the change from no disc to disc counts. Polls that see out, in, in, out, in give two
    // arrivals, at the second and the fifth, so a disc left in the drive is not read again at
    // every tick.
    const bool arrived = discIn && !m_discWasIn;
    // Stored before acquiring, because AcquireFromDrive may eject the disc or show an error; this
    // poll's state is then already recorded for the next comparison.
    m_discWasIn = discIn;
    if (arrived && m_autoAcquire->isChecked())
        AcquireFromDrive();
}

void CCddbAcquisitionDialog::Refresh() {
    m_status->setText(QString::fromStdString(m_acquisition.StatusText()));
    // The list is rebuilt from the acquisition each time, so it needs no bookkeeping of its own.
    m_discList->clear();
    for (const SCddbDisc& disc : m_acquisition.Discs()) {
        char id[16];
        // The id is padded to eight hexadecimal digits, so 0x1234 shows as 00001234. Eight digits
        // and the terminator fit the 16 bytes.
        std::snprintf(id, sizeof id, "%08x", disc.discId);
        // The TOC has one entry more than the disc has tracks, and the time shown is taken from
        // that last entry: 13 entries show as 12 tracks. An empty TOC would break both the
        // subtraction and back().
        m_discList->addItem(tr("%1 \u2013 %2 tracks (%3)")
                                .arg(QString::fromLatin1(id))
                                .arg(disc.toc.size() - 1)
                                .arg(QString::fromStdString(ClockText(disc.toc.back().Seconds()))));
    }
    m_ok->setEnabled(!m_acquisition.Discs().empty());
}
