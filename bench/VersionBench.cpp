// Measures what keeping the earlier version costs a save: the save of a generated catalogue over
// its old file without versions and with them (a hard link where the file system allows one,
// else a copy), in alternating rounds, and the keeping alone.
//   version_bench [ITEMS] [ROUNDS]   (default 100000, 5)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "CatalogueGenerator.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueVersions.h"
#include "catalog/InvenarioDoc.h"
#include "settings/AppSettings.h"

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "invenario-version-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string catalogue = (folder / "catalogue.invx").string();
    GenerateCatalogue(catalogue, items);
    CAppSettings settings;
    settings.PathPictures = folder.string() + "/";
    CSilentUiPort ui;
    CInvenarioDoc doc(settings, "EUR", "bench");
    LoadCatalogue(doc, catalogue, ui, CDateTime(2026, 12, 13));
    SVersionRules rules;
    rules.fallbackFolder = (folder / "state").string() + "/";

    std::vector<double> plain, withVersion, keepOnly;
    for (int round = 0; round < rounds; ++round) {
        auto t = BenchClock::now();
        SaveCatalogue(doc, catalogue, ui, {"bench", "/bench/"});
        plain.push_back(MsSince(t));
        t = BenchClock::now();
        SaveCatalogue(doc, catalogue, ui, {"bench", "/bench/"}, &rules);
        withVersion.push_back(MsSince(t));
        t = BenchClock::now();
        KeepVersion(catalogue, rules, std::time(nullptr));
        keepOnly.push_back(MsSince(t));
    }
    const double save = Median(plain), saveKeeping = Median(withVersion), keep = Median(keepOnly);
    std::printf("%d items, %zu versions kept\n", items, ListVersions(catalogue, rules).size());
    std::printf("save %.1f ms, save keeping a version %.1f ms (%.3f x), keeping alone %.2f ms (%.4f x the save)\n",
                save, saveKeeping, saveKeeping / save, keep, keep / save);
    std::filesystem::remove_all(folder);
    return 0;
}
