#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/DateTime.h"
#include "webquery/CodeBatch.h"
#include "webquery/SiteDescription.h"

struct CAppSettings;
class CCodeBox;
class CCodeLookupQueue;
class CReportGrid;
class CUiPort;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// What the sheet works on: the catalogue's grid, the user's settings (a site's key is kept
// there), the configuration folder (its site descriptions and the file that keeps the codes),
// and what to call when items were added (the view shows them at once).
struct SAddByCodeContext {
    CReportGrid& grid;
    CAppSettings& settings;
    CUiPort& ui;
    std::string configFolder;
    CDateTime today;
    std::function<void()> itemsAdded;
};

// "Add by Code": a box that keeps the focus, where each Enter (a person's or a barcode
// scanner's) adds the code to the list at once; the codes are looked up in the background at
// the chosen site, a few at a time, each row showing what became of it. "Add" adds the ticked
// rows in one step. The list is kept in the configuration folder until its codes are added or
// removed, so that a crash loses none. Barcodes can be read from photos too.
class CAddByCodeSheet : public QDialog {
    Q_OBJECT

public:
    CAddByCodeSheet(SAddByCodeContext context, QWidget* parent);
    ~CAddByCodeSheet() override;

    // Codes typed, scanned or pasted: checked and listed at once, looked up in the background.
    void EnterCodes(const QString& text);

public slots:
    void reject() override;  // asks first while codes are being looked up

private:
    void FillSources();
    void SourceChanged();
    void StartLookups();
    void CollectLookups();
    void ShowRow(const SCodeRow& row);
    void ShowCounts();
    void KeepList();
    void Alert();
    std::vector<int> SelectedIds() const;
    void AddTicked();
    void RetrySelected();
    void AddAnywaySelected();
    void RemoveSelected();
    void ReadPictures();
    void EnterSiteKey();
    void Refocus();  // back to the code box: the next code scanned must land there

    SAddByCodeContext m_context;
    CCodeBatch m_batch;
    SSiteDescription m_site;
    std::vector<SSiteDescription> m_sites;  // those of the source box, in its order
    QString m_note;                         // what the last Add did, under the counts
    std::unique_ptr<CCodeLookupQueue> m_lookups;
    std::unordered_map<int, QTreeWidgetItem*> m_items;
    CCodeBox* m_code;
    QComboBox* m_sources;
    QPushButton* m_siteKey;
    QTreeWidget* m_list;
    QLabel* m_counts;
    QPushButton *m_add, *m_retry, *m_addAnyway, *m_remove;
    QTimer* m_flash;
    bool m_keepFailed = false;  // the kept list could not be written: told once
};
