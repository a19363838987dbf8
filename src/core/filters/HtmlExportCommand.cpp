/*
 * Runs the web page export as one user command: start checks, template, choice of output, writing,
 * report. The template is loaded before the user is asked for a place, because its mode decides
 * between a file dialog (LOOP) and a folder dialog (FILE). A step that fails or is cancelled
 * returns false before ExportHtml is called.
 */
#include "filters/HtmlExportCommand.h"

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/HtmlExport.h"

namespace {
constexpr int kHtmlExport = 7;
}

bool ExportHtmlCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui,
                       const std::vector<std::string>& iconNames, const CDateTime& today) {
    CInvenarioDoc& doc = grid.Document();
    if (!StartFilterCommand(doc, kHtmlExport, settings, ui))
        return false;
    if (grid.ShownItemCount() == 0) {
        ui.Message(832, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return false;
    }
    const SLoadedTemplate loaded = LoadHtmlTemplate(settings.ExpHtmlTemplate);
    if (loaded.problem != SLoadedTemplate::EProblem::None) {
        ShowTemplateProblem(ui, loaded, settings.ExpHtmlTemplate);
        return false;
    }
    const bool loop = loaded.parts.IsLoop();
    const std::optional<std::string> output =
        loop ? ui.ChooseFileToSave(LoadString(831), LoadString(890), ".htm", ProposedExportPath(doc, ".htm"))
             : ui.ChooseFolder(LoadString(893), settings.PathConfigFiles);
    // A cancelled dialog leaves no value and is tested first, so *output is read only when a
    // choice was made.
    if (!output || ExportWouldOverwriteInput(*output, doc, ui, {settings.ExpHtmlTemplate}))
        return false;
    ui.SetWaitCursor(true);
    const SHtmlExportOutcome outcome = ExportHtml(grid, grid.ViewRows(), loaded, *output,
                                                  SHtmlExportOptions::FromSettings(settings), iconNames, today, &ui);
    ui.SetWaitCursor(false);
    const bool complete = ShowExportFailures(ui, outcome, *output);
    // Only LOOP mode has one page to open. It opens even when a picture or icon copy failed,
    // though the command then returns false.
    if (loop && outcome.pageWritten && settings.ExportOpenResult)
        ui.OpenWithDefaultProgram(*output);
    return complete;
}
