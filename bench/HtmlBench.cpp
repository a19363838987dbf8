// Measures the web page export of a generated catalogue through the default template in LOOP
// mode against the catalogue's own save of the same document.
//   html_bench [ITEMS]   (default 100000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CatalogueGenerator.h"
#include "settings/AppSettings.h"
#include "base/ShippedFiles.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "filters/HtmlExport.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace {

using Clock = std::chrono::steady_clock;
// One fixed day serves the load, the grid and the export, so what they are given does not change
// with the day the benchmark is run.
const CDateTime kToday(2026, 12, 13);

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string folder = std::filesystem::temp_directory_path() / "invenario-html-bench";
    std::filesystem::create_directories(folder);
    const std::string catalogue = folder + "/catalogue.invx", page = folder + "/page.htm";
    GenerateCatalogue(catalogue, items);
    // Has to come before LoadHtmlTemplate, which reads inv_report_repeat.html from this same
    // folder.
    InstallShippedFiles(folder);
    CAppSettings settings;
    CSilentUiPort ui;
    CInvenarioDoc doc(settings, "EUR", "bench");
    LoadCatalogue(doc, catalogue, ui, kToday);

    // The save goes to a second file, so the generated catalogue stays as it was loaded; the size
    // of saved.invx is reported further down.
    auto t = Clock::now();
    SaveCatalogue(doc, folder + "/saved.invx", ui, {"bench", "/bench/"});
    const double save = Since(t);

    const SLoadedTemplate loaded = LoadHtmlTemplate(folder + "/inv_report_repeat.html");
    SHtmlExportOptions options;
    // With both copies off, the measured time is that of producing the page, without the copying
    // of picture and icon files.
    options.copyPictures = options.copyIcons = false;
    const std::vector<std::string> icons(98, "Icon");
    CReportGrid grid(doc, {kToday, 2});
    // ExportHtml is handed the grid's ViewRows, so the rows are listed first, and before the clock
    // restarts: listing them is not part of the export time.
    grid.Populate();
    t = Clock::now();
    const SHtmlExportOutcome outcome = ExportHtml(grid, grid.ViewRows(), loaded, page, options, icons, kToday);
    const double exportSeconds = Since(t);
    if (!outcome.pageWritten)
        return 1;

    // Dividing by 1 << 20 (1048576) gives binary megabytes: a page of 52428800 bytes prints as
    // 50.0 MB.
    std::printf("%d items, page %.1f MB, catalogue %.1f MB\n", items,
                static_cast<double>(std::filesystem::file_size(page)) / (1 << 20),
                static_cast<double>(std::filesystem::file_size(folder + "/saved.invx")) / (1 << 20));
    // The factor is export over save: a save of 0.5 s and an export of 1.0 s print 2.00 x.
    std::printf("catalogue save %.3f s, web page export %.3f s (%.2f x save)\n", save, exportSeconds,
                exportSeconds / save);
    std::filesystem::remove_all(folder);
    return 0;
}
