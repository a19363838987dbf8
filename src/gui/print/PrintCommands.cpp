/*
 * Prints the report grid and edits how its pages look, through handlers that AddPrintCommands puts
 * in the command map. The handlers share one printer object, so a choice made in one dialog
 * carries over to the next job or preview. Print is the common path: it builds the job, then
 * paints on the printer directly or, for a PDF file, through the safe writer. Page Setup stores
 * the header and footer formats in the document, while paper and margins go to the printer.
 * ShowPrintSetup works on the same printer without needing a grid.
 */
#include "print/PrintCommands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "GridPainter.h"
#include "SafeFileDevice.h"
#include "app/InvenarioAppCore.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "commands/CommandIds.h"
#include "commands/CommandRouter.h"
#include "desktop/QtText.h"
#include "filters/FilterRegistry.h"
#include "frame/SheetButtons.h"
#include "grid/ReportGrid.h"

namespace C = CommandId;

namespace {

constexpr int kMaxPrintedPage = 99999;  // the print dialog's page boxes go up to here

// A function-local static is built at the first call, so the printer is not created at program
// start before the Qt application object exists. Later calls return the same object with the
// settings it has gathered.
QPrinter& ApplicationPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// A job on the printer, or into the PDF file the printer names. A preview paints on the printer
// (with an engine of its own) whatever file it last printed to: that file is not written then.
void Print(QPrinter& printer, const CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui,
           SPageRange pages = {}) {
    // The clock is read once, so one moment is handed over for the whole printout. An empty
    // `pages` is passed on as the default range.
    const SGridPrintJob job{LoadString(127), grid.Document().Properties().title, app.Platform().Now(), pages};
    // The format alone does not settle it: during a preview the printer can still say PdfFormat
    // while its engine is the preview's. Both must say PDF before the file name counts.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && printer.paintEngine() &&
                        printer.paintEngine()->type() == QPaintEngine::Pdf;
    const std::string file = toFile ? printer.outputFileName().toStdString() : std::string();
    // An empty name covers a real printer, a preview and a PDF printer with no file set; these
    // paint on the printer as it stands.
    if (file.empty()) {
        PaintGrid(printer, grid, app.Settings(), job);
        return;
    }
    // Printed to a PDF file: written whole through the safe writer, never left cut short, and
    // never over the catalogue it prints.
    if (ExportWouldOverwriteInput(file, grid.Document(), ui))
        return;
    std::string error;
    const bool written = WriteThroughDevice(
        file,
        [&](QIODevice& device) {
            // The PDF writer lives inside the callback, so it is finished with the device before
            // WriteThroughDevice goes on. A PaintGrid result of zero is handed back as a failure.
            QPdfWriter writer(&device);
            // A new QPdfWriter has its own defaults. Without these copies the file would ignore
            // the paper, orientation and margins chosen for the printer.
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(printer.resolution());
            writer.setTitle(printer.docName());
            return PaintGrid(writer, grid, app.Settings(), job) > 0;
        },
        error);
    if (!written)
        ui.Message(60046, {file, error}, CUiPort::EButtons::Ok, CUiPort::EIcon::Error);
}

// The ">" button beside a format: its menu puts a variable at the cursor.
QToolButton* VariablesButton(QLineEdit* edit, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral(">"));
    // The button has no action of its own, so a plain click opens the menu at once.
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    // Each pair holds the menu text and the text to insert. In a menu a single & marks the
    // shortcut letter, so "&&d" is displayed as "&d"; the second string is inserted as it stands.
    // The last one is a backslash and an n, two characters, because a line edit holds one line.
    const std::pair<const char*, const char*> variables[] = {
        {QT_TRANSLATE_NOOP("PageSetup", "&&d   Short date format"), "&d"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&D   Long date format"), "&D"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&t   Time"), "&t"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&T   Time (24 hour)"), "&T"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&p   Page Number"), "&p"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&P   Number of Pages"), "&P"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&b   Left Alignment &&b Center Alignment &&b Right Alignment"),
         "&b"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&w   Window Title"), "&w"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&u   Owner"), "&u"},
        {QT_TRANSLATE_NOOP("PageSetup", "&&&&  Ampersand (&&)"), "&&"},
        {QT_TRANSLATE_NOOP("PageSetup", "\\n   New Line"), "\\n"}};
    for (const auto& [text, variable] : variables) {
        // The texts above are merely marked for translation; the lookup happens here and must use
        // the same "PageSetup" context.
        QAction* action = menu->addAction(QCoreApplication::translate("PageSetup", text));
        const QString inserted = QString::fromUtf8(variable);
        // insert() replaces a selection if there is one. With `edit` as the context object, the
        // connection ends when the edit is destroyed.
        QObject::connect(action, &QAction::triggered, edit, [edit, inserted] { edit->insert(inserted); });
    }
    button->setMenu(menu);
    return button;
}

// "Page Setup": the document's header and footer formats, and the printer's paper, orientation
// and margins. Changed formats are kept with the document.
void PageSetup(CReportGrid& grid, CInvenarioAppCore& app, QWidget* parent) {
    CInvenarioDoc& doc = grid.Document();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PageSetupDialog"));
    dialog.setWindowTitle(QObject::tr("Page Setup"));
    auto* content = new QWidget(&dialog);
    auto* form = new QFormLayout(content);
    // An empty format in the document means that it follows the settings, so the default is shown
    // in its place.
    auto* header = new QLineEdit(
        Q(doc.printHeader.empty() ? app.Settings().DefaultPrintHeader : doc.printHeader), content);
    header->setObjectName(QStringLiteral("HeaderFormat"));
    auto* footer = new QLineEdit(
        Q(doc.printFooter.empty() ? app.Settings().DefaultPrintFooter : doc.printFooter), content);
    footer->setObjectName(QStringLiteral("FooterFormat"));
    for (auto [label, edit] :
         {std::pair{QObject::tr("&Header:"), header}, std::pair{QObject::tr("&Footer:"), footer}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(VariablesButton(edit, content));
        form->addRow(label, row);
    }
    auto* paper = new QPushButton(QObject::tr("&Paper, orientation and margins..."), content);
    paper->setObjectName(QStringLiteral("PaperButton"));
    // This dialog works on the shared printer itself. Page settings accepted in it stay there even
    // when the Page Setup sheet is then cancelled.
    QObject::connect(paper, &QPushButton::clicked, &dialog, [&dialog] {
        QPageSetupDialog setup(&ApplicationPrinter(), &dialog);
        setup.exec();
    });
    form->addRow(QString(), paper);
    QDialogButtonBox* buttons = LayOutSheet(dialog, content, QSize(520, 160));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A format left as shown changes nothing (a document without its own keeps following the
    // settings' defaults).
    const QString shownHeader =
        Q(doc.printHeader.empty() ? app.Settings().DefaultPrintHeader : doc.printHeader);
    const QString shownFooter =
        Q(doc.printFooter.empty() ? app.Settings().DefaultPrintFooter : doc.printFooter);
    bool changed = false;
    // Example: the document has no header and the default is "&w". Leaving "&w" in the box stores
    // nothing, so a later change of the default still reaches this document; typing "&w &p" stores
    // that text as its own.
    if (header->text() != shownHeader) {
        doc.printHeader = header->text().toStdString();
        changed = true;
    }
    if (footer->text() != shownFooter) {
        doc.printFooter = footer->text().toStdString();
        changed = true;
    }
    if (changed)
        doc.SetModifiedFlag();
}

}  // namespace

// The handlers keep references to the grid, the core and the port, and the parent pointer, so
// these must outlive the entries in the map.
void AddPrintCommands(CCommandMap& map, CReportGrid& grid, CInvenarioAppCore& app, CUiPort& ui,
                      QWidget* parent) {
    map.Add(C::FilePrint, [&grid, &app, &ui, parent](int) {
        QPrinter& printer = ApplicationPrinter();
        printer.setPrintRange(QPrinter::AllPages);  // each job starts with the whole printout
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);  // "Pages from ... to ..."
        dialog.setMinMax(1, kMaxPrintedPage);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The range stays at its default unless the user chose pages and the first is above 0. An
        // end before the start is raised to it: from 5 to 2 prints page 5 alone.
        SPageRange pages;
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
            pages = {printer.fromPage(), std::max(printer.toPage(), printer.fromPage())};
        Print(printer, grid, app, ui, pages);
    });
    // No range is passed here, so pages picked in an earlier Print dialog do not limit a direct
    // job.
    map.Add(C::FilePrintDirect, [&grid, &app, &ui](int) { Print(ApplicationPrinter(), grid, app, ui); });
    map.Add(C::FilePrintPreview, [&grid, &app, &ui, parent](int) {
        QPrintPreviewDialog preview(&ApplicationPrinter(), parent);
        preview.setObjectName(QStringLiteral("PrintPreview"));
        // The preview emits this signal when it opens and again when its page settings change, so
        // Print can run several times for one preview.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&grid, &app, &ui](QPrinter* printer) { Print(*printer, grid, app, ui); });
        preview.exec();
    });
    map.Add(C::FilePageSetup, [&grid, &app, parent](int) { PageSetup(grid, app, parent); });
}

void ShowPrintSetup(QWidget* parent) {
    QPrintDialog dialog(&ApplicationPrinter(), parent);
    dialog.setObjectName(QStringLiteral("PrintSetup"));
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    // setOptions replaces the whole set of options, so the page range that Print offers is absent
    // here.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It chooses the printer and prints nothing, so its button does not say "Print".
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The zero timer fires once exec() runs its event loop, when the dialog has its buttons.
        // Being tied to the dialog, it does not fire after the dialog is gone.
        for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                ok->setText(QObject::tr("OK"));
    });
    // The result is not needed: on acceptance the dialog has already put the choices into the
    // shared printer.
    dialog.exec();
}
