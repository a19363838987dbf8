#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "cddb/CdDrive.h"
#include "cddb/CddbAcquisition.h"

class CUiPort;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// "Audio-CD Acquisition": the user inserts CDs one after the other and each one's TOC is
// memorized (at most 50). With auto-acquire on, the selected drive is watched (its status asked
// every two seconds while the dialog is open and the box is checked) and a disc put in is
// acquired at once. Without a
// drive, or for a disc in another machine, a TOC can be typed as CDDB tools print it.
class CCddbAcquisitionDialog : public QDialog {
    Q_OBJECT

public:
    CCddbAcquisitionDialog(std::vector<SCdDrive> drives, bool autoEject, CUiPort& ui, QWidget* parent);
    const std::vector<SCddbDisc>& Discs() const { return m_acquisition.Discs(); }

private:
    void AcquireFromDrive();
    void AcquireTocText();
    bool Acquire(const CddbToc& toc);  // true when the disc was memorized
    void WatchDrive();
    void Refresh();
    std::string SelectedDevice() const;

    std::vector<SCdDrive> m_drives;
    CUiPort& m_ui;
    CCddbAcquisition m_acquisition;
    QLabel* m_status;
    QComboBox* m_driveCombo = nullptr;
    QCheckBox *m_autoEject, *m_autoAcquire;
    QLineEdit* m_tocEdit;
    QListWidget* m_discList;
    QPushButton* m_ok;
    QTimer* m_watch;
    bool m_discWasIn = false;
};
