// Measures what a recovery copy costs the window: a generated catalogue copied as the keeper
// copies it (a slice of items at a time on this thread, the writing on a worker), against a
// save of the same document. The figures that matter are the longest slice (how long the window
// waits at most) and the time on this thread in all.
//   recovery_bench [ITEMS] [ROUNDS]   (default 100000, 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchTiming.h"
#include "CatalogueGenerator.h"
#include "base/UiPort.h"
#include "catalog/CatalogueCopyJob.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/RecoveryKeeper.h"
#include "settings/AppSettings.h"

int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "invenario-recovery-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string catalogue = (folder / "catalogue.invx").string();
    GenerateCatalogue(catalogue, items);
    CAppSettings settings;
    settings.PathPictures = folder.string() + "/";
    CSilentUiPort ui;
    CInvenarioDoc doc(settings, "EUR", "bench");
    LoadCatalogue(doc, catalogue, ui, CDateTime(2026, 12, 13));
    const SWriterInfo writer{"bench", "/bench/"};

    std::vector<double> saves, copies, onThread, longest;
    std::size_t slices = 0;
    for (int round = 0; round < rounds; ++round) {
        auto t = BenchClock::now();
        SaveCatalogue(doc, catalogue, ui, writer);
        saves.push_back(MsSince(t));

        t = BenchClock::now();
        double busy = 0, worst = 0;
        slices = 0;
        CCatalogueCopyJob job(doc, (folder / "copy.invx").string(), writer, EFileAccess::OwnerOnly);
        busy += MsSince(t);  // the head and tail are built on this thread too
        worst = busy;
        for (;;) {
            const auto slice = BenchClock::now();
            const CCatalogueCopyJob::EState state = job.Step(CRecoveryKeeper::kSlice);
            const double ms = MsSince(slice);
            busy += ms;
            worst = std::max(worst, ms);
            ++slices;
            if (state != CCatalogueCopyJob::EState::Running)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the window's own events
        }
        copies.push_back(MsSince(t));
        onThread.push_back(busy);
        longest.push_back(worst);
    }
    const double save = Median(saves), copy = Median(copies);
    std::printf("%d items: save %.1f ms; recovery copy %.1f ms (%.2f x the save) in %zu slices, "
                "%.1f ms of it on the window's thread, longest slice %.2f ms; next copy no sooner than %.1f s\n",
                items, save, copy, copy / save, slices, Median(onThread), Median(longest),
                std::max(120.0, copy * CRecoveryKeeper::kSlowFactor / 1000.0));
    std::filesystem::remove_all(folder);
    return 0;
}
