// Measures the edits that touch every row of a large catalogue, each against a yardstick of the
// same run: deleting 1 % and all rows against regrouping the grid, copying all rows against a
// save, pasting them into an empty catalogue against opening the same items from the file (read
// and shown in the grid, grouped and sorted alike).
//   edit_bench [ITEMS ...]   (default: 100000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/UndoHistory.h"
#include "grid/ItemClipboard.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"

namespace {

using Clock = std::chrono::steady_clock;
const CDateTime kToday(2026, 12, 13);

double Ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct SLoaded {
    CAppSettings settings;
    CSilentUiPort ui;
    std::unique_ptr<CInvenarioDoc> doc;
    std::unique_ptr<CReportGrid> grid;
    double loadMs = 0;
};

// The catalogue loaded and shown as the window shows it (grouped by Type, sorted by Title).
std::unique_ptr<SLoaded> Load(const std::string& path) {
    auto loaded = std::make_unique<SLoaded>();
    loaded->settings.PathPictures = "/tmp/";
    loaded->doc = std::make_unique<CInvenarioDoc>(loaded->settings, "€", "bench");
    // Timed as the window opens a file: read, then shown in the grid (as a paste is shown).
    const auto t = Clock::now();
    LoadCatalogue(*loaded->doc, path, loaded->ui, kToday);
    loaded->grid = std::make_unique<CReportGrid>(*loaded->doc, SRecordContext{CDateTime(2026, 12, 13, 12, 0, 0), 2});
    loaded->grid->SetGroupOrder({kFieldType});
    loaded->grid->SetSortOrder({kFieldTitle});
    loaded->grid->Populate();
    loaded->loadMs = Ms(t);
    return loaded;
}

// Every item row, or every hundredth, selected as clicks would select them.
void SelectItems(CReportGrid& grid, int every) {
    std::vector<SGridRow> rows;
    int n = 0;
    for (const SGridRow& row : grid.Rows())
        if (!row.group && n++ % every == 0)
            rows.push_back(row);
    grid.SetSelection(std::move(rows));
}

double Delete(CReportGrid& grid, CInvenarioDoc& doc, CUiPort& ui) {
    const auto t = Clock::now();
    CUndoScope step(doc, "Delete");  // as the window deletes: one undo step
    grid.DeleteSelection(ui, false);
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {100000};
    std::printf("%8s | %8s %8s %6s %8s %6s | %8s %8s %6s | %8s %8s %6s\n", "items", "regroup", "del 1%", "x", "del all",
                "x", "save", "copy", "x", "load", "paste", "x");
    for (int items : sizes) {
        const std::string path = CachedCatalogue(items);
        std::unique_ptr<SLoaded> a = Load(path);
        auto t = Clock::now();
        a->grid->SetGroupOrder({kFieldType});
        a->grid->Populate();
        const double regroup = Ms(t);
        SelectItems(*a->grid, 100);
        const double deleteSome = Delete(*a->grid, *a->doc, a->ui);

        std::unique_ptr<SLoaded> b = Load(path);
        SelectItems(*b->grid, 1);
        t = Clock::now();
        const std::string copied = CopyItems(*b->grid);
        const double copy = Ms(t);
        const std::string saved = (std::filesystem::temp_directory_path() / "invenario-edit-bench.invx").string();
        t = Clock::now();
        SaveCatalogue(*b->doc, saved, b->ui, {"bench", "bench"});
        const double save = Ms(t);
        std::filesystem::remove(saved);
        const double deleteAll = Delete(*b->grid, *b->doc, b->ui);

        auto empty = std::make_unique<SLoaded>();
        empty->doc = std::make_unique<CInvenarioDoc>(empty->settings, "€", "bench");
        empty->grid = std::make_unique<CReportGrid>(*empty->doc, SRecordContext{CDateTime(2026, 12, 13, 12, 0, 0), 2});
        empty->grid->SetGroupOrder({kFieldType});
        empty->grid->SetSortOrder({kFieldTitle});
        empty->grid->Populate();
        t = Clock::now();
        {
            CUndoScope step(*empty->doc, "Paste");
            PasteItems(*empty->grid, copied, kToday);
        }
        const double paste = Ms(t);
        std::printf("%8d | %8.0f %8.0f %6.2f %8.0f %6.2f | %8.0f %8.0f %6.2f | %8.0f %8.0f %6.2f\n", items, regroup,
                    deleteSome, deleteSome / regroup, deleteAll, deleteAll / regroup, save, copy, copy / save, a->loadMs,
                    paste, paste / a->loadMs);
    }
    return 0;
}
