// Measures a shared catalogue against its file: opening (fetching the rows and reading them as a
// document) against loading the file, and publishing against saving the file. Run inside
// pg_virtualenv (the PG* variables name the throwaway server).
//   pg_virtualenv build/bench/bench/shared_bench [ITEMS] [ROUNDS]   (default 100000, 3)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "CatalogueGenerator.h"
#include "base/UiPort.h"
#include "catalog/CatalogueFile.h"
#include "catalog/InvenarioDoc.h"
#include "settings/AppSettings.h"
#include "storage/PgSession.h"
#include "storage/SharedCatalogue.h"

// Each round loads the cached file, saves that document, publishes it, then fetches it back under
// the same name, so all four timings concern the same items. The medians keep one slow round from
// deciding the result.
int main(int argc, char** argv) {
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    // At least one round must run, because Median indexes into its vector and has nothing to
    // return for an empty one; an argument of 0 or plain text becomes 1.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string catalogue = CachedCatalogue(items);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "invenario-shared-bench";
    std::filesystem::create_directories(folder);
    CAppSettings settings;
    settings.PathPictures = folder.string() + "/";
    CSilentUiPort ui;
    CPgSession session;
    if (!session.Open("")) {
        std::fprintf(stderr, "shared_bench: no server (run it inside pg_virtualenv): %s\n", session.Error().c_str());
        return 1;
    }
    std::vector<double> load, open, save, publish;
    for (int round = 0; round < rounds; ++round) {
        // A new document each round, so a load never adds to the items of the round before.
        CInvenarioDoc doc(settings, "EUR", "bench");
        auto t = BenchClock::now();
        LoadCatalogue(doc, catalogue, ui, CDateTime(2027, 1, 4));
        load.push_back(MsSince(t));
        t = BenchClock::now();
        // Saved under another name in the bench folder, so the cached catalogue that later rounds
        // load stays as generated.
        SaveCatalogue(doc, (folder / "saved.invx").string(), ui, {"bench", "/bench/"});
        save.push_back(MsSince(t));
        // Rounds publish as "bench 0", "bench 1" and so on, so none publishes over an earlier one
        // of this run.
        const std::string name = "bench " + std::to_string(round);
        std::string error;
        t = BenchClock::now();
        if (!PublishCatalogue(session, doc, name, settings.PathPictures, ui, {"bench", "/bench/"}, error)) {
            std::fprintf(stderr, "shared_bench: %s\n", error.c_str());
            return 1;
        }
        publish.push_back(MsSince(t));
        t = BenchClock::now();
        SSharedCopy copy;
        CInvenarioDoc shared(settings, "EUR", "bench");
        // The fetched text is read only if the fetch succeeded, and it is moved out, so copy.text
        // must not be used afterwards.
        if (!FetchCatalogue(session, name, copy, error) || !LoadCatalogueBytes(shared, std::move(copy.text), ui, CDateTime(2027, 1, 4)).ok) {
            std::fprintf(stderr, "shared_bench: %s\n", error.c_str());
            return 1;
        }
        open.push_back(MsSince(t));
    }
    // Above 1 the shared way is slower: 400 ms against 600 ms prints 1.50 x.
    std::printf("%d items: load the file %.0f ms, open the shared catalogue %.0f ms (%.2f x)\n", items, Median(load),
                Median(open), Median(open) / Median(load));
    std::printf("save the file %.0f ms, publish %.0f ms (%.2f x)\n", Median(save), Median(publish),
                Median(publish) / Median(save));
    std::filesystem::remove_all(folder);
    return 0;
}
