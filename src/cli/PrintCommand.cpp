// invenario-cli print: the catalogue's grid printed into a PDF file, through the program's own
// printing, without a display.
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>

#include "CliSupport.h"
#include "GridPainter.h"
#include "SafeFileDevice.h"
#include "base/StringTable.h"
#include "grid/ReportGrid.h"

// Prints a catalogue's grid into a PDF: the arguments are sorted out, the catalogue is loaded, a
// grid is laid out and filled, and PaintGrid draws it through a Qt PDF writer onto the device of
// the output file. The order is fixed, as Qt's application object must exist before the drawing
// and the grid must be filled before it is painted. A run that paints no page counts as a failed
// write.
int RunPrint(const std::vector<std::string>& arguments) {
    // "--pages A-B" is taken out first; the rest are switches and the two files.
    std::vector<std::string> rest;
    SPageRange pageRange;
    // --pages takes a value, which SplitArguments cannot handle as its switches are plain flags,
    // so the pair is removed here. If it is given twice, the last range counts.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--pages") {
            rest.push_back(arguments[i]);
            continue;
        }
        // A missing value and a range that does not parse both end up as nullopt and get the same
        // message.
        const std::optional<SPageRange> range = i + 1 < arguments.size() ? ParsePageRange(arguments[++i]) : std::nullopt;
        if (!range) {
            std::fprintf(stderr, "invenario-cli: --pages wants a range such as 2-5, 3 or 4-\n");
            return kExitUsage;
        }
        pageRange = *range;
    }
    std::vector<std::string> positional;
    bool documentLayout = false;
    if (!SplitArguments(rest, {{"--layout-from-document", &documentLayout}}, positional) || positional.size() != 2)
        return kExitUsage;
    if (OutputIsAnInput(positional[1], {positional[0]}))
        return kExitFailure;
    SEnvironment env;
    CConsoleUi ui;
    const std::unique_ptr<CInvenarioDoc> doc = LoadNewForCommand(env, positional[0], ui);
    if (!doc)
        return kExitFailure;
    // Kept in a variable so that it lives until the function returns; Qt needs it for fonts while
    // painting.
    const std::unique_ptr<QGuiApplication> gui = StartOffscreenGui();  // drawing, not a display

    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    if (documentLayout)
        grid.AttachLoadedDocument();  // the columns, groups and sort the document was saved with
    else
        grid.ApplyDocumentHeaders();
    // Comes after the layout is chosen, so that the rows are built with those columns, groups and
    // sort.
    grid.Populate();
    int pages = 0;
    std::string error;
    const bool written = WriteThroughDevice(positional[1], [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        // At 300 dots per inch a landscape A4 sheet of 297 by 210 mm is about 3508 by 2480 dots,
        // margins included.
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(doc->Properties().title));
        pages = PaintGrid(writer, grid, env.app.Settings(),
                          {LoadString(127), doc->Properties().title, env.platform.Now(), pageRange});
        // A range beyond the last page paints nothing; the lambda then returns false, and the text
        // set here becomes the reason printed below.
        if (pages == 0)
            error = "the printout has no page in that range";
        return pages > 0;
    }, error);
    if (!written) {
        std::fprintf(stderr, "invenario-cli: cannot write %s: %s\n", positional[1].c_str(), error.c_str());
        return kExitFailure;
    }
    std::printf("%d page(s), %d items\n", pages, grid.ShownItemCount());
    return 0;
}
