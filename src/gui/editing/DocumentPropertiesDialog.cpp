#include "editing/DocumentPropertiesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandActions.h"
#include "desktop/QtText.h"
#include "text/TextHelpers.h"

namespace {

// The type menu's entries and images, Default to Customize.
const char* const kTypeMenu[] = {
    QT_TRANSLATE_NOOP("CNewDocPage", "Default"),       QT_TRANSLATE_NOOP("CNewDocPage", "Video library"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Audio library"), QT_TRANSLATE_NOOP("CNewDocPage", "Software library"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Book library"),  QT_TRANSLATE_NOOP("CNewDocPage", "Collectibles"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Customize")};
// The type's name on the button, as the catalogue stores it (string 236), in the window's words.
const char* const kTypeNames[] = {
    QT_TRANSLATE_NOOP("CNewDocPage", "Default"), QT_TRANSLATE_NOOP("CNewDocPage", "Video"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Audio"),   QT_TRANSLATE_NOOP("CNewDocPage", "Software"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Book"),    QT_TRANSLATE_NOOP("CNewDocPage", "Collectible"),
    QT_TRANSLATE_NOOP("CNewDocPage", "Custom")};
// Indexed by document type in step with kTypeMenu, so both arrays need an entry for each type from
// 0 to kCustomType.
const int kTypeImages[] = {0, 1, 2, 3, 4, 5, 34};

}  // namespace

CDocumentPropertiesDialog::CDocumentPropertiesDialog(CDocumentPropertiesEditor& editor, int startPage,
                                                     CUiPort& ui, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_ui(ui), m_pages(new QTabWidget(this)) {
    setObjectName(QStringLiteral("DocumentPropertiesSheet"));
    setWindowTitle(Q(editor.Caption()));
    m_pages->addTab(BuildPropertiesPage(), tr("Properties"));
    m_pages->addTab(BuildHeadersPage(), tr("Headers"));
    m_pages->setCurrentIndex(startPage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDocumentPropertiesDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QWidget* CDocumentPropertiesDialog::BuildPropertiesPage() {
    const SDocumentForm& form = m_editor.Form();
    auto* page = new QWidget(this);
    auto* layout = new QFormLayout(page);
    m_owner = new QLineEdit(Q(form.owner), page);
    m_owner->setObjectName(QStringLiteral("OwnerEdit"));
    m_owner->installEventFilter(this);
    m_currency = new QLineEdit(Q(form.currency), page);
    m_currency->setObjectName(QStringLiteral("CurrencyEdit"));
    m_title = new QLineEdit(Q(form.title), page);
    m_title->setObjectName(QStringLiteral("DocumentTitleEdit"));
    m_loadLists = new QCheckBox(tr("LOAD built-in category lists for this document"), page);
    m_loadLists->setChecked(form.loadLists);
    m_loadLists->setVisible(m_editor.NewDocument());
    m_picturesFolder = new QLineEdit(Q(form.picturesFolder), page);
    auto* browse = new QToolButton(page);
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, [this] {
        if (auto folder = m_ui.ChooseFolder(LoadString(300), m_picturesFolder->text().toStdString()))
            m_picturesFolder->setText(Q(*folder));
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_picturesFolder);
    folderRow->addWidget(browse);
    m_referencePattern = new QLineEdit(Q(form.referencePattern), page);
    auto spin = [&](int value, int high) {
        auto* box = new QSpinBox(page);
        box->setRange(0, high);
        box->setValue(value);
        return box;
    };
    m_counter = spin(form.referenceCounter, 999999999);
    m_delay = spin(form.lendDelay, 99999);
    m_delay->setObjectName(QStringLiteral("LendDelaySpin"));
    m_maxItems = spin(form.lendMaxItems, 99999);
    m_weekEnd = new QCheckBox(tr("If return date is during &week-end, change to next"), page);
    m_weekEnd->setChecked(form.lendWeekEnd);
    m_weekDay = new QComboBox(page);
    m_weekDay->addItems({tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                         tr("Saturday"), tr("Sunday")});
    m_weekDay->setCurrentIndex(form.lendWeekDay);
    m_noRules = new QCheckBox(tr("Do &not apply these rules"), page);
    m_noRules->setChecked(form.lendNoRules);

    layout->addRow(tr("This Invenario Inventory is owned by:"), m_owner);
    layout->addRow(tr("Currency"), m_currency);
    layout->addRow(tr("Document Title"), m_title);
    layout->addRow(m_loadLists);
    layout->addRow(tr("Pictures folder"), folderRow);
    layout->addRow(tr("Automatic reference"), m_referencePattern);
    layout->addRow(tr("Initial/current #"), m_counter);
    layout->addRow(tr("Lent items should be returned at Day +"), m_delay);
    layout->addRow(tr("# Max of items per borrower"), m_maxItems);
    auto* weekEnd = new QHBoxLayout;
    weekEnd->addWidget(m_weekEnd);
    weekEnd->addWidget(m_weekDay);
    layout->addRow(weekEnd);
    layout->addRow(m_noRules);
    return page;
}

QWidget* CDocumentPropertiesDialog::BuildHeadersPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    m_typeButton = new QToolButton(page);
    m_typeButton->setObjectName(QStringLiteral("TypeButton"));
    m_typeButton->setIconSize(QSize(24, 24));
    m_typeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_typeButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_typeButton);
    for (int type = 0; type <= SDocumentForm::kCustomType; ++type) {
        QAction* entry = menu->addAction(QCoreApplication::translate("CNewDocPage", kTypeMenu[type]));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, type] { ChooseType(type); });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (int type = 0; type < menu->actions().size(); ++type)
            menu->actions()[type]->setChecked(type == m_editor.Form().type);
    });
    m_typeButton->setMenu(menu);
    layout->addWidget(m_typeButton, 0, 0, 1, 4);
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i) {
        const int field = SDocumentForm::kFirstHeader + i;
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("Header%1").arg(field));
        m_headers[static_cast<std::size_t>(i)] = edit;
        const int row = 1 + i % 11, column = (i / 11) * 2;
        layout->addWidget(new QLabel(Q(CInvenarioDoc::HeaderSet(0)[static_cast<std::size_t>(field)]), page),
                          row, column);
        layout->addWidget(edit, row, column + 1);
    }
    ShowHeaders();
    return page;
}

void CDocumentPropertiesDialog::ShowHeaders() {
    const SDocumentForm& form = m_editor.Form();
    m_typeButton->setIcon(ItemIcon(kTypeImages[std::clamp(form.type, 0, SDocumentForm::kCustomType)]));
    m_typeButton->setText(
        form.type == 0
            ? tr("&Default (click to change)")
            : QCoreApplication::translate("CNewDocPage",
                                          kTypeNames[std::clamp(form.type, 0, SDocumentForm::kCustomType)]));
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        m_headers[static_cast<std::size_t>(i)]->setText(Q(form.headers[static_cast<std::size_t>(i)]));
}

void CDocumentPropertiesDialog::ChooseType(int type) {
    // Customize keeps what the edits hold now.
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        m_editor.Form().headers[static_cast<std::size_t>(i)] =
            m_headers[static_cast<std::size_t>(i)]->text().toStdString();
    m_editor.ChooseType(type);
    ShowHeaders();
}

// Watches the owner field for the loss of focus and lets the event go on to the base class, so the
// field still handles it as usual.
bool CDocumentPropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    // A new document's title follows its owner.
    if (watched == m_owner && event->type() == QEvent::FocusOut && m_editor.NewDocument()) {
        // The typed owner has to be in the form before OwnerLeft runs, and the title is then read
        // back from the form.
        m_editor.Form().owner = m_owner->text().toStdString();
        m_editor.OwnerLeft();
        m_title->setText(Q(m_editor.Form().title));
    }
    return QDialog::eventFilter(watched, event);
}

void CDocumentPropertiesDialog::Collect() {
    SDocumentForm& form = m_editor.Form();
    form.owner = m_owner->text().toStdString();
    form.currency = m_currency->text().toStdString();
    form.title = m_title->text().toStdString();
    form.loadLists = m_loadLists->isChecked();
    form.picturesFolder = m_picturesFolder->text().toStdString();
    form.referencePattern = m_referencePattern->text().toStdString();
    form.referenceCounter = m_counter->value();
    form.lendDelay = m_delay->value();
    form.lendMaxItems = m_maxItems->value();
    form.lendWeekEnd = m_weekEnd->isChecked();
    form.lendWeekDay = m_weekDay->currentIndex();
    form.lendNoRules = m_noRules->isChecked();
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i)
        form.headers[static_cast<std::size_t>(i)] =
            m_headers[static_cast<std::size_t>(i)]->text().toStdString();
}

void CDocumentPropertiesDialog::TryAccept() {
    Collect();
    if (m_editor.Validate(m_ui)) {
        accept();
        return;
    }
    // The empty field that was refused, on its page, ready to be filled.
    using F = CDocumentPropertiesEditor::EField;
    if (const F empty = m_editor.EmptyField(); empty != F::None) {
        m_pages->setCurrentIndex(0);
        (empty == F::Owner      ? m_owner
         : empty == F::Currency ? m_currency
                                : m_title)
            ->setFocus(Qt::OtherFocusReason);
        return;
    }
    const SDocumentForm& form = m_editor.Form();
    for (int i = 0; i < SDocumentForm::kHeaderCount; ++i) {
        if (form.headers[static_cast<std::size_t>(i)].empty()) {
            m_pages->setCurrentIndex(1);
            m_headers[static_cast<std::size_t>(i)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
