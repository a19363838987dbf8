// invenario-cli print: the catalogue's grid printed into a PDF file, through the program's own
// printing, without a display.
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>

#include "CliSupport.h"
#include "GridPainter.h"
#include "app/StringTable.h"
#include "grid/ReportGrid.h"

int RunPrint(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    bool documentLayout = false;
    if (!SplitArguments(arguments, {{"--layout-from-document", &documentLayout}}, positional) || positional.size() != 2)
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    const std::unique_ptr<CInvenarioDoc> doc = LoadNewForCommand(env, positional[0], ui);
    if (!doc)
        return kExitFailure;
    const std::unique_ptr<QGuiApplication> gui = StartOffscreenGui();  // drawing, not a display

    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    if (documentLayout)
        grid.AttachLoadedDocument();  // the columns, groups and sort the document was saved with
    else
        grid.ApplyDocumentHeaders();
    grid.Populate();
    QPdfWriter writer(QString::fromStdString(positional[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(doc->Properties().title));
    const int pages = PaintGrid(writer, grid, env.app.Settings(),
                                {LoadString(127), doc->Properties().title, env.platform.Now()});
    if (pages == 0) {
        std::fprintf(stderr, "invenario-cli: %s could not be written\n", Shown(positional[1]).c_str());
        return kExitFailure;
    }
    std::printf("%d page(s), %d items\n", pages, grid.ShownItemCount());
    return 0;
}
