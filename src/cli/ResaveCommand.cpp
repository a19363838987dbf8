// invenario-cli resave: a catalogue loaded and saved again under another name.
#include "CliSupport.h"

int RunResave(const std::vector<std::string>& arguments) {
    const bool force = !arguments.empty() && arguments[0] == "--force";
    if (arguments.size() != (force ? 3u : 2u))
        return kExitUsage;
    const std::string& in = arguments[force ? 1 : 0];
    const std::string& out = arguments[force ? 2 : 1];
    SEnvironment env;
    CConsoleUi ui;
    auto doc = env.NewDocument();
    const SCatalogueResult loaded = LoadForCommand(env, *doc, in, ui);
    // Nothing is written for a file that is no catalogue; one cut short only when asked to.
    if (!loaded.ok || !loaded.isCatalogue || (loaded.endedEarly && !force))
        return kExitFailure;
    return SaveForCommand(env, *doc, out, ui) ? 0 : kExitFailure;
}
