// invenario-cli export-tc: a catalogue as a collection file of the Tellico program, so that
// nobody is locked in.
#include <cstdio>

#include "CliSupport.h"
#include "filters/TellicoExport.h"

// Loads the catalogue, writes it out as one collection file and returns 0 only when both steps
// succeed; the output name is checked against the input before anything is loaded.
int RunExportTellico(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 && !(arguments.size() == 3 && arguments[2] == "--xml"))
        return kExitUsage;
    const std::string& catalogue = arguments[0];
    const std::string& out = arguments[1];
    if (OutputIsAnInput(out, {catalogue}))
        return kExitFailure;
    SEnvironment env;
    CConsoleUi ui;
    const std::unique_ptr<CInvenarioDoc> doc = LoadNewForCommand(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    STellicoExportResult result;
    std::string error;
    // Two arguments mean that --xml was not given, so the third parameter is true for the default
    // form and false for "--xml".
    if (!WriteTellicoFile(*doc, out, arguments.size() == 2, result, error)) {
        std::fprintf(stderr, "invenario-cli: %s could not be written: %s\n", out.c_str(), error.c_str());
        return kExitFailure;
    }
    std::printf("%d items written to %s (%d pictures, %d loans)\n", result.items, out.c_str(), result.covers, result.loans);
    return 0;
}
