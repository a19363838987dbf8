#include "webquery/AddByCodeSheet.h"

#include <QApplication>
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
#include "webquery/QueryDescriptions.h"
#include "webquery/SiteAccess.h"
#include "webquery/SiteKeyDialog.h"
#include "webquery/WebQuery.h"

namespace {

constexpr int kWorkers = 3;          // lookups at once; the others wait, shown as waiting
constexpr int kCoverSide = 32;
constexpr int kFlashMilliseconds = 250;
constexpr std::size_t kMostPhotoBytes = std::size_t{64} << 20;
enum EColumn { kCode, kState, kTitle, kAuthor, kYear, kColumnCount };

QString g_lastSource;  // the site chosen last in this run

using EButtons = CUiPort::EButtons;
using EIcon = CUiPort::EIcon;

}  // namespace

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
      m_addAnyway(new QPushButton(tr("Add a &Second Copy"), this)),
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
    m_list->setColumnWidth(kState, 170);
    m_list->setColumnWidth(kAuthor, 150);
    m_list->setColumnWidth(kYear, 50);
    m_flash->setSingleShot(true);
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
    resize(820, 520);

    connect(m_code, &CCodeBox::codesEntered, this, &CAddByCodeSheet::EnterCodes);
    connect(m_sources, &QComboBox::currentIndexChanged, this, &CAddByCodeSheet::SourceChanged);
    connect(m_siteKey, &QPushButton::clicked, this, &CAddByCodeSheet::EnterSiteKey);
    connect(fromPicture, &QPushButton::clicked, this, &CAddByCodeSheet::ReadPictures);
    connect(m_add, &QPushButton::clicked, this, &CAddByCodeSheet::AddTicked);
    connect(m_retry, &QPushButton::clicked, this, &CAddByCodeSheet::RetrySelected);
    connect(m_addAnyway, &QPushButton::clicked, this, &CAddByCodeSheet::AddAnywaySelected);
    connect(m_remove, &QPushButton::clicked, this, &CAddByCodeSheet::RemoveSelected);
    connect(close, &QPushButton::clicked, this, &CAddByCodeSheet::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CAddByCodeSheet::ShowCounts);
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == kCode && (item->flags() & Qt::ItemIsUserCheckable))
            m_batch.SetTicked(item->data(kCode, Qt::UserRole).toInt(), item->checkState(kCode) == Qt::Checked);
        ShowCounts();
    });
    auto* removeKey = new QShortcut(QKeySequence::Delete, m_list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &CAddByCodeSheet::RemoveSelected);

    // The codes a batch left unfinished (a crash, a Close) come back first.
    for (const auto& [code, secondCopy] : CCodeBatch::ReadKeptText(ReadKeptCodes(m_context.configFolder)))
        m_batch.EnterCode(code, secondCopy);
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);
    FillSources();
    m_code->setFocus();
}

CAddByCodeSheet::~CAddByCodeSheet() {
    m_lookups.reset();  // the workers end before the sheet they wake goes
}

void CAddByCodeSheet::FillSources() {
    CQueryDescriptions descriptions;
    std::string text;
    ReadWholeFile(CWebQuery::DescriptionPath(m_context.configFolder), text);
    descriptions.Parse(text);
    const QSignalBlocker quiet(m_sources);
    for (const std::string& section : descriptions.Sites()) {
        const SSiteDescription site = SSiteDescription::Read(descriptions, section);
        if (!site.urlcode.empty() && !site.desc.empty())
            m_sources->addItem(Q(site.desc), Q(site.section));
    }
    const int last = m_sources->findData(g_lastSource);
    m_sources->setCurrentIndex(last >= 0 ? last : 0);
    if (m_sources->count() == 0)
        m_context.ui.Message(60113, {}, EButtons::Ok, EIcon::Information);
    // The descriptions are kept for SourceChanged.
    m_sources->setProperty("descriptions", QString::fromStdString(text));
    SourceChanged();
}

void CAddByCodeSheet::SourceChanged() {
    m_lookups.reset();  // lookups under way at the other site are abandoned and asked again
    for (const SCodeRow& row : m_batch.Rows())
        if (row.state == ECodeState::LookingUp)
            m_batch.Retry(row.id);
    m_site = SSiteDescription();
    if (m_sources->currentIndex() >= 0) {
        CQueryDescriptions descriptions;
        descriptions.Parse(m_sources->property("descriptions").toString().toStdString());
        g_lastSource = m_sources->currentData().toString();
        m_site = SSiteDescription::Read(descriptions, g_lastSource.toStdString());
    }
    m_siteKey->setEnabled(!m_site.apikey.empty());
    if (!m_site.urlcode.empty() && !SiteAccessProblem(m_site, m_context.settings)) {
        m_lookups = std::make_unique<CCodeLookupQueue>(m_site, m_context.settings, m_context.today, kWorkers,
                                                       m_context.settings.ImpWebCopyPic != 0);
        m_lookups->OnDone([this] { QMetaObject::invokeMethod(this, [this] { CollectLookups(); }, Qt::QueuedConnection); });
    }
    for (const SCodeRow& row : m_batch.Rows()) ShowRow(row);
    StartLookups();
}

void CAddByCodeSheet::StartLookups() {
    while (m_lookups && m_lookups->Pending() < kWorkers) {
        const std::optional<int> id = m_batch.StartNext();
        if (!id)
            break;
        const SCodeRow& row = *m_batch.Row(*id);
        m_lookups->Push(row.id, row.code);
        ShowRow(row);
    }
    ShowCounts();
}

void CAddByCodeSheet::CollectLookups() {
    if (!m_lookups)
        return;
    bool notFound = false;
    for (CCodeLookupQueue::SDone& done : m_lookups->TakeDone()) {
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

void CAddByCodeSheet::EnterCodes(const QString& text) {
    bool heldBack = false;
    for (const int id : m_batch.Enter(text.toStdString())) {
        const SCodeRow& row = *m_batch.Row(id);
        ShowRow(row);
        heldBack = heldBack || row.state == ECodeState::Invalid || row.state == ECodeState::Duplicate;
    }
    if (heldBack)
        Alert();
    KeepList();
    StartLookups();
    if (m_list->topLevelItemCount() > 0)
        m_list->scrollToItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

void CAddByCodeSheet::ShowRow(const SCodeRow& row) {
    QTreeWidgetItem*& item = m_items[row.id];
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
    item->setToolTip(kState, row.state == ECodeState::Failed ? Q(row.reason) : QString());
    if (row.state == ECodeState::Found) {
        item->setText(kTitle, Q(row.item.fields[kFieldTitle]));
        item->setText(kAuthor, Q(row.item.fields[kFieldAuthor]));
        item->setText(kYear, row.item.year > 0 ? QString::number(row.item.year) : QString());
        if (!row.pictureBytes.empty()) {
            const QImage cover = LoadPictureBytes(QByteArray(row.pictureBytes.data(), static_cast<qsizetype>(row.pictureBytes.size())),
                                                  kCoverSide * 4);
            if (!cover.isNull())
                item->setIcon(kTitle, QPixmap::fromImage(cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
        }
    }
}

void CAddByCodeSheet::ShowCounts() {
    const int rows = static_cast<int>(m_batch.Rows().size());
    QString text = tr("%n code(s): ", nullptr, rows) +
                   tr("%1 found, %2 not found, %3 being looked up, %4 failed, %5 held back, %6 to add")
                       .arg(m_batch.Count(ECodeState::Found))
                       .arg(m_batch.Count(ECodeState::NotFound))
                       .arg(m_batch.Count(ECodeState::Waiting) + m_batch.Count(ECodeState::LookingUp))
                       .arg(m_batch.Count(ECodeState::Failed))
                       .arg(m_batch.Count(ECodeState::Invalid) + m_batch.Count(ECodeState::Duplicate))
                       .arg(m_batch.ToAdd().size());
    if (!m_site.urlcode.empty())
        if (const auto refusal = SiteAccessProblem(m_site, m_context.settings))
            text += QStringLiteral("\n") + Q(refusal->Text());
    m_counts->setText(text);
    m_counts->setWordWrap(true);
    bool failed = false, duplicate = false, any = false;
    for (const int id : SelectedIds()) {
        const SCodeRow* row = m_batch.Row(id);
        any = any || row;
        failed = failed || (row && row->state == ECodeState::Failed);
        duplicate = duplicate || (row && row->state == ECodeState::Duplicate);
    }
    m_retry->setEnabled(failed);
    m_addAnyway->setEnabled(duplicate);
    m_remove->setEnabled(any);
    m_add->setEnabled(!m_batch.ToAdd().empty());
}

void CAddByCodeSheet::KeepList() {
    if (KeepCodes(m_context.configFolder, m_batch) || m_keepFailed)
        return;
    m_keepFailed = true;
    m_context.ui.Message(60114, {KeptCodesPath(m_context.configFolder)}, EButtons::Ok, EIcon::Warning);
}

// A beep and a short flash of the code box: someone scanning a pile notices without looking.
void CAddByCodeSheet::Alert() {
    QApplication::beep();
    QPalette flash = m_code->palette();
    flash.setColor(QPalette::Base, flash.color(QPalette::Highlight));
    flash.setColor(QPalette::Text, flash.color(QPalette::HighlightedText));
    m_code->setPalette(flash);
    m_code->setProperty("flashing", true);
    m_flash->start(kFlashMilliseconds);
}

std::vector<int> CAddByCodeSheet::SelectedIds() const {
    std::vector<int> ids;
    for (const QTreeWidgetItem* item : m_list->selectedItems()) ids.push_back(item->data(kCode, Qt::UserRole).toInt());
    return ids;
}

void CAddByCodeSheet::AddTicked() {
    const std::vector<int> added =
        AddCodeRows(m_batch, m_context.grid, m_site, m_context.settings, m_context.today, m_context.ui);
    for (const int id : added) delete m_items[id];
    for (const int id : added) m_items.erase(id);
    m_batch.Added(added);
    KeepList();
    if (!added.empty() && m_context.itemsAdded)
        m_context.itemsAdded();
    ShowCounts();
    if (m_batch.Rows().empty())
        accept();
}

void CAddByCodeSheet::RetrySelected() {
    for (const int id : SelectedIds())
        if (m_batch.Retry(id))
            ShowRow(*m_batch.Row(id));
    StartLookups();
}

void CAddByCodeSheet::AddAnywaySelected() {
    for (const int id : SelectedIds())
        if (m_batch.AddAnyway(id))
            ShowRow(*m_batch.Row(id));
    KeepList();
    StartLookups();
}

void CAddByCodeSheet::RemoveSelected() {
    const std::vector<int> ids = SelectedIds();
    if (ids.empty())
        return;
    m_batch.Remove(ids);
    for (const int id : ids) {
        delete m_items[id];
        m_items.erase(id);
    }
    KeepList();
    StartLookups();
}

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
        for (const std::string& code : codes) joined += code + "\n";
        EnterCodes(Q(joined));
    }
    m_code->setFocus();
}

void CAddByCodeSheet::EnterSiteKey() {
    if (const std::optional<std::string> key = AskSiteKey(this, m_site)) {
        SetSiteKey(m_context.settings, m_site.section, *key);
        SourceChanged();
    }
    m_code->setFocus();
}

void CAddByCodeSheet::reject() {
    // Codes waiting for a site that cannot be asked yet are only kept, not being looked up.
    if (m_batch.Busy() && m_lookups &&
        m_context.ui.Message(60110, {}, EButtons::YesNo, EIcon::Question) != CUiPort::EAnswer::Yes)
        return;
    QDialog::reject();
}
