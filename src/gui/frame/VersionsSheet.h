#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "catalog/CatalogueVersions.h"

class QPushButton;
class QTreeWidget;

// File > "Versions...": the earlier versions of the active catalogue, the last kept first, with
// when each was saved, its size and its item count. "Compare" shows what changed since the
// chosen version, "Open as a copy" opens it as a new document and "Restore" puts it back as the
// catalogue; the last two close the sheet when they are done.
class CVersionsSheet : public QDialog {
    Q_OBJECT

public:
    struct SActions {
        std::function<void(const SCatalogueVersion&)> compare;
        std::function<bool(const SCatalogueVersion&)> openCopy;  // true once done
        std::function<bool(const SCatalogueVersion&)> restore;   // true once done
    };
    CVersionsSheet(const QString& catalogue, std::vector<SCatalogueVersion> versions, SActions actions,
                   QWidget* parent);

    // When a version was saved, as the sheet and the messages show it.
    static QString SavedText(const SCatalogueVersion& version);

private:
    const SCatalogueVersion* Chosen() const;

    std::vector<SCatalogueVersion> m_versions;
    SActions m_actions;
    QTreeWidget* m_list;
};
