/*
 * Lists the stored earlier versions of a catalogue and puts one of them back. Both commands build
 * the same rules from the settings and call ListVersions afresh, so the number that the listing
 * prints, position plus one, is the number that a restore takes. Numbers are positions and not
 * lasting names: a restore makes the replaced file version 1, so the list has to be printed again
 * before another number is chosen.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "CliSupport.h"
#include "catalog/CatalogueVersions.h"

namespace {

SVersionRules RulesFor(SEnvironment& env) {
    return SVersionRules::FromSettings(env.app.Settings(), env.platform.StateFolder());
}

// The text has 19 characters for a four-digit year, as in "2024/01/31 09:05:00", which fits the
// buffer and fills the "Saved" column exactly.
std::string LocalTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace

int RunVersions(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1)
        return kExitUsage;
    SEnvironment env;
    const std::vector<SCatalogueVersion> versions = ListVersions(arguments[0], RulesFor(env));
    // Having no versions is a normal answer, not a failure, so scripts get 0.
    if (versions.empty()) {
        std::printf("No earlier versions of %s\n", arguments[0].c_str());
        return 0;
    }
    std::printf("%3s  %-19s  %12s  %8s  %s\n", "N", "Saved", "Bytes", "Items", "File");
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const SCatalogueVersion& v = versions[i];
        // A negative count means that the number of items is not known.
        const std::string items = v.items < 0 ? std::string("?") : std::to_string(v.items);
        std::printf("%3zu  %-19s  %12llu  %8s  %s\n", i + 1, LocalTimeText(v.saved).c_str(),
                    static_cast<unsigned long long>(v.size), items.c_str(), v.path.c_str());
    }
    return 0;
}

int RunRestore(const std::vector<std::string>& arguments) {
    // The order is fixed: the catalogue, then --version, then the number.
    if (arguments.size() != 3 || arguments[1] != "--version")
        return kExitUsage;
    const std::string& catalogue = arguments[0];
    // Text that does not start with a number gives 0, which the range test below refuses.
    const int number = std::atoi(arguments[2].c_str());
    SEnvironment env;
    const SVersionRules rules = RulesFor(env);
    const std::vector<SCatalogueVersion> versions = ListVersions(catalogue, rules);
    // The lower bound is tested first, so a negative number is never converted to a huge unsigned
    // one.
    if (number < 1 || static_cast<std::size_t>(number) > versions.size()) {
        std::fprintf(stderr, "invenario-cli: %s has no version %s (see: invenario-cli versions %s)\n",
                     catalogue.c_str(), arguments[2].c_str(), catalogue.c_str());
        return kExitFailure;
    }
    std::string error;
    if (!RestoreVersion(catalogue, versions[static_cast<std::size_t>(number) - 1], rules, std::time(nullptr),
                        &error)) {
        std::fprintf(stderr, "invenario-cli: cannot restore %s: %s\n", catalogue.c_str(), error.c_str());
        return kExitFailure;
    }
    // The list was taken before the restore, so this index still means the version that was
    // chosen.
    std::printf("Restored %s from the version saved %s; the file it replaced is now version 1\n", catalogue.c_str(),
                LocalTimeText(versions[static_cast<std::size_t>(number) - 1].saved).c_str());
    return 0;
}
