// invenario-cli export-html: a catalogue's items as a web page (or one page per item) made
// through an HTML or XML template.
#include <cstdio>

#include "CliSupport.h"
#include "base/AppRuntime.h"
#include "base/ShippedFiles.h"
#include "filters/HtmlExport.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"

namespace {

// The options after the two paths, over the user's settings; false for an unknown one.
bool ReadHtmlOptions(const std::vector<std::string>& arguments, std::size_t from, std::string& templatePath,
                     SHtmlExportOptions& options) {
    // Starts behind the two paths. templatePath and options arrive filled from the settings and
    // change only where an option names them, the last mention winning.
    for (std::size_t i = from; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--template" && i + 1 < arguments.size())
            templatePath = arguments[++i];
        else if (a == "--copy-pictures" || a == "--no-copy-pictures")
            options.copyPictures = a == "--copy-pictures";
        else if (a == "--copy-icons" || a == "--no-copy-icons")
            options.copyIcons = a == "--copy-icons";
        else if (a == "--title-names" || a == "--no-title-names")
            options.titleNames = a == "--title-names";
        else
            return false;
    }
    return true;
}

}  // namespace

// The template is loaded and checked before the catalogue, so a bad template ends the command
// without the catalogue being read. Output is created only once both are at hand.
int RunExportHtml(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2 || arguments[0].rfind("--", 0) == 0 || arguments[1].rfind("--", 0) == 0)
        return kExitUsage;
    SEnvironment env;
    // The template from the settings serves unless --template replaces it in ReadHtmlOptions.
    std::string templatePath = env.app.Settings().ExpHtmlTemplate;
    SHtmlExportOptions options = SHtmlExportOptions::FromSettings(env.app.Settings());
    if (!ReadHtmlOptions(arguments, 2, templatePath, options))
        return kExitUsage;
    // The template is an input as much as the catalogue is: an output path that names either one
    // is refused. This has to wait until the options are read, as only then is the template's path
    // final.
    if (OutputIsAnInput(arguments[1], {arguments[0], templatePath}))
        return kExitFailure;
    // Has to run before LoadHtmlTemplate, since the template path may name a file that is put in
    // place here.
    InstallShippedFiles(env.app.Runtime().configFolderDefault);  // the default template and icons
    CConsoleUi ui;
    const SLoadedTemplate loaded = LoadHtmlTemplate(templatePath);
    if (loaded.problem != SLoadedTemplate::EProblem::None) {
        ShowTemplateProblem(ui, loaded, templatePath);
        // Only an unreadable template carries a system error worth adding; the other problems are
        // told by ShowTemplateProblem alone.
        if (loaded.problem == SLoadedTemplate::EProblem::Unreadable)
            std::fprintf(stderr, "invenario-cli: %s\n", FileErrorMessage(loaded.error).c_str());
        return kExitFailure;
    }
    const std::optional<SExportSource> source = LoadForExport(env, arguments[0], ui);
    if (!source)
        return kExitFailure;
    const CReportGrid& grid = *source->grid;
    const std::string& output = arguments[1];
    std::string error;
    // The order of the condition matters: with a loop template the output is a single page, so
    // CreateFolders must not run and make a folder of that name.
    if (!loaded.parts.IsLoop() && !CreateFolders(output, &error)) {  // FILE mode: OUT is the folder of the pages
        std::fprintf(stderr, "invenario-cli: cannot create the folder %s: %s\n", output.c_str(), error.c_str());
        return kExitFailure;
    }
    const SHtmlExportOutcome outcome = ExportHtml(grid, grid.ViewRows(), loaded, output, options,
                                                  env.app.Runtime().iconNames, env.platform.Today());
    // The exit status rests on the outcome as ShowExportFailures judges it, so the command can
    // fail even though the export ran to its end.
    return ShowExportFailures(ui, outcome, output) ? 0 : kExitFailure;
}
