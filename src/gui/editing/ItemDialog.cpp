/*
 * Edits the fields of one item, or of several at once, on a page laid over the form of a
 * CItemEditSession. The constructor fills the controls from the form and notes what the number,
 * date and length controls show. OK runs Collect, which writes the controls back, and then the
 * session decides whether the dialog may close. The lend button, a change of the lend date and a
 * chosen picture reach the form before OK, because the session's rules and the picture frame work
 * from it; the controls concerned are then refreshed from the form.
 */
#include "editing/ItemDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "desktop/QtText.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandActions.h"
#include "editing/IconButton.h"
#include "editing/StarControl.h"
#include "lending/Borrowers.h"
#include "links/LinkCommands.h"
#include "pictures/BrowsePicDlg.h"
#include "pictures/PictureLoader.h"
#include "pictures/PicturePath.h"
#include "text/TextHelpers.h"

namespace {

// An invalid date has no day to show, so the control gets today instead. What the control holds is
// therefore not proof of what the item holds, and Collect reads it only after a change.
QDate ToQDate(const CDateTime& date) {
    return date.IsValid() ? QDate(date.Year(), date.Month(), date.Day()) : QDate::currentDate();
}

// The control knows a day without a time, so a time of day in the item's date does not survive
// this conversion; another reason to convert changed dates only.
CDateTime FromQDate(const QDate& date) {
    return CDateTime(date.year(), date.month(), date.day());
}

// A control remembers the value it showed at start: OK takes only what the user changed, so a
// value the control cannot show exactly is kept as the item has it.
constexpr const char* kShown = "shownAtStart";

// Compares the control's present value with the one stored under kShown, which must have been
// stored in the same type as `now`. Example: an invalid date is shown as today; if the user leaves
// it, both sides are today, the result is false and the item's date stays invalid.
template <typename Value>
bool Changed(const QWidget* control, const Value& now) {
    return control->property(kShown).value<Value>() != now;
}

// A date the program itself puts in a control (a due date by the rules): it counts as shown, so
// OK takes it from the form, and a user's later edit still counts as one.
void SetShownDate(QDateEdit* edit, const CDateTime& date) {
    // Without the blocker, setting the lend date would fire its dateChanged handler, which runs
    // the session's rules again and rewrites the due date. The value remembered is read back from
    // the control, since the control may have limited it to its range.
    const QSignalBlocker block(edit);
    edit->setDate(ToQDate(date));
    edit->setProperty(kShown, edit->date());
}

}  // namespace

// Builds an editable box in which `current` need not be among the entries: it simply stands in the
// edit line. NoInsert keeps text confirmed with Enter from being added to the list.
QComboBox* CItemDialog::ListBox(const std::vector<std::string>& entries, const std::string& current, const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (const std::string& entry : entries) items << Q(entry);
    items.sort(Qt::CaseInsensitive);  // the boxes sort their entries
    box->addItems(items);
    // Set after the entries, because adding items to an empty box selects the first one, and an
    // item with an empty field would seem to have a value.
    box->setCurrentText(Q(current));
    // Only an editable box has a completer, so setEditable must have run before this.
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return box;
}

// The session, the document and `ui` are kept by reference and must outlive the dialog. The
// borrowers are read here alone, to fill their box, and the links are moved into the dialog.
CItemDialog::CItemDialog(CItemEditSession& session, const CInvenarioDoc& doc, const CBorrowers& borrowers, CLinks links,
                         CUiPort& ui, QWidget* parent)
    : QDialog(parent), m_session(session), m_doc(doc), m_links(std::move(links)), m_ui(ui) {
    setObjectName(QStringLiteral("ItemDialog"));
    setWindowTitle(Q(session.Caption()));
    const SItemForm& form = session.Form();
    const auto& headers = doc.Headers();
    auto label = [&](int field) { return new QLabel(Q(headers[static_cast<std::size_t>(field)]), this); };

    m_icon = new CIconButton(this);
    std::vector<CIconButton::SEntry> icons;
    const std::string names = LoadString(6000);
    // One string holds all the icon names as fields. GetField is given positions from 1 while
    // icons count from 0: icon 0 takes field 1, icon 97 takes field 98.
    for (int i = 0; i < 98; ++i) icons.push_back({ItemIcon(i), Q(GetField(names, i + 1))});
    m_icon->SetEntries(std::move(icons));
    m_icon->SetColumns(10);
    // Must follow SetEntries, which gives the button the list it checks the index against;
    // earlier, any icon would turn into -1.
    m_icon->SetSelected(form.icon);

    m_title = new QLineEdit(Q(form.title), this);
    m_title->setObjectName(QStringLiteral("TitleEdit"));
    // Several items keep their own titles, so the field cannot be edited then, and Collect leaves
    // the form's title alone.
    m_title->setReadOnly(session.Mode() == CItemEditSession::EMode::Multiple);
    m_type = ListBox(doc.List(kListType), form.type, "TypeBox");
    m_brand = ListBox(doc.List(kListBrand), form.brand, "BrandBox");
    m_author = ListBox(doc.List(kListAuthor), form.author, "AuthorBox");
    m_country = ListBox(doc.CountryList(), form.country, "CountryBox");
    m_format1 = ListBox(doc.List(kListFormat1), form.format1, "Format1Box");
    m_format2 = ListBox(doc.List(kListFormat2), form.format2, "Format2Box");
    std::vector<std::string> names2;
    for (const SPerson& person : borrowers.Persons()) names2.push_back(person.Name());
    // An item may be lent to someone who is not in the borrowers' list; the name is added so that
    // the box offers it too.
    if (!form.borrower.empty() && borrowers.Find(form.borrower) < 0)
        names2.push_back(form.borrower);
    m_borrower = ListBox(names2, form.borrower, "BorrowerBox");
    m_coauthor = new QPlainTextEdit(Q(form.coauthor), this);
    m_coauthor->setObjectName(QStringLiteral("CoauthorEdit"));
    m_coauthor->setMaximumHeight(48);
    auto spin = [&](int value, int low, int high, const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        // A year of 12000 widens the range to -9999..12000 and is shown as it is, where a fixed
        // range would show 9999.
        box->setRange(std::min(low, value), std::max(high, value));  // never clips the item's value
        box->setValue(value);
        box->setProperty(kShown, box->value());
        return box;
    };
    m_year = spin(form.year, -9999, 9999, "YearSpin");
    m_chapters = spin(form.chapters, 0, 999999, "ChaptersSpin");
    m_quantity = spin(form.quantity, 0, 99999, "QuantitySpin");
    m_rating = new CIEStarControl(this);
    m_rating->SetValue(form.rating);
    m_rating->setToolTip(Q(LoadString(651)));
    m_length = new QTimeEdit(QTime(form.length.Hour(), form.length.Minute(), form.length.Second()), this);
    m_length->setObjectName(QStringLiteral("LengthEdit"));
    m_length->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_length->setProperty(kShown, m_length->time());
    auto dateEdit = [&](const CDateTime& date, const char* name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        // The range comes before the date, so that a date outside the control's default range is
        // not cut when it is set.
        edit->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));  // every date a record holds
        edit->setDate(ToQDate(date));  // an invalid date shows as today and stays invalid unless set
        edit->setProperty(kShown, edit->date());
        return edit;
    };
    m_date = dateEdit(form.date, "DateEdit");
    m_lendDate = dateEdit(form.lendDate, "LendDateEdit");
    m_dueDate = dateEdit(form.dueDate, "DueDateEdit");
    // The due date follows the lend date by the document's rules.
    connect(m_lendDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        m_session.Form().lendDate = FromQDate(date);
        m_session.LendDateLeft();
        SetShownDate(m_dueDate, m_session.Form().dueDate);
    });
    m_reference = new QLineEdit(Q(form.reference), this);
    m_reference->setObjectName(QStringLiteral("ReferenceEdit"));
    m_value = new QLineEdit(Q(form.valueText), this);
    m_value->setObjectName(QStringLiteral("ValueEdit"));
    m_custom1 = new QLineEdit(Q(form.custom1), this);
    m_custom1->setObjectName(QStringLiteral("Custom1Edit"));
    m_summary = new QPlainTextEdit(Q(form.summary), this);
    m_summary->setObjectName(QStringLiteral("SummaryEdit"));
    // Tab moves on in the multi-line fields too; Ctrl+Tab types a tab there.
    for (QPlainTextEdit* text : {m_coauthor, m_summary}) {
        text->setTabChangesFocus(true);
        text->installEventFilter(this);
    }
    m_lend = new QToolButton(this);
    m_lend->setObjectName(QStringLiteral("LendButton"));
    m_lend->setCheckable(true);
    m_lend->setText(tr("Lend"));
    m_lend->setIcon(CommandIcon("go-next"));
    m_lend->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_lend->setToolTip(Q(GetField(LoadString(652), 1)));
    // Connected to clicked rather than toggled: ShowLendState calls setChecked, which sends
    // toggled, and would otherwise start ToggleLend again.
    connect(m_lend, &QToolButton::clicked, this, [this] { ToggleLend(); });

    m_pictureFrame = new QLabel(this);
    m_pictureFrame->setObjectName(QStringLiteral("PictureFrame"));
    m_pictureFrame->setFixedSize(160, 120);
    m_pictureFrame->setFrameShape(QFrame::Box);
    auto* pictureButton = new QToolButton(this);
    pictureButton->setIcon(CommandIcon("image-x-generic"));
    pictureButton->setToolTip(Q(GetField(LoadString(650), 1)));
    connect(pictureButton, &QToolButton::clicked, this, [this] { ChoosePicture(); });
    // The links buttons: the links of the title, brand and author as they stand in the page.
    auto linkButton = [&](const char* icon, int tip, const char* name, auto clicked) {
        // `tip` is the field of string 650 that holds the tooltip, counted from 1. The picture
        // button above uses field 1, the link buttons 2 to 4.
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(CommandIcon(icon));
        button->setToolTip(Q(GetField(LoadString(650), tip)));
        connect(button, &QToolButton::clicked, this, clicked);
        return button;
    };
    // Several items share no title: their links are those of the brand and author shown.
    auto title = [this] {
        // Read at the moment of the click, so a link goes with the title as typed so far, even if
        // OK was never pressed.
        return m_session.Mode() == CItemEditSession::EMode::Multiple ? std::string() : m_title->text().toStdString();
    };

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(m_icon, row, 0, 2, 1);
    grid->addWidget(label(kFieldTitle), row, 1);
    grid->addWidget(m_title, row, 2, 1, 3);
    grid->addWidget(label(kFieldRating), ++row, 1);
    grid->addWidget(m_rating, row, 2);
    // Moves to the next row before placing anything, so `row` is always the last row in use. The
    // hand-made rows below keep to the same rule.
    auto pair = [&](int field, QWidget* left, int otherField, QWidget* right) {
        ++row;
        grid->addWidget(label(field), row, 1);
        grid->addWidget(left, row, 2);
        if (right) {
            grid->addWidget(label(otherField), row, 3);
            grid->addWidget(right, row, 4);
        }
    };
    pair(kFieldType, m_type, kFieldYear, m_year);
    pair(kFieldBrand, m_brand, kFieldCountry, m_country);
    pair(kFieldAuthor, m_author, kFieldCoauthor, m_coauthor);
    pair(kFieldLength, m_length, kFieldDate, m_date);
    pair(kFieldChapters, m_chapters, kFieldReference, m_reference);
    pair(kFieldFormat1, m_format1, kFieldFormat2, m_format2);
    auto* currency = new QLabel(Q(doc.Properties().currency), this);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(m_value);
    valueRow->addWidget(currency);
    // This row is built by hand because the value sits in a layout of its own with the currency
    // beside it, and `pair` takes widgets only.
    ++row;
    grid->addWidget(label(kFieldValue), row, 1);
    grid->addLayout(valueRow, row, 2);
    grid->addWidget(label(kFieldQuantity), row, 3);
    grid->addWidget(m_quantity, row, 4);
    ++row;
    grid->addWidget(m_lend, row, 0);
    grid->addWidget(label(kFieldLendedTo), row, 1);
    grid->addWidget(m_borrower, row, 2);
    pair(kFieldLendedOn, m_lendDate, kFieldReturnOn, m_dueDate);
    pair(kFieldCustom1, m_custom1, kFieldSummary, m_summary);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(m_pictureFrame);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(pictureButton);
    // `title` is captured by copy: it is local to the constructor, while the click comes long
    // after the constructor has returned.
    pictureButtons->addWidget(linkButton("emblem-symbolic-link", 2, "OpenLinksButton", [this, title] {
        OpenLinksOfKeys(m_links, {title(), m_brand->currentText().toStdString(), m_author->currentText().toStdString()},
                        m_ui);
    }));
    pictureButtons->addWidget(linkButton("internet-web-browser", 3, "AddInternetLinkButton",
                                         [this, title] {
                                             const auto& headers = m_doc.Headers();
                                             AskAndAddInternetLink(
                                                 m_links, {headers[kFieldTitle], title()},
                                                 {{headers[kFieldBrand], m_brand->currentText().toStdString()},
                                                  {headers[kFieldAuthor], m_author->currentText().toStdString()}},
                                                 m_ui);
                                         }));
    pictureButtons->addWidget(linkButton("text-x-generic", 4, "AddFileLinkButton",
                                         [this, title] { ChooseAndAddFileLinks(m_links, title(), m_ui); }));
    pictureColumn->addLayout(pictureButtons);
    pictureColumn->addStretch(1);
    // The picture column runs beside the whole grid. The last pair leaves `row` at 11, so it spans
    // 12 rows, 0 to 11; a row added further down would not be covered.
    grid->addLayout(pictureColumn, 0, 5, row + 1, 1);

    // Tab follows the page as it reads: row by row, left to right.
    const QList<QWidget*> order = {m_icon,      m_title,   m_rating,   m_type,     m_year,     m_brand,
                                   m_country,   m_author,  m_coauthor, m_length,   m_date,     m_chapters,
                                   m_reference, m_format1, m_format2,  m_value,    m_quantity, m_lend,
                                   m_borrower,  m_lendDate, m_dueDate, m_custom1,  m_summary};
    // Qt's own order is that of creation, in which the borrower box, for one, comes before the
    // year. A new control has to be put into the list above, or Tab reaches it out of turn.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CItemDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    m_lend->setChecked(form.lendPressed);
    // New widgets start enabled, so the lend fields of an item that is not lent have to be
    // switched off once here.
    ShowLendState();
    ShowPicture();
    m_title->setFocus();  // a new item and an edited one alike start in the title
}

bool CItemDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* text = qobject_cast<QPlainTextEdit*>(watched);
    if (text && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            // The tab is typed when the key is first offered: the tabbed document area takes
            // Ctrl+Tab for itself before the key press reaches the field. The press is spent.
            event->accept();
            // One keystroke can bring both events. The tab is inserted at the first and the second
            // is only swallowed, so a single tab appears.
            if (event->type() == QEvent::ShortcutOverride)
                text->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes the state from the session, not from the button. The lend dates and the borrower can be
// edited only while the item is lent.
void CItemDialog::ShowLendState() {
    const bool pressed = m_session.Form().lendPressed;
    m_lend->setChecked(pressed);
    for (QWidget* control : std::initializer_list<QWidget*>{m_lendDate, m_dueDate, m_borrower}) control->setEnabled(pressed);
}

// The click has already flipped the button, but the session decides: ShowLendState at the end sets
// the button to the state that the form then has.
void CItemDialog::ToggleLend() {
    m_session.ToggleLend();
    const SItemForm& form = m_session.Form();
    if (!form.lendPressed) {
        // Only the control is cleared here; Collect carries the empty name into the form at OK.
        m_borrower->setCurrentText(QString());
    } else {
        // The lend starts with its due date by the rules.
        SetShownDate(m_lendDate, form.lendDate);
        // Both dates now count as shown, so unless the user edits them Collect leaves the values
        // that the session put in the form.
        SetShownDate(m_dueDate, form.dueDate);
    }
    ShowLendState();
}

void CItemDialog::ShowPicture() {
    const std::string& picture = m_session.Form().picture;
    QPixmap canvas(m_pictureFrame->size());
    QPainter painter(&canvas);
    const QImage image = LoadPicture(Q(PicturePath(m_doc.PicturesFolderPath(), picture)), 1024);
    PaintPictureFrame(painter, canvas.rect(), image, EEmptyFrame::Placeholder);
    // The painter has to let go of the canvas before the label takes it, as a pixmap should not be
    // copied while it is being painted on.
    painter.end();
    m_pictureFrame->setPixmap(canvas);
}

void CItemDialog::ChoosePicture() {
    // The path goes straight into the form, since no control on the page holds it; Collect
    // therefore has nothing to read for the picture.
    m_session.Form().picture =
        CBrowsePicDlg::ChoosePicture(this, m_doc.PicturesFolderPath(), m_session.Form().picture, m_ui);
    ShowPicture();
}

// Writes the page back into the form. Texts, icon and rating are always copied; numbers, dates and
// the length only when they differ from what was shown, so a value that a control cannot show
// exactly is not altered by a mere OK.
void CItemDialog::Collect() {
    SItemForm& form = m_session.Form();
    form.icon = m_icon->Selected();
    if (m_session.Mode() != CItemEditSession::EMode::Multiple)
        form.title = m_title->text().toStdString();
    form.type = m_type->currentText().toStdString();
    form.brand = m_brand->currentText().toStdString();
    form.author = m_author->currentText().toStdString();
    form.coauthor = m_coauthor->toPlainText().toStdString();
    auto readSpin = [](const QSpinBox* box, int& value) {
        if (Changed(box, box->value()))
            value = box->value();
    };
    readSpin(m_year, form.year);
    form.country = m_country->currentText().toStdString();
    form.rating = m_rating->Value();
    if (const QTime length = m_length->time(); Changed(m_length, length)) {
        // The control gives just a time, so the day part is kept from the old length. An invalid
        // length has none and starts from 1899-12-30: entering 01:30:00 there gives 1899-12-30
        // 01:30:00.
        const CDateTime day = form.length.IsValid() ? form.length.DatePart() : CDateTime(1899, 12, 30);
        form.length = CDateTime(day.Year(), day.Month(), day.Day(), length.hour(), length.minute(), length.second());
    }
    auto readDate = [](const QDateEdit* edit, CDateTime& date) {
        if (Changed(edit, edit->date()))
            date = FromQDate(edit->date());
    };
    readDate(m_date, form.date);
    readSpin(m_chapters, form.chapters);
    form.reference = m_reference->text().toStdString();
    form.format1 = m_format1->currentText().toStdString();
    form.format2 = m_format2->currentText().toStdString();
    form.valueText = m_value->text().toStdString();
    readSpin(m_quantity, form.quantity);
    form.borrower = m_borrower->currentText().toStdString();
    readDate(m_lendDate, form.lendDate);
    // A due date set by the rules counts as unchanged and stands as it is in the form; one typed
    // afterwards differs from it and is taken.
    readDate(m_dueDate, form.dueDate);
    form.lendPressed = m_lend->isChecked();
    form.summary = m_summary->toPlainText().toStdString();
    form.custom1 = m_custom1->text().toStdString();
}

// The form must be up to date before the session looks at it. When Accept returns false the dialog
// stays open with the controls untouched, and the next OK collects again.
void CItemDialog::TryAccept() {
    Collect();
    if (m_session.Accept(m_ui))
        accept();
}
