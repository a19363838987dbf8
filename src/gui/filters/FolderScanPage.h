#pragma once

#include <QWidget>

struct CAppSettings;
class CUiPort;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Folders Scan" (`CImpExpPage2`): the folder proposed to the scan with its browse button, the
// subfolder, extension, metadata, Custom1 and link options, and the "?" help of the readers.
class CFolderScanPage : public QWidget {
    Q_OBJECT

public:
    CFolderScanPage(const CAppSettings& settings, CUiPort& ui, QWidget* parent);
    void Apply(CAppSettings& settings) const;

private:
    CUiPort& m_ui;
    QLineEdit *m_folder, *m_extensions;
    QCheckBox *m_recurse, *m_metadata, *m_addPath, *m_addLink;
    QRadioButton *m_allFiles, *m_matching;
};
