#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "filters/HtmlTemplate.h"
#include "grid/ReportGrid.h"

struct CAppSettings;
class CUiPort;

// The HTML export's options (the settings ExpHtml... and PathIcons).
struct SHtmlExportOptions {
    bool copyPictures = true;  // each exported item's picture beside the output
    bool copyIcons = true;     // every file of the icons folder beside the output
    bool titleNames = true;    // FILE mode: each file named after its item's title
    std::string iconsFolder;
    static SHtmlExportOptions FromSettings(const CAppSettings& settings);
};

// The largest template the export reads: every item copies it in FILE mode.
constexpr std::size_t kMaxTemplateBytes = std::size_t{16} << 20;

// A template file read for the export.
struct SLoadedTemplate {
    enum class EProblem { None, Unreadable, Empty, Binary, TooLarge };
    EProblem problem = EProblem::None;
    int error = 0;         // the read error of Unreadable (errno or a FileIo code)
    std::string path;
    std::string fileName;  // name and extension, without the folder
    CHtmlTemplate parts;
};
SLoadedTemplate LoadHtmlTemplate(const std::string& path);
// Tells the user why a template cannot be used (891 when it cannot be read).
void ShowTemplateProblem(CUiPort& ui, const SLoadedTemplate& loaded, const std::string& path);

// What an export wrote.
struct SHtmlExportOutcome {
    bool pageWritten = true;    // LOOP mode: the output file (833 when not)
    std::string pageError;      // why the output file could not be written
    int failedFiles = 0;        // FILE mode pages and copies that could not be written
    std::string firstFailure;   // the first of those, with its reason
    std::vector<std::string> written;  // every file written, in order
};

// Writes the items among `rows` (a view's rows in view order; group rows are skipped but count
// for the index) through the template: in LOOP mode the file `output`, written whole or not at
// all; in FILE mode one file per item in the folder `output`. Then copies each exported item's
// picture that lies inside the document's pictures folder, and the icons folder's files, into the
// output folder as the options ask. Values are escaped for HTML; text in the system code page is
// written as UTF-8 without a byte order mark. `progress` shows each step when given.
SHtmlExportOutcome ExportHtml(const CReportGrid& grid, const std::vector<SViewRow>& rows,
                              const SLoadedTemplate& loaded, const std::string& output,
                              const SHtmlExportOptions& options, const std::vector<std::string>& iconNames,
                              const CDateTime& today, CUiPort* progress = nullptr);

// Reports an outcome's failures: the page and why (60048), or the count of files not written
// (60049 when none was, 60018 when others were).
// True when everything was written.
bool ShowExportFailures(CUiPort& ui, const SHtmlExportOutcome& outcome, const std::string& output);
