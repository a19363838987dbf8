/*
 * Loads and saves catalogues for the commands of the tool and holds the table those commands are
 * listed in. A command makes an SEnvironment first, then gets its document through one of the load
 * functions, which all end in LoadForCommand. That function notes the file's stamp before reading,
 * and SaveForCommand compares the stamp with the disk before writing, so the two work together
 * through a map kept for the whole process. Reasons for a refusal go to stderr or the console user
 * interface, and callers see just a null, an empty optional or false.
 */
#include "CliSupport.h"

#include <QGuiApplication>

#include <algorithm>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueVersions.h"
#include "base/StringTable.h"
#include "storage/SharedAddress.h"
#include "grid/ReportGrid.h"
#include "files/FileIo.h"
#include "files/FileStamp.h"
#include "text/CodePages.h"

// The member order in the class matters: app is constructed from platform and its settings folder,
// so platform must be declared first. The settings start with a default CMyCommandLineInfo, as the
// tool's own arguments are not the window program's switches.
SEnvironment::SEnvironment() {
    CCodePages::SetSystem(platform.SystemCodePage());
    app.ComputeRuntimeValues();
    app.StartSettings(CMyCommandLineInfo());
}

// Takes the currency symbol from the runtime values, which the constructor has had computed by
// then. The caller owns the document.
std::unique_ptr<CInvenarioDoc> SEnvironment::NewDocument() {
    return std::make_unique<CInvenarioDoc>(app.Settings(), app.Runtime().currencySymbol, platform.UserName());
}

// The caller must keep the returned object for as long as it draws, and Qt allows only one
// application object at a time.
std::unique_ptr<QGuiApplication> StartOffscreenGui() {
    // Must happen before the constructor below, which chooses the platform plugin. A variable that
    // is set but empty counts as not set; a value such as "xcb" is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication takes argc by reference and needs it and argv to stay valid
    // for its whole life, which goes on after this function returns. The name is a writable array
    // since argv holds char pointers, and argv ends with a null as in main.
    static int argc = 1;
    static char name[] = "invenario-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Null means the load failed or the file is no catalogue, and LoadForCommand has reported why. A
// file that ended early is accepted here with the items that were read, which is enough for
// commands that only read; LoadOrNewForAdding is stricter.
std::unique_ptr<CInvenarioDoc> LoadNewForCommand(SEnvironment& env, const std::string& path, CConsoleUi& ui) {
    std::unique_ptr<CInvenarioDoc> doc = env.NewDocument();
    const SCatalogueResult loaded = LoadForCommand(env, *doc, path, ui);
    if (!loaded.ok || !loaded.isCatalogue)
        return nullptr;  // a file that is no catalogue has nothing to list, print or count
    return doc;
}

// With the switch --dry-run known, "a.invx --dry-run b.invx" sets its flag and leaves a.invx and
// b.invx as positional. On false, flags and positional arguments met before the unknown option are
// already filled in, so the caller should drop them. Switches take no value here.
bool SplitArguments(const std::vector<std::string>& arguments,
                    std::initializer_list<std::pair<const char*, bool*>> switches, std::vector<std::string>& positional) {
    for (const std::string& argument : arguments) {
        // The whole argument has to match: "--csv=1" is not "--csv" and is refused as unknown. An
        // argument with a single dash, such as "-x", is no option here and ends up among the
        // positional ones.
        const auto known = std::find_if(switches.begin(), switches.end(),
                                        [&](const auto& entry) { return argument == entry.first; });
        if (known != switches.end())
            *known->second = true;
        else if (argument.rfind("--", 0) == 0)
            return false;
        else
            positional.push_back(argument);
    }
    return true;
}

namespace {

// The catalogues the command loaded, as they were when it began to read them.
std::map<std::string, SFileStamp>& LoadedStamps() {
    // A static inside the function is built at its first use, so it does not depend on the order
    // in which the program's globals are set up.
    static std::map<std::string, SFileStamp> stamps;
    return stamps;
}
// Holds for every save of the process, whatever the path.
bool g_overwriteChanged = false;

}  // namespace

// Works one way: nothing sets the flag back. It has to be called before SaveForCommand to have an
// effect.
void AllowOverwritingChangedCatalogues() {
    g_overwriteChanged = true;
}

// The key is the canonical path, the same form SaveForCommand searches with; the two must stay
// alike or the check silently finds no entry. Calling it again for a path replaces the earlier
// stamp.
void RememberCatalogueOnDisk(const std::string& path) {
    LoadedStamps()[CanonicalPath(path)] = ReadFileStamp(path);
}

// Prints at most one message, the gravest first. An early end is just a warning and ok stays true,
// so each caller decides for itself whether a partial document will do. A shared address takes the
// other branch and leaves no stamp.
SCatalogueResult LoadForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui) {
    if (IsSharedAddress(path))
        return LoadSharedForCommand(env, doc, path, ui);
    // Before the read, not after: if another program writes while the file is being read, the
    // older stamp no longer matches and the save is refused. A stamp taken afterwards would
    // describe the new file and hide the change.
    RememberCatalogueOnDisk(path);
    const SCatalogueResult result = LoadCatalogue(doc, path, ui, env.platform.Today());
    if (!result.ok)
        std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", path.c_str(), result.error.c_str());
    else if (!result.isCatalogue)
        std::fprintf(stderr, "invenario-cli: %s is not an Invenario catalogue\n", path.c_str());
    else if (result.endedEarly)
        std::fprintf(stderr, "invenario-cli: warning: %s ended early; %zu items were read\n", path.c_str(),
                     doc.Items().size());
    return result;
}

// The grid is built over *source.doc, so both travel in one struct. Moving the struct moves the
// pointers while the document stays at its address, which keeps the grid valid; and as doc is
// declared before grid, the grid is destroyed first.
std::optional<SExportSource> LoadForExport(SEnvironment& env, const std::string& path, CConsoleUi& ui) {
    SExportSource source{env.NewDocument(), nullptr};
    const SCatalogueResult loaded = LoadForCommand(env, *source.doc, path, ui);
    if (!loaded.ok || !loaded.isCatalogue)
        return std::nullopt;
    source.grid = std::make_unique<CReportGrid>(*source.doc, SRecordContext{env.platform.Now(), env.platform.CurrencyDigits()});
    // Headers first, then the rows, and only after Populate does the item count below mean
    // anything.
    source.grid->ApplyDocumentHeaders();
    source.grid->Populate();
    // A catalogue that loads well but shows no items is refused too, so an export never starts
    // with nothing to write.
    if (source.grid->ShownItemCount() == 0) {
        ui.Message(832, {}, CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
        return std::nullopt;
    }
    return source;
}

// A path that does not exist gives an empty document and creates nothing on disk; the file appears
// only when the command saves.
std::unique_ptr<CInvenarioDoc> LoadOrNewForAdding(SEnvironment& env, const std::string& path, CConsoleUi& ui) {
    auto doc = env.NewDocument();
    struct stat st {};
    // With lstat a symbolic link counts as present even when its target is missing. Such a path
    // goes to the loader and is not taken for a new catalogue.
    if (lstat(path.c_str(), &st) != 0) {
        RememberCatalogueOnDisk(path);  // none yet: one made meanwhile is not written over
        return doc;
    }
    const SCatalogueResult loaded = LoadForCommand(env, *doc, path, ui);
    // A partial read is refused because these commands save to the same path: the items that could
    // not be read would be lost from the file.
    if (!loaded.ok || !loaded.isCatalogue || loaded.endedEarly)
        return nullptr;
    return doc;
}

// Has to be called before the output is opened. Files are compared, not spellings of the path, and
// empty inputs are skipped, so a command can pass an option that was not given. The first match
// ends the search.
bool OutputIsAnInput(const std::string& output, std::initializer_list<std::string> inputs) {
    for (const std::string& input : inputs) {
        if (!input.empty() && IsSameFile(output, input)) {
            std::fprintf(stderr, "invenario-cli: %s is also an input of this command (%s); nothing was written\n",
                         output.c_str(), input.c_str());
            return true;
        }
    }
    return false;
}

// Goes through three gates in turn: a shared address is refused, a file changed since it was read
// is refused unless overwriting was allowed, and then SaveCatalogue writes. The stamp is not
// renewed after a save, so a command that saves the same path twice has to call
// RememberCatalogueOnDisk in between.
bool SaveForCommand(SEnvironment& env, CInvenarioDoc& doc, const std::string& path, CConsoleUi& ui) {
    if (IsSharedAddress(path)) {
        // Changes reach a shared catalogue from the window; here they would need a file.
        std::fprintf(stderr, "invenario-cli: %s is a shared catalogue, which this command does not change; "
                     "fetch-copy makes a file of it\n", ParseSharedAddress(path)->Display().c_str());
        return false;
    }
    // A path that was neither loaded nor remembered has no entry and is written without the
    // comparison.
    const auto loaded = LoadedStamps().find(CanonicalPath(path));
    if (!g_overwriteChanged && loaded != LoadedStamps().end()) {
        // Changed, or made by another program where there was none when the command began.
        const SFileStamp now = ReadFileStamp(path);
        // Three cases: a file deleted meanwhile does not exist now and is simply written again;
        // one that was missing at the start and still is gets created; one that exists with
        // another stamp, or has appeared since, stops the save.
        if (now.exists && now != loaded->second) {
            std::fprintf(stderr,
                         "invenario-cli: %s was changed on disk by another program since it was read; nothing was "
                         "written (--force writes over it)\n",
                         path.c_str());
            return false;
        }
    }
    // Kept in a variable because SaveCatalogue takes its address and the message below needs its
    // fallback folder.
    const SVersionRules versions = SVersionRules::FromSettings(env.app.Settings(), env.platform.StateFolder());
    const SCatalogueResult saved = SaveCatalogue(
        doc, path, ui, {env.app.Runtime().systemVersionText, env.app.Runtime().programFolder}, &versions);
    // Only the first branch is a failed save. The other two tell of trouble with keeping the
    // earlier version while the catalogue itself was written, so the function still returns true
    // and the command goes on.
    if (!saved.ok)
        std::fprintf(stderr, "invenario-cli: cannot write %s: %s\n", path.c_str(), saved.error.c_str());
    else if (saved.versionInFallback)
        std::fprintf(stderr, "invenario-cli: %s\n",
                     FormatText(LoadString(60069), {path, versions.fallbackFolder + "versions/"}).c_str());
    else if (!saved.versionError.empty())
        std::fprintf(stderr, "invenario-cli: %s\n", FormatText(LoadString(60070), {path, saved.versionError}).c_str());
    return saved.ok;
}

// The table is built at the first call and lives until the program ends, so references and
// pointers into it stay valid. A new command needs an entry here and its Run function declared in
// the header. In the usage text the first line has no indent, a further form of the command starts
// with two spaces and the description with six; keep to that so the entries line up.
const std::vector<SCliCommand>& CliCommands() {
    static const std::vector<SCliCommand> commands = {
        {"info", "info FILE\n      show the catalogue's properties, counts and customised headers", RunInfo},
        {"resave", "resave [--force] IN OUT\n      load a catalogue and save it again under another name (a catalogue\n"
                   "      that ended early is saved only with --force)",
         RunResave},
        {"add-by-code",
         "add-by-code SECTION CATALOGUE.invx [CODE ...] [--codes FILE] [--from-picture IMAGE ...]\n"
         "            [--descriptions FILE] [--dry-run]\n"
         "      add items by their ISBN, EAN-13 or UPC-A (given, in FILE, or read from photos of their\n"
         "      barcodes): each code is checked by its check digit, looked up at the site SECTION (whose\n"
         "      description has urlcode) and added when found; one line per code (added, not found,\n"
         "      invalid, already in the catalogue, failed) and the counts",
         RunAddByCode},
        {"cddb",
         "cddb --toc \"TRACKS OFFSET... LEADOUT_SECONDS\" CATALOGUE [--server URL]\n"
         "  cddb --drive /dev/srN CATALOGUE [--server URL]\n"
         "      look an audio CD up on the CDDB server (the settings', or URL such as\n"
         "      http://host/~cddb/cddb.cgi) and add it as an item to CATALOGUE (made when missing)",
         RunCddb},
        {"export-csv",
         "export-csv CATALOGUE OUT.csv [--separator S] [--quotes] [--headers] [--index] [--fixed]\n"
         "      write the catalogue's items as Text/CSV (stored order, no grouping); the options\n"
         "      default to the user's settings (--no-quotes, --no-headers, --no-index, --no-fixed)",
         RunExportCsv},
        {"export-html",
         "export-html CATALOGUE OUT [--template FILE] [--copy-pictures] [--copy-icons] [--title-names]\n"
         "      write the catalogue's items (stored order) through an HTML or XML template: OUT is the\n"
         "      page when the template repeats its items between <!--repeat--> and <!--eor-->, else the\n"
         "      folder of one page per item; the template and options default to the user's settings\n"
         "      (--no-copy-pictures, --no-copy-icons, --no-title-names)",
         RunExportHtml},
        {"export-tc",
         "export-tc CATALOGUE.invx OUT.tc [--xml]\n"
         "      write the catalogue as a collection file of the Tellico program: a .tc archive with its\n"
         "      pictures, or with --xml the plain XML without them; the loans come along",
         RunExportTellico},
        {"fetch-copy",
         "fetch-copy postgresql://HOST/DB?catalogue=NAME OUT.invx\n"
         "      write a shared catalogue, with its pictures, to a catalogue file (the password comes\n"
         "      from ~/.pgpass or PGPASSWORD, never from the command line's history)",
         RunFetchCopy},
        {"fetch",
         "fetch URL [--out FILE]\n"
         "      fetch an address through the network transport with the user's proxy settings and\n"
         "      print the HTTP status, the byte count and the time (the reply goes to FILE if given)",
         RunFetch},
        {"import-csv",
         "import-csv IN.csv NEW.invx [--separator S]\n"
         "  import-csv IN.csv --into EXISTING.invx [--separator S] [--update-by reference|title [--dry-run]]\n"
         "      read a Text/CSV file into a new catalogue, or add its items to an existing one; with\n"
         "      --update-by, update the items of the same reference (or title) instead and add the new\n"
         "      lines, after printing what changes (--dry-run: only print it)",
         RunImportCsv},
        {"import-table",
         "import-table IN.csv CATALOGUE.invx [--map \"Column=Field,...\"] [--mapping NAME] [--save-mapping NAME]\n"
         "      [--separator S|tab] [--encoding UTF-8|UTF-16LE|UTF-16BE|windows-1252] [--no-header]\n"
         "      [--date-order dmy|mdy|ymd] [--dry-run]\n"
         "      read any spreadsheet's table (CSV, TSV, semicolons) into a new or an existing catalogue,\n"
         "      each column to the field its header names (printed first), to the fields of a saved\n"
         "      mapping, or as --map says (a column by its header or number, a field by its header or\n"
         "      name, or ignore); --dry-run prints the mapping and the first items and writes nothing",
         RunImportTable},
        {"import-tc",
         "import-tc IN.tc CATALOGUE.invx\n"
         "      read a collection of the Tellico catalogue program (.tc archive or plain .xml) into a new\n"
         "      catalogue, or add its items to an existing one: its fields, covers (into the pictures\n"
         "      folder) and loans (their borrowers join the borrowers list)",
         RunImportTellico},
        {"import-gcs",
         "import-gcs IN.gcs CATALOGUE.invx\n"
         "      read a GCstar collection (films, books, music, games, ...) into a new catalogue, or add its\n"
         "      items to an existing one, with its pictures and loans",
         RunImportGcstar},
        {"import-legacy",
         "import-legacy OLD.Inv CATALOGUE.invx\n"
         "      read a catalogue of the 6.4-6.6 generation (compound file or text) into a new catalogue,\n"
         "      or add its items and type lists to an existing one",
         RunImportLegacy},
        {"loans",
         "loans CATALOGUE... [--ics OUT.ics]\n"
         "      list the lent and reserved items of the catalogues, late ones first (days late, lend\n"
         "      and due dates, borrower, title), and write their due dates as an iCalendar file",
         RunLoans},
        {"metadata",
         "metadata FILE...\n"
         "      print what the file metadata readers find in each file: \"reader.key: value\" lines (jpeg,\n"
         "      exif, mp3, avi, html, version, ole) and the readers' text lines under \"reader.lines:\"",
         RunMetadata},
        {"lend",
         "lend postgresql://HOST/DB?catalogue=NAME REFERENCE BORROWER\n"
         "      lend the shared catalogue's item of that reference at once, due by the catalogue's lend\n"
         "      rules: of two desks lending one copy at the same moment one lends, the other is told\n"
         "      whom it is lent to",
         RunLend},
        {"return",
         "return postgresql://HOST/DB?catalogue=NAME REFERENCE\n"
         "      return the shared catalogue's item of that reference at once, its line in the shared\n"
         "      lend log",
         RunReturn},
        {"lend-log",
         "lend-log postgresql://HOST/DB?catalogue=NAME\n"
         "      print the shared catalogue's lend log, oldest line first",
         RunLendLog},
        {"publish",
         "publish FILE.invx postgresql://HOST/DB [--name NAME]\n"
         "      make a catalogue file a shared catalogue on a PostgreSQL server, with its pictures, under\n"
         "      NAME (or the address's catalogue=NAME); the tables are made or brought up to date first",
         RunPublish},
        {"print",
         "print CATALOGUE OUT.pdf [--layout-from-document] [--pages A-B]\n"
         "      print the catalogue's grid into a PDF file (A4 landscape) with the document's header and\n"
         "      footer; columns that do not fit continue on the next pages, led by the title;\n"
         "      --layout-from-document takes the columns, groups and sort it was saved with; --pages\n"
         "      prints only pages A to B (\"3\" one page, \"4-\" to the end)",
         RunPrint},
        {"versions",
         "versions CATALOGUE\n"
         "      list the earlier versions of the catalogue, kept before each save (newest first, numbered)",
         RunVersions},
        {"restore",
         "restore CATALOGUE --version N\n"
         "      put version N (see versions) back as the catalogue; the file it replaces is kept as a version",
         RunRestore},
        {"stats",
         "stats CATALOGUE [--field N] [--csv] [--chart OUT.png] [--size WxH]\n"
         "      print the statistics of the catalogue's items (N: 0 illustration, 1 type, 2 year, 3 Custom1,\n"
         "      4 format, 5 borrower, 6 lending), as CSV with --csv; --chart draws statistic N (the types by\n"
         "      default) as a pie chart into OUT (png, jpeg, bmp)",
         RunStats},
        {"remind",
         "remind CATALOGUE [--dry-run]\n"
         "      send each late loan of CATALOGUE its reminder once, directly over SMTP (the settings'\n"
         "      SmtpServer...), to the borrower's address; --dry-run lists what would be sent",
         RunRemind},
        {"scan",
         "scan FOLDER CATALOGUE [--recurse] [--extensions \".jpg;.mp3\"] [--metadata] [--add-path] [--link]\n"
         "      add the folder's files (with --recurse its subfolders' too; with --extensions only paths\n"
         "      holding one of them) as items of CATALOGUE (made when missing); --metadata reads the files'\n"
         "      metadata, --add-path puts each file's folder into Custom1, --link stores the file as a link",
         RunScan},
        {"web-query",
         "web-query SECTION \"KEYWORDS\" [--descriptions FILE]\n"
         "  web-query SECTION \"KEYWORDS\" --pick N CATALOGUE [--descriptions FILE]\n"
         "  web-query SECTION \"KEYWORDS\" --check [--pick N] [--descriptions FILE]\n"
         "      search a site of the website descriptions (ImportQueryCfg.ini, or FILE) and list its\n"
         "      results; --pick imports result N into CATALOGUE (made when missing); --check shows,\n"
         "      for each key of the section, whether the search page and the page of result N\n"
         "      (the first by default) still hold it and what value it gave",
         RunWebQuery},
    };
    return commands;
}
