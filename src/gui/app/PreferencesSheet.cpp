/*
 * Runs the modal preferences sheet and builds its four pages. EditPreferences makes an editor
 * holding a copy of the settings; the page functions then lay out controls whose signal handlers
 * keep references into that copy, so an edit lands there at once. CPageBuilder supplies the common
 * rows and icon buttons, while the combo boxes, colour pickers and filter list are wired by hand.
 * Controls are filled before their signals are connected, so opening the sheet writes nothing.
 * Accepting the dialog calls Apply on the application's settings; any other ending drops the copy.
 */
#include "app/PreferencesSheet.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Colours.h"
#include "app/InvenarioAppCore.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "commands/CommandActions.h"
#include "desktop/QtText.h"
#include "frame/SheetButtons.h"
#include "settings/PreferencesEditor.h"
#include "text/TextHelpers.h"

namespace {

// Packs red into the low byte, green into the next and blue into the third: red 255, green 128,
// blue 0 gives 255 + 128 * 256 = 33023 (0x0080FF). The alpha of the QColor is dropped.
Colour ToColour(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
           static_cast<Colour>(colour.blue()) << 16;
}

// The controls of one page, each bound to a setting of the editor's copy: a change is written
// into the copy at once, and OK hands the copy back.
class CPageBuilder {
public:
    // The form is nested in a vertical layout that belongs to the page, so a page function can put
    // wide widgets or a stretch below the rows through Layout(). The builder is a local of the
    // page function and is gone before the sheet is shown: click handlers may capture the
    // controls, the settings and the port, but not the builder.
    CPageBuilder(QWidget* page, CUiPort& ui) : m_page(page), m_form(new QFormLayout), m_ui(ui) {
        // Each label above its box, which takes the page's width.
        m_form->setRowWrapPolicy(QFormLayout::WrapAllRows);
        m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        auto* layout = new QVBoxLayout(page);
        layout->addLayout(m_form);
        m_layout = layout;
    }
    QVBoxLayout* Layout() { return m_layout; }
    QFormLayout* Form() { return m_form; }

    // Binds an int used as a flag: any non-zero value shows as checked, and a toggle writes
    // exactly 1 or 0, so a stored 5 stays 5 until the box is toggled. The handler holds a
    // reference, so the setting must outlive the page; the same goes for Text and Number.
    QCheckBox* Check(const char* name, const QString& text, int& setting) {
        auto* box = new QCheckBox(text, m_page);
        box->setObjectName(QLatin1String(name));
        box->setChecked(setting != 0);
        QObject::connect(box, &QCheckBox::toggled, m_page, [&setting](bool on) { setting = on ? 1 : 0; });
        m_form->addRow(box);
        return box;
    }
    // A text box; `buttons` makes the buttons beside it, which may act on it.
    using FButtons = std::function<std::vector<QWidget*>(QLineEdit*)>;
    // `buttons` is called once, before this method returns, which is why the callers' lambdas may
    // capture their local builder by reference. The edit is returned so that a caller can adjust
    // it further, as the password rows do.
    QLineEdit* Text(const char* name, const QString& label, std::string& setting,
                    const FButtons& buttons = {}) {
        auto* edit = new QLineEdit(Q(setting), m_page);
        edit->setObjectName(QLatin1String(name));
        // textChanged is also emitted for setText, unlike textEdited, so a path put into the box
        // by a folder or file button reaches the setting in the same way as typed text.
        QObject::connect(edit, &QLineEdit::textChanged, m_page,
                         [&setting](const QString& text) { setting = text.toStdString(); });
        if (!buttons) {
            m_form->addRow(label, edit);
            return edit;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        for (QWidget* button : buttons(edit)) row->addWidget(button);
        m_form->addRow(label, row);
        return edit;
    }
    QSpinBox* Number(const char* name, const QString& label, int& setting, int minimum, int maximum) {
        auto* box = new QSpinBox(m_page);  // digits only, never empty
        box->setObjectName(QLatin1String(name));
        // The range goes in before the value: a new QSpinBox spans 0 to 99, so a port of 8080 set
        // first would be cut to 99.
        box->setRange(minimum, maximum);
        box->setValue(setting);
        // Connected after setValue, so a stored value outside the range is shown at the nearest
        // bound while the copy keeps it until the number is changed.
        QObject::connect(box, &QSpinBox::valueChanged, m_page, [&setting](int value) { setting = value; });
        m_form->addRow(label, box);
        return box;
    }
    // A flat icon button with one of the tooltips of string 171.
    QToolButton* Button(const char* name, const char* icon, int tip, std::function<void()> action) {
        auto* button = new QToolButton(m_page);
        button->setObjectName(QLatin1String(name));
        button->setIcon(CommandIcon(icon));
        button->setAutoRaise(true);
        button->setToolTip(Q(GetField(LoadString(171), tip)));
        // The clicked signal carries a checked flag that the action does not take; Qt drops the
        // surplus argument. With the page as context, the connection ends when the page is
        // destroyed.
        QObject::connect(button, &QToolButton::clicked, m_page, std::move(action));
        return button;
    }
    QToolButton* VariablesButton(const char* name, int message) {
        // The capture binds to the port itself. Using m_ui in the body would capture `this`, and
        // the builder no longer exists when the button is clicked.
        return Button(name, "dialog-information", 1, [&ui = m_ui, message] {
            ui.Message(message, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Information);
        });
    }

private:
    QWidget* m_page;
    QFormLayout* m_form;
    QVBoxLayout* m_layout = nullptr;
    CUiPort& m_ui;
};

// A colour picker: a button showing the colour; the dialog offers the three lend colours.
QPushButton* ColourButton(QWidget* page, const char* name, Colour& setting, const CAppSettings& values) {
    auto* button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    // Reads the setting through its reference at each call, so the same function draws the first
    // swatch and the one after a choice. The click handler keeps its own copy, as this local ends
    // with the function.
    auto paint = [button, &setting] {
        QPixmap swatch(40, 14);
        swatch.fill(ToQColor(setting));
        button->setIcon(QIcon(swatch));
        // Without this the 40 by 14 swatch would be scaled into the style's default icon size.
        button->setIconSize(swatch.size());
    };
    paint();
    QObject::connect(button, &QPushButton::clicked, page, [page, &setting, &values, paint] {
        int slot = 0;
        // Slots 0 to 2 of the dialog's custom colours are refilled at each click from the sheet's
        // copy, so a colour just changed with one picker is offered by the other two before OK is
        // pressed.
        for (const Colour recent : {values.colorElmtReserv, values.colorElmtLend, values.colorElmtLate})
            QColorDialog::setCustomColor(slot++, ToQColor(recent));
        const QColor chosen = QColorDialog::getColor(ToQColor(setting), page);
        // A cancelled colour dialog returns an invalid colour, which leaves both the setting and
        // the swatch as they are.
        if (chosen.isValid()) {
            setting = ToColour(chosen);
            paint();
        }
    });
    return button;
}

// The window's language: the desktop's, or one the program carries, each named in itself. The
// texts are chosen before the first window, so a change waits for the next start, as it says.
void LanguageChoice(CPageBuilder& b, QWidget* page, std::string& setting) {
    auto* box = new QComboBox(page);
    box->setObjectName(QStringLiteral("Language"));
    // The data of an entry is what goes into the setting; here it is empty, which stands for
    // following the desktop.
    box->addItem(QObject::tr("The desktop's language"), QString());
    const std::pair<const char*, const char*> languages[] = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}};
    for (const auto& [code, name] : languages) box->addItem(QString::fromUtf8(name), QLatin1String(code));
    // findData gives -1 for a code that is not listed, and max turns that into entry 0: "fr"
    // selects entry 3, "it" entry 0. As the handler is connected afterwards, an unlisted code
    // stays in the copy until another entry is picked.
    box->setCurrentIndex(std::max(0, box->findData(Q(setting))));
    QObject::connect(box, &QComboBox::currentIndexChanged, page,
                     [box, &setting](int index) { setting = box->itemData(index).toString().toStdString(); });
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(new QLabel(QObject::tr("(applies at the next start)"), page), 1);
    // addRow ties a text label to its field only when the field is a widget. Here it is a layout,
    // so the label is made by hand and given its buddy; otherwise the mnemonic would have nothing
    // to focus.
    auto* label = new QLabel(QObject::tr("&Language:"), page);
    label->setBuddy(box);
    b.Form()->addRow(label, row);
}

QWidget* MainPage(CAppSettings& s, CUiPort& ui, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PrefMain"));
    CPageBuilder b(page, ui);
    LanguageChoice(b, page, s.Language);
    b.Check("ConfirmDeletion", QObject::tr("Confirm before delete item(s)"), s.ConfirmDeletion);
    b.Check("AutoUpdateTypes", QObject::tr("Categories and Lists auto-update"), s.AutoUpdateTypes);
    b.Check("AutoOpenDocs", QObject::tr("Load previously opened documents at startup"), s.AutoOpenDocs);
    b.Check("AutoCalcReference", QObject::tr("Auto-calculate Reference if present"), s.AutoCalcReference);
    b.Check("CopyPropsNewItem", QObject::tr("Copy main selected props on new item"), s.CopyPropsNewItem);
    b.Text("DefaultPrintHeader", QObject::tr("Header format:"), s.DefaultPrintHeader,
           [&b](QLineEdit*) { return std::vector<QWidget*>{b.VariablesButton("PrintVariables", 172)}; });
    b.Text("DefaultPrintFooter", QObject::tr("Footer format:"), s.DefaultPrintFooter);
    // The folder buttons start at the folder in the box and put the chosen one there.
    auto locate = [&b, &ui](const char* name, int prompt) {
        // Two lambdas with different lifetimes: the outer one runs while the row is built, so it
        // may use `b`; the click handler runs later and takes only the port, the edit and the
        // prompt's number. A cancelled choice returns no folder and leaves the box alone.
        return [&b, &ui, name, prompt](QLineEdit* edit) {
            return std::vector<QWidget*>{b.Button(name, "folder-open", 2, [&ui, edit, prompt] {
                if (std::optional<std::string> folder =
                        ui.ChooseFolder(LoadString(prompt), edit->text().toStdString()))
                    edit->setText(Q(CPreferencesEditor::FolderText(*folder)));
            })};
        };
    };
    b.Text("PathConfigFiles", QObject::tr("Folder path for configuration, borrowers files"),
           s.PathConfigFiles, locate("LocateConfigFolder", 301));
    b.Text("PathPictures", QObject::tr("Default Pictures folder path (can be changed at document level)"),
           s.PathPictures, locate("LocatePicturesFolder", 300));
    // Nothing lost: the recovery copies of unsaved work and the versions kept at each save.
    b.Number("RecoveryMinutes", QObject::tr("Minutes between recovery copies of unsaved work (0: none)"),
             s.RecoveryMinutes, 0, 120);
    // The labels of this row and the next two read on as one sentence (keep the last 10, and the
    // last one of each day for 30 days, within 5 times the catalogue's size), so the three rows
    // must stay together and in this order.
    b.Number("VersionsKeep", QObject::tr("Earlier versions kept of each catalogue: the last"), s.VersionsKeep,
             0, 1000);
    b.Number("VersionsDays", QObject::tr("and the last one of each day for this many days"), s.VersionsDays,
             0, 3650);
    b.Number("VersionsSizeFactor", QObject::tr("within this many times the catalogue's size in all"),
             s.VersionsSizeFactor, 1, 1000);
    b.Text("VersionsFolder",
           QObject::tr("Folder of the earlier versions (empty: a hidden folder beside each catalogue)"),
           s.VersionsFolder, locate("LocateVersionsFolder", 60079));
    // Takes up the spare height, so the rows stay together at the top of the page.
    b.Layout()->addStretch(1);
    return page;
}

QWidget* LendingPage(CAppSettings& s, CUiPort& ui, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PrefLending"));
    CPageBuilder b(page, ui);
    b.Number("LendDaysDelay", QObject::tr("Lent items should be returned at Day +"), s.LendDaysDelay, 0,
             9999);
    b.Number("LendMaxItems", QObject::tr("# Max of items per borrower"), s.LendMaxItems, 0, 9999);
    b.Check("ReturnIfWeekEnd", QObject::tr("If return date is during &week-end, change to next"),
            s.ReturnIfWeekEnd);
    auto* day = new QComboBox(page);
    day->setObjectName(QStringLiteral("ReturnDayOfWeek"));
    // The position of an entry is the stored value, 0 for Monday to 6 for Sunday, so the list must
    // be neither reordered nor sorted. The clamp below keeps the index valid for a setting out of
    // range: 9 shows Sunday, -1 shows Monday.
    day->addItems({QObject::tr("Monday"), QObject::tr("Tuesday"), QObject::tr("Wednesday"),
                   QObject::tr("Thursday"), QObject::tr("Friday"), QObject::tr("Saturday"),
                   QObject::tr("Sunday")});
    day->setCurrentIndex(std::clamp(s.ReturnDayOfWeek, 0, 6));
    QObject::connect(day, &QComboBox::currentIndexChanged, page,
                     [&s](int index) { s.ReturnDayOfWeek = index; });
    // The label is empty because the day completes the week-end check box above; the two rows
    // belong together.
    b.Form()->addRow(QString(), day);
    b.Check("LendWarnLate", QObject::tr("Display Warning on late returns"), s.LendWarnLate);
    b.Check("DontUseRules", QObject::tr("Do not apply these rules"), s.DontUseRules);
    auto* colours = new QHBoxLayout;
    // Each entry points at the colour its picker changes, and the picker also receives the whole
    // copy, from which its dialog offers all three. `captions` goes by the same index, so the two
    // arrays must be kept in step.
    const std::pair<const char*, Colour*> pickers[] = {{"colorElmtReserv", &s.colorElmtReserv},
                                                       {"colorElmtLend", &s.colorElmtLend},
                                                       {"colorElmtLate", &s.colorElmtLate}};
    const QString captions[] = {QObject::tr("Reserved"), QObject::tr("Lent"), QObject::tr("Late")};
    for (int i = 0; i < 3; ++i) {
        colours->addWidget(new QLabel(captions[i], page));
        colours->addWidget(ColourButton(page, pickers[i].first, *pickers[i].second, s));
    }
    colours->addStretch(1);
    b.Form()->addRow(QObject::tr("Colours:"), colours);
    b.Text("EventLogFile", QObject::tr("Lending log file full path"), s.EventLogFile,
           [&b, &ui](QLineEdit* edit) {
               return std::vector<QWidget*>{
                   b.Button("LocateLogFile", "document-open", 6,
                            [&ui, edit] {
                                if (std::optional<std::string> path = ui.ChooseFileToOpen(
                                        LoadString(556), LoadString(557), edit->text().toStdString()))
                                    edit->setText(Q(*path));
                            }),
                   // Emptied at once, whatever becomes of the sheet.
                   b.Button("EraseLogFile", "edit-clear", 5, [&ui, edit] {
                       // Takes the path as it stands in the box at the click, which may differ
                       // from the one in the application's settings.
                       CPreferencesEditor::EraseLendLog(edit->text().toStdString(), ui);
                   })};
           });
    b.Text("EventLogNewLend", QObject::tr("Lend log syntax for lent items:"), s.EventLogNewLend,
           [&b](QLineEdit*) { return std::vector<QWidget*>{b.VariablesButton("LendLogVariables", 554)}; });
    b.Text("EventLogReturn", QObject::tr("Return log syntax for returned items:"), s.EventLogReturn);
    // Added to the page's layout and not to the form, so the note stands below all the rows,
    // across the full width.
    b.Layout()->addWidget(
        new QLabel(QObject::tr("Lending rules changes will NOT apply to existing documents (see "
                               "document properties)"),
                   page));
    b.Layout()->addStretch(1);
    return page;
}

QWidget* ConnectivityPage(CAppSettings& s, CUiPort& ui, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PrefConnectivity"));
    CPageBuilder b(page, ui);
    b.Text("SenderMail", QObject::tr("Sender's email / address:"), s.SenderMail,
           [&b](QLineEdit*) { return std::vector<QWidget*>{b.VariablesButton("MailVariables", 554)}; });
    b.Check("MailIncludePictures", QObject::tr("Attach item(s) picture with emails"), s.MailIncludePictures);
    b.Check("MailIncludeLinks", QObject::tr("Attach items associated links and files with emails"),
            s.MailIncludeLinks);
    b.Check("OpenEmailForEdit", QObject::tr("Always open emails for edit/review before sending"),
            s.OpenEmailForEdit);
    // The two templates: located with a file dialog, opened for editing with the user's program.
    const std::pair<const char*, std::string*> templates[] = {{"MailRemindFile", &s.MailRemindFile},
                                                              {"MailDefaultFile", &s.MailDefaultFile}};
    // `templates`, `labels` and `buttonNames` share one index: 0 is the reminder for late returns,
    // 1 the default message.
    const QString labels[] = {QObject::tr("\"Late for return\" items email message template file:"),
                              QObject::tr("Default message template for emailing item(s):")};
    const char* buttonNames[][2] = {{"LocateRemindFile", "EditRemindFile"},
                                    {"LocateDefaultFile", "EditDefaultFile"}};
    for (int i = 0; i < 2; ++i) {
        b.Text(templates[i].first, labels[i], *templates[i].second,
               [&b, &ui, &buttonNames, i](QLineEdit* edit) {
                   // The click handlers run after this function has returned, so they copy `i` and
                   // the edit pointer and must not touch the local arrays. Only the outer lambda,
                   // which runs inside Text, reads `buttonNames`.
                   return std::vector<QWidget*>{
                       b.Button(buttonNames[i][0], "document-open", 3,
                                [&ui, edit, i] {
                                    // The first text passed is field i + 1 of string 614: field 1
                                    // for the reminder template, field 2 for the default one.
                                    if (std::optional<std::string> path =
                                            ui.ChooseFileToOpen(GetField(LoadString(614), i + 1),
                                                                LoadString(613), edit->text().toStdString()))
                                        edit->setText(Q(*path));
                                }),
                       b.Button(buttonNames[i][1], "accessories-text-editor", 4,
                                [&ui, edit] { ui.OpenWithDefaultProgram(edit->text().toStdString()); })};
               });
    }
    b.Text("ProxyUrl", QObject::tr("Proxy address:"), s.ProxyUrl);
    b.Number("ProxyPort", QObject::tr("Port:"), s.ProxyPort, 0, 65535);
    b.Text("ProxyUsr", QObject::tr("Proxy user:"), s.ProxyUsr);
    // Password echo masks the display only; textChanged still delivers the typed text, so the copy
    // receives the password itself and not the dots.
    b.Text("ProxyPwd", QObject::tr("Password:"), s.ProxyPwd)->setEchoMode(QLineEdit::Password);
    // Sent to the sites that ask for one (MusicBrainz), which answer nobody without it.
    b.Text("ImpWebContact", QObject::tr("Contact address for web sites (e-mail or web page):"),
           s.ImpWebContact);
    // The network's bounds and the update folder, which messages send the user here to set.
    b.Number("NetConnectTimeout", QObject::tr("Time to connect (seconds):"), s.NetConnectTimeout, 1, 600);
    b.Number("NetStallTimeout", QObject::tr("Time without data (seconds):"), s.NetStallTimeout, 1, 3600);
    // The limits grow with what they bound: up to ten minutes to connect, an hour without data,
    // and a day (86400 seconds) for a whole transfer, which cannot be set below 10 seconds.
    b.Number("NetTransferTimeout", QObject::tr("Longest transfer (seconds):"), s.NetTransferTimeout, 10,
             86400);
    b.Number("NetMaxReplyMB", QObject::tr("Largest reply (MB):"), s.NetMaxReplyMB, 1, 4096);
    b.Text("UpdateAddress", QObject::tr("Update address (folder of the release information):"),
           s.UpdateAddress);
    // Direct sending of mail, and the reminders that go out by themselves.
    b.Text("SmtpServer", QObject::tr("Mail server (SMTP):"), s.SmtpServer);
    b.Number("SmtpPort", QObject::tr("Mail server port:"), s.SmtpPort, 1, 65535);
    auto* security = new QComboBox(page);
    security->setObjectName(QStringLiteral("SmtpSecurity"));
    // Stored by position, 0 to 2. A further choice has to go at the end, or the settings already
    // saved would change their meaning, and the upper bound of the clamp must grow with it.
    security->addItems({QObject::tr("STARTTLS when the server offers it"), QObject::tr("STARTTLS required"),
                        QObject::tr("TLS from the start (SMTPS)")});
    security->setCurrentIndex(std::clamp(s.SmtpSecurity, 0, 2));
    QObject::connect(security, &QComboBox::currentIndexChanged, page,
                     [&s](int index) { s.SmtpSecurity = index; });
    b.Form()->addRow(QObject::tr("Mail server security:"), security);
    b.Text("SmtpUser", QObject::tr("Mail server user:"), s.SmtpUser);
    b.Text("SmtpPwd", QObject::tr("Mail server password:"), s.SmtpPwd)->setEchoMode(QLineEdit::Password);
    b.Check("LateRemindersAuto", QObject::tr("Send late reminders automatically"), s.LateRemindersAuto);
    b.Layout()->addStretch(1);
    return page;
}

QWidget* ImportExportPage(CAppSettings& s, CUiPort& ui, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("PrefImportExport"));
    CPageBuilder b(page, ui);
    b.Check("ImportUpdateTypes", QObject::tr("Automatically update default lists"), s.ImportUpdateTypes);
    b.Check("ImportShowSummary", QObject::tr("Display a summary after completion"), s.ImportShowSummary);
    b.Check("ExportOpenResult", QObject::tr("Open exported file for viewing"), s.ExportOpenResult);
    b.Check("ImportForceCalcREF", QObject::tr("Force auto-reference calculation (if reference set)"),
            s.ImportForceCalcREF);
    b.Check("AlwaysShowFilterProps", QObject::tr("Always show filter properties before imp/export"),
            s.AlwaysShowFilterProps);
    b.Check("AutoImportOnMediaInsertion", QObject::tr("Import Autorun on CD/USB/Media insertion"),
            s.AutoImportOnMediaInsertion);
    auto* filters = new QTreeWidget(page);
    filters->setObjectName(QStringLiteral("FilterList"));
    filters->setRootIsDecorated(false);
    filters->setAllColumnsShowFocus(true);
    QStringList captions;
    const auto columns = CPreferencesEditor::FilterColumns();
    for (const auto& column : columns) captions << Q(column.first);
    filters->setHeaderLabels(captions);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        filters->setColumnWidth(c, columns[static_cast<std::size_t>(c)].second);
    // Each row with the image of its filter's command, as the ribbon shows it.
    filters->setIconSize(QSize(24, 24));
    // Indexed by filter number less one: filter 1 shows "media-optical" and filter 12 the last
    // "system-installer". A number outside 1 to 12 leaves its row without an icon, so a new filter
    // needs its image at the matching place.
    const char* const images[] = {"media-optical",        "drive-optical",        "applications-internet",
                                  "folder-open",          "internet-web-browser", "x-office-spreadsheet",
                                  "text-html",            "x-office-spreadsheet-template", "x-office-spreadsheet",
                                  "system-installer",     "document-save-as",     "system-installer"};
    for (const auto& row : CPreferencesEditor::FilterRows(true, true)) {
        auto* item = new QTreeWidgetItem(filters, {Q(row.description), Q(row.source)});
        // The filter number is kept on the row itself, so opening a filter does not depend on
        // where its row stands in the list.
        item->setData(0, Qt::UserRole, row.filter);
        if (row.filter >= 1 && row.filter <= static_cast<int>(std::size(images)))
            item->setIcon(0, CommandIcon(images[row.filter - 1]));
    }
    // One click selects a row; a double click or Enter opens the filter's own settings, on the
    // sheet's copy (Cancel drops them too), whatever the style's single-click habit.
    const auto open = [&s, &ui](QTreeWidgetItem* item) {
        // The Enter shortcuts pass currentItem(), which is null while no row is current, as in an
        // empty list.
        if (item)
            ui.ShowFilterProperties(item->data(0, Qt::UserRole).toInt(), s, nullptr);
    };
    QObject::connect(filters, &QTreeWidget::itemDoubleClicked, page, [open](QTreeWidgetItem* item) { open(item); });
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The widget context makes the shortcut fire only while the list itself has the focus.
        // There it takes the key before the dialog can treat it as a press of its default button;
        // elsewhere on the sheet Enter keeps its usual effect.
        auto* enter = new QShortcut(QKeySequence(key), filters, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, page, [filters, open] { open(filters->currentItem()); });
    }
    // The list takes the spare height itself, so this page needs no stretch at its end.
    b.Layout()->addWidget(filters, 1);
    return page;
}

}  // namespace

SPreferencesResult EditPreferences(QWidget* parent, CInvenarioAppCore& app, CUiPort& ui) {
    // Must stay declared before the dialog: locals are destroyed in reverse order, so the
    // controls, whose handlers refer into this copy, go before it does.
    CPreferencesEditor editor(app.Settings());
    CAppSettings& values = editor.Values();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PreferencesSheet"));
    dialog.setWindowTitle(LoadQString(170));
    auto* tabs = new QTabWidget(&dialog);
    // Each page scrolls when the screen is lower than the page, so OK and Cancel stay in sight.
    tabs->addTab(ScrollingPage(MainPage(values, ui, tabs)), QObject::tr("Main"));
    tabs->addTab(ScrollingPage(LendingPage(values, ui, tabs)), QObject::tr("Lending"));
    tabs->addTab(ScrollingPage(ConnectivityPage(values, ui, tabs)), QObject::tr("Connectivity"));
    tabs->addTab(ScrollingPage(ImportExportPage(values, ui, tabs)), QObject::tr("Import/Export"));
    // Refers to the application's run-time state, so the page is remembered as soon as the tab
    // changes, even when the sheet is then cancelled.
    int& lastPage = app.Runtime().preferencesPage;
    tabs->setCurrentIndex(std::clamp(lastPage, 0, 3));
    // Connected only after the tabs are in: adding the first tab makes it current and emits
    // currentChanged(0), which would overwrite the remembered page before it was used.
    QObject::connect(tabs, &QTabWidget::currentChanged, &dialog,
                     [&lastPage](int index) { lastPage = index; });
    QDialogButtonBox* buttons = LayOutSheet(dialog, tabs, QSize(640, 560));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    SPreferencesResult result;
    // Blocks until the sheet is closed. Any ending but OK returns the result with both flags
    // false.
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.accepted = true;
    // The only step that carries the edited copy into the application's settings; what it returns
    // tells the caller whether the open views need repainting.
    result.coloursChanged = editor.Apply(app.Settings());
    return result;
}
