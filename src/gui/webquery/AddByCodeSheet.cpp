/*
 * Runs the dialog in which entered codes become catalogue items. Codes from the box, from photos
 * or from the kept file go into m_batch, which holds the state of the rows. StartLookups hands
 * waiting rows to the worker queue m_lookups, CollectLookups takes the answers back on the sheet's
 * thread, and ShowRow copies a row's state into its tree item. While m_lookups is null nothing is
 * asked and the rows stay waiting. A handler that changes rows redraws them with ShowRow and ends
 * with StartLookups, which also refreshes the counts and buttons.
 */
#include "webquery/AddByCodeSheet.h"

#include <QApplication>
#include <deque>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "desktop/QtText.h"
#include "files/FileIo.h"
#include "filters/AddByCode.h"
#include "grid/ReportGrid.h"
#include "pictures/BarcodePicture.h"
#include "pictures/PictureDecoder.h"
#include "settings/AppSettings.h"
#include "text/TextHelpers.h"
#include "webquery/CodeBox.h"
#include "webquery/CodeLookupQueue.h"
#include "webquery/CodeSites.h"
#include "webquery/QueryDescriptions.h"
#include "webquery/SiteAccess.h"
#include "webquery/SiteKeyDialog.h"
#include "webquery/WebQuery.h"

namespace {

constexpr int kWorkers = 3;          // lookups at once; the others wait, shown as waiting
constexpr int kCoverSide = 32;
// How long the code box keeps its alert colours before m_flash puts the normal ones back.
constexpr int kFlashMilliseconds = 250;
// 64 MiB, or 67,108,864 bytes: the limit given to ReadWholeFile for each photo, since the whole
// file is held in memory.
constexpr std::size_t kMostPhotoBytes = std::size_t{64} << 20;
// These are column indexes, so their order must match the labels given to setHeaderLabels. The
// kCode column also carries the row's id (in Qt::UserRole) and its tick box.
enum EColumn { kCode, kState, kTitle, kAuthor, kYear, kColumnCount };

// What sites found in this run, by site and code: a list opened again, or a code entered again
// after its item was undone, is not asked again. Bounded; the oldest half goes when it is full.
struct SFoundCache {
    static constexpr std::size_t kMost = 4000;
    // The map and the queue hold the same keys; order lists them oldest first, which the map
    // cannot tell.
    std::unordered_map<std::string, SCodeLookup> found;
    std::deque<std::string> order;

    // The site's section is part of the key because two sites may answer the same code
    // differently; the newline keeps the two parts apart.
    static std::string Key(const SSiteDescription& site, const SProductCode& code) { return site.section + '\n' + code.ean13; }
    // A key already present keeps its first answer and its age, so order never holds a key twice.
    void Keep(const std::string& key, const SCodeLookup& lookup) {
        if (found.count(key))
            return;
        // With 4000 keys held, the 2000 oldest leave both containers and the new one makes 2001.
        // The map entries go first, because the keys to erase are read from order.
        if (order.size() >= kMost) {
            for (std::size_t i = 0; i < kMost / 2; ++i) found.erase(order[i]);
            order.erase(order.begin(), order.begin() + kMost / 2);
        }
        found.emplace(key, lookup);
        order.push_back(key);
    }
};
// Outlives the sheet, so a sheet opened later in the same run finds earlier answers. It has no
// lock: StartLookups and CollectLookups, which use it, both run on the sheet's thread.
SFoundCache g_found;

using EButtons = CUiPort::EButtons;
using EIcon = CUiPort::EIcon;

}  // namespace

// The context is moved into m_context, so later initialisers must read m_context and not the
// parameter. m_batch does so for the catalogue's codes, which works because m_context is declared
// before it in the class.
CAddByCodeSheet::CAddByCodeSheet(SAddByCodeContext context, QWidget* parent)
    : QDialog(parent),
      m_context(std::move(context)),
      m_batch(CataloguedCodes(m_context.grid.Document())),
      m_code(new CCodeBox(this)),
      m_sources(new QComboBox(this)),
      m_siteKey(new QPushButton(tr("Site &Key..."), this)),
      m_list(new QTreeWidget(this)),
      m_counts(new QLabel(this)),
      m_add(new QPushButton(tr("&Add"), this)),
      m_retry(new QPushButton(tr("&Retry"), this)),
      m_addAnyway(new QPushButton(tr("Add Another Cop&y"), this)),
      m_remove(new QPushButton(tr("Re&move"), this)),
      m_flash(new QTimer(this)) {
    setObjectName(QStringLiteral("AddByCodeSheet"));
    setWindowTitle(tr("Add by Code"));
    m_code->setObjectName(QStringLiteral("CodeBox"));
    m_code->setPlaceholderText(tr("Type or scan an ISBN, EAN or UPC, then Enter"));
    m_sources->setObjectName(QStringLiteral("CodeSource"));
    m_siteKey->setObjectName(QStringLiteral("SiteKey"));
    m_list->setObjectName(QStringLiteral("CodeList"));
    m_counts->setObjectName(QStringLiteral("CodeCounts"));
    m_add->setObjectName(QStringLiteral("AddCodes"));
    m_retry->setObjectName(QStringLiteral("RetryCodes"));
    m_addAnyway->setObjectName(QStringLiteral("SecondCopy"));
    m_remove->setObjectName(QStringLiteral("RemoveCodes"));
    auto* fromPicture = new QPushButton(tr("From &Picture..."), this);
    fromPicture->setObjectName(QStringLiteral("FromPicture"));
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("CloseCodes"));
    // Enter belongs to the code box: no button is pressed by it.
    for (QPushButton* button : {m_siteKey, m_add, m_retry, m_addAnyway, m_remove, fromPicture, close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({tr("Code"), tr("State"), tr("Title"), tr("Author"), tr("Year")});
    m_list->setIconSize(QSize(kCoverSide, kCoverSide));
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(kTitle, QHeaderView::Stretch);
    m_list->setColumnWidth(kCode, 150);
    m_list->setColumnWidth(kState, 230);
    m_list->setColumnWidth(kAuthor, 150);
    m_list->setColumnWidth(kYear, 50);
    m_flash->setSingleShot(true);
    // An empty QPalette drops the colours Alert set, so the box takes its inherited ones again.
    // Nothing has to be remembered from before the flash.
    connect(m_flash, &QTimer::timeout, this, [this] {
        m_code->setPalette(QPalette());
        m_code->setProperty("flashing", false);
    });

    auto* sourceLabel = new QLabel(tr("&Source:"), this);
    sourceLabel->setBuddy(m_sources);
    auto* codeLabel = new QLabel(tr("C&ode:"), this);
    codeLabel->setBuddy(m_code);
    auto* top = new QHBoxLayout;
    top->addWidget(sourceLabel);
    top->addWidget(m_sources, 1);
    top->addWidget(m_siteKey);
    auto* entry = new QHBoxLayout;
    entry->addWidget(codeLabel);
    entry->addWidget(m_code, 1);
    entry->addWidget(fromPicture);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* button : {m_retry, m_addAnyway, m_remove}) rowButtons->addWidget(button);
    rowButtons->addStretch(1);
    rowButtons->addWidget(m_add);
    rowButtons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_counts);
    layout->addLayout(rowButtons);
    resize(900, 540);
    // Tab goes from the box through the list to the buttons of its rows, then to Add.
    const QList<QWidget*> tabOrder = {m_code, fromPicture, m_list, m_retry, m_addAnyway, m_remove, m_add, close, m_sources, m_siteKey};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_code, &CCodeBox::codesEntered, this, &CAddByCodeSheet::EnterCodes);
    // This signal also fires when code changes the index, which is why FillSources blocks it while
    // filling the box.
    connect(m_sources, &QComboBox::currentIndexChanged, this, &CAddByCodeSheet::SourceChanged);
    // Unlike currentIndexChanged, activated comes only from the user's own choice, even of the
    // same entry, so filling the box in code does not move the focus.
    connect(m_sources, &QComboBox::activated, this, &CAddByCodeSheet::Refocus);
    connect(m_siteKey, &QPushButton::clicked, this, &CAddByCodeSheet::EnterSiteKey);
    connect(fromPicture, &QPushButton::clicked, this, &CAddByCodeSheet::ReadPictures);
    connect(m_add, &QPushButton::clicked, this, &CAddByCodeSheet::AddTicked);
    connect(m_retry, &QPushButton::clicked, this, &CAddByCodeSheet::RetrySelected);
    connect(m_addAnyway, &QPushButton::clicked, this, &CAddByCodeSheet::AddAnywaySelected);
    connect(m_remove, &QPushButton::clicked, this, &CAddByCodeSheet::RemoveSelected);
    connect(close, &QPushButton::clicked, this, &CAddByCodeSheet::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CAddByCodeSheet::ShowCounts);
    // ShowRow blocks the list's signals while it writes, so a change arriving here is the user's
    // own. The flag test keeps rows without a tick box from being ticked in the batch.
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == kCode && (item->flags() & Qt::ItemIsUserCheckable))
            m_batch.SetTicked(item->data(kCode, Qt::UserRole).toInt(), item->checkState(kCode) == Qt::Checked);
        ShowCounts();
    });
    // WidgetShortcut limits Delete to the time the list itself has the focus; in the code box the
    // key still deletes text.
    auto* removeKey = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &CAddByCodeSheet::RemoveSelected);

    // The codes a batch left unfinished (a crash, a Close) come back first.
    for (const auto& [code, secondCopy] : CCodeBatch::ReadKeptText(ReadKeptCodes(m_context.configFolder)))
        m_batch.EnterCode(code, secondCopy);
    // The restored rows get their tree items before FillSources, whose call to SourceChanged then
    // starts looking them up. They came from the kept file, so it is not written again here.
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);
    FillSources();
    m_code->setFocus();
}

CAddByCodeSheet::~CAddByCodeSheet() {
    m_lookups.reset();  // the workers end before the sheet they wake goes
}

// Fills the source box from the site descriptions and selects the site named in the settings,
// compared without regard to case. If that name is not among them the first site is taken; with no
// sites the index is -1 and a message says so.
void CAddByCodeSheet::FillSources() {
    CQueryDescriptions descriptions;
    std::string text;
    ReadWholeFile(CWebQuery::DescriptionPath(m_context.configFolder), text);
    descriptions.Parse(text);
    m_sites = CodeLookupSites(descriptions);
    // The first addItem makes its entry current. Unblocked, that would run SourceChanged and
    // overwrite the remembered site in the settings before the loop has looked for it.
    const QSignalBlocker quiet(m_sources);
    int chosen = 0;
    for (const SSiteDescription& site : m_sites) {
        if (EqualsNoCase(site.section, m_context.settings.ImpWebCodeSite))
            chosen = m_sources->count();
        m_sources->addItem(Q(site.desc), Q(site.section));
    }
    m_sources->setCurrentIndex(m_sites.empty() ? -1 : chosen);
    if (m_sites.empty())
        m_context.ui.Message(60113, {}, EButtons::Ok, EIcon::Information);
    // Called by hand because the signal is still blocked; it must run even when the index did not
    // change, to set m_site and create the queue.
    SourceChanged();
}

// Makes the chosen site the one in use. The old queue goes before m_site changes, so
// CollectLookups cannot store an answer of the former site under the new site's key. It also runs
// for an unchanged site after a key was entered, since whether the site can be asked is decided
// here.
void CAddByCodeSheet::SourceChanged() {
    m_lookups.reset();  // lookups under way at the other site are abandoned
    m_batch.AskAgain();  // and what it did not find is asked of this one
    const int index = m_sources->currentIndex();
    // Index -1, an empty source box, gives an empty description: its empty urlcode then leaves
    // m_lookups null, and its empty section leaves the remembered site in the settings alone.
    m_site = index >= 0 && index < static_cast<int>(m_sites.size()) ? m_sites[static_cast<std::size_t>(index)]
                                                                     : SSiteDescription();
    if (!m_site.section.empty())
        m_context.settings.ImpWebCodeSite = m_site.section;
    m_siteKey->setEnabled(!m_site.apikey.empty());
    if (!m_site.urlcode.empty() && !SiteAccessProblem(m_site, m_context.settings)) {
        m_lookups = std::make_unique<CCodeLookupQueue>(m_site, m_context.settings, m_context.today, kWorkers,
                                                       m_context.settings.ImpWebCopyPic != 0);
        // The queued call moves the collecting to the sheet's thread, where widgets and m_batch
        // may be touched. With the sheet as its context object, Qt drops calls still queued when
        // the sheet is destroyed.
        m_lookups->OnDone([this] { QMetaObject::invokeMethod(this, [this] { CollectLookups(); }, Qt::QueuedConnection); });
    }
    // All rows are redrawn, since the text of a waiting row depends on the site and on whether it
    // can be asked.
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);
    StartLookups();
}

// Tops the queue up to kWorkers pending lookups and leaves the other rows waiting in the batch,
// where they can still be removed or be asked of another site. With 2 pending and 10 waiting, one
// is pushed and the loop ends. It is called after every change that may leave a row waiting or a
// worker free.
void CAddByCodeSheet::StartLookups() {
    while (m_lookups && m_lookups->Pending() < kWorkers) {
        const std::optional<int> id = m_batch.StartNext();
        if (!id)
            break;
        const SCodeRow& row = *m_batch.Row(*id);
        // A remembered answer finishes the row at once and adds nothing to Pending, so a whole
        // list of known codes is settled in one pass of this loop.
        const auto known = g_found.found.find(SFoundCache::Key(m_site, row.code));
        if (known != g_found.found.end())
            m_batch.Finish(row.id, known->second);
        else
            m_lookups->Push(row.id, row.code);
        ShowRow(row);
    }
    // Runs even when nothing was started, so callers rely on StartLookups to refresh the counts
    // and buttons.
    ShowCounts();
}

// Takes the finished lookups into the batch, then fills the places they left. Several answers may
// be taken in one call, and a later queued call may find none; it alerts at most once for each
// call.
void CAddByCodeSheet::CollectLookups() {
    // A queued call can arrive after SourceChanged dropped the queue. If a new queue has replaced
    // it, TakeDone asks that one, so old answers are not mixed in.
    if (!m_lookups)
        return;
    bool notFound = false;
    for (CCodeLookupQueue::SDone& done : m_lookups->TakeDone()) {
        // The row may have been removed while its lookup ran, hence the null test. Only found
        // items are remembered; a code not found or failed is asked again next time. This must
        // come before Finish, which is given the lookup by move.
        if (const SCodeRow* row = m_batch.Row(done.id); row && done.lookup.result == SCodeLookup::EResult::Found)
            g_found.Keep(SFoundCache::Key(m_site, row->code), done.lookup);
        m_batch.Finish(done.id, std::move(done.lookup));
        if (const SCodeRow* row = m_batch.Row(done.id)) {
            ShowRow(*row);
            notFound = notFound || row->state == ECodeState::NotFound;
        }
    }
    if (notFound)
        Alert();
    StartLookups();
}

// Adds every code in the text as a row. Invalid and duplicate ones are listed too, so the user
// sees what was held back, and one alert serves the whole text however many there are.
void CAddByCodeSheet::EnterCodes(const QString& text) {
    bool heldBack = false;
    for (const int id : m_batch.Enter(text.toStdString())) {
        const SCodeRow& row = *m_batch.Row(id);
        ShowRow(row);
        heldBack = heldBack || row.state == ECodeState::Invalid || row.state == ECodeState::Duplicate;
    }
    if (heldBack)
        Alert();
    // Saved before any lookup starts, so the codes are already on disk while the network is in
    // use.
    KeepList();
    StartLookups();
    if (m_list->topLevelItemCount() > 0)
        m_list->scrollToItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

// Creates or updates the tree item of one row; calling it again for the same row is harmless to
// the list, as m_items maps the id to its item. It does not touch the counts, which callers
// refresh through StartLookups.
void CAddByCodeSheet::ShowRow(const SCodeRow& row) {
    // A reference into the map: an id not seen before gets a null entry, and the new item assigned
    // below is stored there directly.
    QTreeWidgetItem*& item = m_items[row.id];
    // Without this, setting the check state would raise itemChanged, which writes the tick back
    // into the batch and recounts for each cell.
    const QSignalBlocker quiet(m_list);
    if (!item) {
        item = new QTreeWidgetItem(m_list);
        item->setData(kCode, Qt::UserRole, row.id);
        item->setText(kCode, Q(row.given));
    }
    const bool tickable = row.state == ECodeState::Found || row.state == ECodeState::NotFound;
    item->setFlags(tickable ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
    if (tickable)
        item->setCheckState(kCode, row.ticked ? Qt::Checked : Qt::Unchecked);
    else
        item->setData(kCode, Qt::CheckStateRole, QVariant());
    QString state = Q(CodeStateText(row));
    // A site that cannot be asked yet says why on the rows that wait for it.
    if (row.state == ECodeState::Waiting && !m_lookups && !m_site.urlcode.empty())
        if (const auto refusal = SiteAccessProblem(m_site, m_context.settings))
            state = tr("waiting: %1").arg(refusal->message == 60099 ? tr("no key entered") : tr("no contact address"));
    item->setText(kState, state);
    item->setToolTip(kState, state);
    if (row.state == ECodeState::Found) {
        item->setText(kTitle, Q(row.item.fields[kFieldTitle]));
        item->setText(kAuthor, Q(row.item.fields[kFieldAuthor]));
        item->setText(kYear, row.item.year > 0 ? QString::number(row.item.year) : QString());
        if (!row.pictureBytes.empty()) {
            // The decoder is given 32 * 4 = 128 as its size, and the result is smoothly scaled to
            // fit 32 by 32 with its proportions kept: 80 by 128 becomes 20 by 32. Bytes that give
            // no image leave the row without an icon.
            const QImage cover = LoadPictureBytes(QByteArray(row.pictureBytes.data(), static_cast<qsizetype>(row.pictureBytes.size())),
                                                  kCoverSide * 4);
            if (!cover.isNull())
                item->setIcon(kTitle, QPixmap::fromImage(cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
        }
    }
}

// Rebuilds the summary from the batch, adds the note of the last Add and the reason the site
// cannot be asked, then sets the buttons by the selected rows. It runs on every selection change,
// so it must bear being called while rows are being deleted.
void CAddByCodeSheet::ShowCounts() {
    const int rows = static_cast<int>(m_batch.Rows().size());
    QString text = tr("%n code(s): ", nullptr, rows) +
                   tr("%1 found, %2 not found, %3 looking up, %4 waiting, %5 failed, %6 invalid, %7 already there; %8 to add")
                       .arg(m_batch.Count(ECodeState::Found))
                       .arg(m_batch.Count(ECodeState::NotFound))
                       .arg(m_batch.Count(ECodeState::LookingUp))
                       .arg(m_batch.Count(ECodeState::Waiting))
                       .arg(m_batch.Count(ECodeState::Failed))
                       .arg(m_batch.Count(ECodeState::Invalid))
                       .arg(m_batch.Count(ECodeState::Duplicate))
                       .arg(m_batch.ToAdd().size());
    if (!m_note.isEmpty())
        text += QStringLiteral("\n") + m_note;
    if (!m_site.urlcode.empty())
        if (const auto refusal = SiteAccessProblem(m_site, m_context.settings))
            text += QStringLiteral("\n") + Q(refusal->Text());
    m_counts->setText(text);
    m_counts->setWordWrap(true);
    bool failed = false, duplicate = false, any = false;
    for (const int id : SelectedIds()) {
        // Null when RemoveSelected has already taken the row from the batch but its tree item is
        // still being deleted; such rows enable no button.
        const SCodeRow* row = m_batch.Row(id);
        any = any || row;
        failed = failed || (row && row->state == ECodeState::Failed);
        duplicate = duplicate || (row && row->state == ECodeState::Duplicate);
    }
    // One fitting row in the selection is enough: RetrySelected and AddAnywaySelected skip rows
    // for which the batch returns false.
    m_retry->setEnabled(failed);
    m_addAnyway->setEnabled(duplicate);
    m_remove->setEnabled(any);
    m_add->setEnabled(!m_batch.ToAdd().empty());
}

void CAddByCodeSheet::KeepList() {
    // KeepCodes stands first so that writing is tried every time, even after a failure;
    // m_keepFailed silences only the repeated message.
    if (KeepCodes(m_context.configFolder, m_batch) || m_keepFailed)
        return;
    m_keepFailed = true;
    m_context.ui.Message(60114, {KeptCodesPath(m_context.configFolder)}, EButtons::Ok, EIcon::Warning);
}

// A beep and a short flash of the code box: someone scanning a pile notices without looking.
void CAddByCodeSheet::Alert() {
    QApplication::beep();
    QPalette flash = m_code->palette();
    // Highlight and HighlightedText are not changed by the flash, so a second alert during the
    // first yields the same colours.
    flash.setColor(QPalette::Base, flash.color(QPalette::Highlight));
    flash.setColor(QPalette::Text, flash.color(QPalette::HighlightedText));
    m_code->setPalette(flash);
    m_code->setProperty("flashing", true);
    // Starting a running timer restarts it, so alerts in quick succession give one longer flash.
    m_flash->start(kFlashMilliseconds);
}

std::vector<int> CAddByCodeSheet::SelectedIds() const {
    std::vector<int> ids;
    for (const QTreeWidgetItem* item : m_list->selectedItems()) ids.push_back(item->data(kCode, Qt::UserRole).toInt());
    return ids;
}

// Adds the ticked rows to the catalogue, then takes them out of the list, the batch and the kept
// file, in that order. The sheet closes itself when no row is left; otherwise it stays open with
// the rest.
void CAddByCodeSheet::AddTicked() {
    // No import summary to close: a scanner's next Enter would close it and lose its code.
    CSilentUiPort quiet;
    const std::vector<int> added = AddCodeRows(m_batch, m_context.grid, m_site, m_context.settings, m_context.today, quiet);
    m_note = tr("%n item(s) added to the catalogue.", nullptr, static_cast<int>(added.size()));
    // Deleting an item also takes it out of the tree; the map entries are then erased so that no
    // pointer to a deleted item stays behind.
    for (const int id : added) delete m_items[id];
    for (const int id : added) m_items.erase(id);
    m_batch.Added(added);
    KeepList();
    // The callback may be unset, and calling an empty std::function throws.
    if (!added.empty() && m_context.itemsAdded)
        m_context.itemsAdded();
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);  // duplicates of rows added say so now
    StartLookups();
    if (m_batch.Rows().empty())
        accept();
    Refocus();
}

void CAddByCodeSheet::RetrySelected() {
    for (const int id : SelectedIds())
        if (m_batch.Retry(id))
            ShowRow(*m_batch.Row(id));
    StartLookups();
    Refocus();
}

void CAddByCodeSheet::AddAnywaySelected() {
    for (const int id : SelectedIds())
        if (m_batch.AddAnyway(id))
            ShowRow(*m_batch.Row(id));
    KeepList();
    StartLookups();
    Refocus();
}

void CAddByCodeSheet::RemoveSelected() {
    // The ids are copied before anything is deleted, because deleting items changes the selection
    // they come from.
    const std::vector<int> ids = SelectedIds();
    if (ids.empty())
        return;
    m_batch.Remove(ids);
    for (const int id : ids) {
        delete m_items[id];
        m_items.erase(id);
    }
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);  // a duplicate whose first copy went waits now
    KeepList();
    StartLookups();
    Refocus();
}

// Reads barcodes from the chosen photos, one file at a time. A file that cannot be read or shows
// no barcode is reported and the loop goes on with the next; cancelling the choice gives no paths
// and only returns the focus.
void CAddByCodeSheet::ReadPictures() {
    const std::vector<std::string> paths = m_context.ui.ChooseFilesToOpen(
        tr("Photos of barcodes").toStdString(), LoadString(771), m_context.settings.PathPictures);
    for (const std::string& path : paths) {
        std::string bytes;
        int error = 0;
        const QString name = QFileInfo(Q(path)).fileName();
        if (!ReadWholeFile(path, bytes, &error, 1, kMostPhotoBytes)) {
            m_context.ui.Message(60116, {path, FileErrorMessage(error)}, EButtons::Ok, EIcon::Warning);
            continue;
        }
        const std::vector<std::string> codes = ReadBarcodes(bytes);
        if (codes.empty()) {
            Alert();
            m_context.ui.Message(60112, {name.toStdString()}, EButtons::Ok, EIcon::Information);
            continue;
        }
        std::string joined;
        // One code on each line, the form of a pasted list, so a photo with several barcodes
        // passes through EnterCodes once, with one save and at most one alert.
        for (const std::string& code : codes) joined += code + "\n";
        EnterCodes(Q(joined));
    }
    Refocus();
}

void CAddByCodeSheet::EnterSiteKey() {
    // Cancel gives nullopt and changes nothing. An empty key is still a value, so it is passed on
    // to SetSiteKey.
    if (const std::optional<std::string> key = AskSiteKey(this, m_site)) {
        SetSiteKey(m_context.settings, m_site.section, *key);
        // The queue was created, or refused, with the old key; this builds it anew and starts the
        // rows that were waiting.
        SourceChanged();
    }
    Refocus();
}

void CAddByCodeSheet::Refocus() {
    m_code->setFocus();
}

// The Close button, Escape and the window's own close all end here. Any answer but Yes keeps the
// sheet open; on Yes the unfinished rows are not removed from the batch or the kept file.
void CAddByCodeSheet::reject() {
    // Codes waiting for a site that cannot be asked yet are only kept, not being looked up.
    if (m_batch.Busy() && m_lookups &&
        m_context.ui.ShowMessage({60110, LoadString(60110), EButtons::YesNo, EIcon::Question, true}) !=
            CUiPort::EAnswer::Yes) {
        Refocus();
        return;
    }
    QDialog::reject();
}
