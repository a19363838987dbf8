// Measures the Text/CSV export and import of a generated catalogue against the catalogue's own
// save and load, and the import's peak memory against the CSV file's size. Each measurement runs
// in a child process of its own so that its peak resident memory is its own.
//   csv_bench [ITEMS]   (default 100000)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CatalogueGenerator.h"
#include "settings/AppSettings.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TextFilter.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace {

using Clock = std::chrono::steady_clock;
// A fixed day, so that runs on different days do the same work.
const CDateTime kToday(2026, 12, 13);

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Crosses the pipe as raw bytes, so it may hold only plain values. startKb is kept apart from the
// peak because the child begins with the memory it inherited from the parent.
struct SResult {
    double seconds = 0;
    long peakKb = 0;
    long startKb = 0;
};

// Runs `work` in a child; the child sends back the seconds it measured and its memory.
template <typename Work>
SResult InChild(Work work) {
    int pipeEnds[2];
    // A failure here ends the program, since the ratios printed at the end need all four results.
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        SResult result;
        result.startKb = CurrentRssKb();
        result.seconds = work();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        result.peakKb = usage.ru_maxrss;
        // A short write is turned into a failed exit; the parent notices it by the size it reads.
        if (write(pipeEnds[1], &result, sizeof result) != sizeof result)
            _exit(1);
        _exit(0);
    }
    // The parent has to give up its write end, or the read would not return if the child died
    // early. With it closed, such a read comes back short and the program stops.
    close(pipeEnds[1]);
    SResult result;
    if (read(pipeEnds[0], &result, sizeof result) != sizeof result)
        std::exit(1);
    close(pipeEnds[0]);
    waitpid(pid, nullptr, 0);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string folder = std::filesystem::temp_directory_path() / "invenario-csv-bench";
    std::filesystem::create_directories(folder);
    const std::string catalogue = folder + "/catalogue.invx", csv = folder + "/items.csv";
    // Written anew on each run into a folder of its own, so unlike the cached catalogues it always
    // follows the current generator.
    GenerateCatalogue(catalogue, items);
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    STextFilterOptions options;
    options.quotes = true;
    options.index = true;
    // One name for each icon number the generator draws, 0 to 97.
    const std::vector<std::string> icons(98, "Icon");
    CSilentUiPort ui;

    // The document is made before the clock starts, so only reading the catalogue is timed. It is
    // gone when the child ends, which is why the save and the export below load again, untimed.
    const SResult load = InChild([&] {
        CInvenarioDoc doc(settings, "EUR", "bench");
        const auto t = Clock::now();
        LoadCatalogue(doc, catalogue, ui, kToday);
        return Since(t);
    });
    const SResult save = InChild([&] {
        CInvenarioDoc doc(settings, "EUR", "bench");
        LoadCatalogue(doc, catalogue, ui, kToday);
        const auto t = Clock::now();
        SaveCatalogue(doc, folder + "/saved.invx", ui, {"bench", "/bench/"});
        return Since(t);
    });
    // This has to run before the import: the CSV file it writes is what the import child reads,
    // and files are all that passes from one child to the next.
    const SResult exportRun = InChild([&] {
        CInvenarioDoc doc(settings, "EUR", "bench");
        LoadCatalogue(doc, catalogue, ui, kToday);
        CReportGrid grid(doc, {kToday, 2});
        grid.Populate();
        // The grid is already filled here. Collecting the rows, formatting them and writing the
        // file are what is timed.
        const auto t = Clock::now();
        const std::vector<SViewRow> rows = grid.ViewRows();
        WriteFileAtomically(csv, [&](const WriteChunk& write) { return WriteTextExport(grid, rows, options, icons, write); });
        return Since(t);
    });
    const SResult importRun = InChild([&] {
        CInvenarioDoc doc(settings, "EUR", "bench");
        CReportGrid grid(doc, {kToday, 2});
        // The clock starts before the file is read, so the import is compared with a catalogue
        // load that also includes its reading.
        const auto t = Clock::now();
        std::string bytes;
        ReadWholeFile(csv, bytes);
        CImportRun run(grid, kToday);
        // The bytes are moved, not copied, so that this call does not add a second copy of the
        // whole file to the peak being measured.
        ImportTextBytes(std::move(bytes), run, options, icons);
        run.Finish(ui, false);
        return Since(t);
    });
    // Both sizes are in units of 1048576 bytes, the memory by dividing kilobytes by 1024. A growth
    // of 30720 KB for a CSV of 10 MB prints as 30.0 MB and 3.00 x.
    const double csvMb = static_cast<double>(std::filesystem::file_size(csv)) / (1 << 20);
    const double importMb = static_cast<double>(importRun.peakKb - importRun.startKb) / 1024;
    std::printf("%d items, CSV %.1f MB\n", items, csvMb);
    std::printf("catalogue load %.3f s, save %.3f s\n", load.seconds, save.seconds);
    std::printf("CSV export %.3f s (%.2f x save), import %.3f s (%.2f x load)\n", exportRun.seconds,
                exportRun.seconds / save.seconds, importRun.seconds, importRun.seconds / load.seconds);
    std::printf("import peak memory %.1f MB above the start (%.2f x the CSV size)\n", importMb, importMb / csvMb);
    // Comes last because the size of the CSV file is still needed above.
    std::filesystem::remove_all(folder);
    return 0;
}
