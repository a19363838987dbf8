// invenario-cli add-by-code: items added by their ISBN or barcode (typed, in a file, or read from
// photos of their barcodes), each code checked by its check digit, looked up at a site whose
// description can look codes up, a few at a time, and added when found.
#include <chrono>
#include <cstdio>

#include "CliSupport.h"
#include "base/ShippedFiles.h"
#include "filters/AddByCode.h"
#include "grid/ReportGrid.h"
#include "pictures/BarcodePicture.h"
#include "text/TextHelpers.h"
#include "webquery/CodeBatch.h"
#include "webquery/CodeLookupQueue.h"
#include "webquery/CodeSites.h"
#include "webquery/SiteAccess.h"
#include "webquery/WebQuery.h"

namespace {

// 64 shifted left by 20 bits is 67,108,864 bytes (64 MiB), the size limit GatherCodes hands to
// ReadWholeFile for each picture.
constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;

struct SCodeArguments {
    std::string section, catalogue, codesFile, descriptions;
    std::vector<std::string> codes, pictures;
    bool dryRun = false;
};

// Sorts the arguments by position: the first plain one is the section, the second the catalogue,
// the rest are codes. After --from-picture plain arguments are pictures until the next option, so
// "books my.invx --from-picture a.jpg b.jpg --dry-run 123" gives two pictures and the code 123.
// Returns false for an unknown option or when section or catalogue is missing; having no codes at
// all is accepted.
bool ReadArguments(const std::vector<std::string>& arguments, SCodeArguments& read) {
    bool inPictures = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool option = a.rfind("--", 0) == 0;
        // Cleared for every option before it is looked at, so --from-picture has to set it again
        // below.
        if (option)
            inPictures = false;
        // The value is taken by moving i on, so it is not seen again as a plain argument. When
        // --codes or --descriptions comes last there is no value, the test fails, and the argument
        // falls through to the option branch as a usage error.
        if (a == "--codes" && i + 1 < arguments.size())
            read.codesFile = arguments[++i];
        else if (a == "--descriptions" && i + 1 < arguments.size())
            read.descriptions = arguments[++i];
        else if (a == "--dry-run")
            read.dryRun = true;
        else if (a == "--from-picture")
            inPictures = true;
        else if (option)
            return false;
        else if (inPictures)
            read.pictures.push_back(a);
        else if (read.section.empty())
            read.section = a;
        else if (read.catalogue.empty())
            read.catalogue = a;
        else
            read.codes.push_back(a);
    }
    return !read.section.empty() && !read.catalogue.empty();
}

// The codes of the file and the pictures after those of the command line; false when one of
// them cannot be read.
bool GatherCodes(SCodeArguments& read) {
    if (!read.codesFile.empty()) {
        std::string text;
        int error = 0;
        // One unreadable file or picture stops the whole command, before any lookup has begun or
        // the catalogue is loaded.
        if (!ReadWholeFile(read.codesFile, text, &error, 1, std::size_t{16} << 20)) {
            std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", read.codesFile.c_str(),
                         FileErrorMessage(error).c_str());
            return false;
        }
        for (std::string& code : SplitProductCodes(text)) read.codes.push_back(std::move(code));
    }
    for (const std::string& picture : read.pictures) {
        std::string bytes;
        int error = 0;
        if (!ReadWholeFile(picture, bytes, &error, 1, kMostPictureBytes)) {
            std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", picture.c_str(), FileErrorMessage(error).c_str());
            return false;
        }
        const std::vector<std::string> found = ReadBarcodes(bytes);
        // The count goes to stderr to keep stdout for the result lines. A picture without a
        // barcode reports 0 and is no error.
        std::fprintf(stderr, "%s: %zu barcode%s\n", picture.c_str(), found.size(), found.size() == 1 ? "" : "s");
        read.codes.insert(read.codes.end(), found.begin(), found.end());
    }
    return true;
}

// Prints one line for a row, whatever its state: the default branch takes Failed and any state not
// named above it. Found stands for a successful lookup, not for a stored item, which is why a dry
// run words it differently.
void PrintRow(const SCodeRow& row, bool dryRun) {
    const char* code = row.given.c_str();
    switch (row.state) {
        case ECodeState::Invalid:
            std::printf("invalid: %s (%s)\n", code, row.code.problem.c_str());
            break;
        case ECodeState::Duplicate:
            std::printf("already in the catalogue: %s\n", code);
            break;
        case ECodeState::Found:
            std::printf("%s: %s \"%s\"\n", dryRun ? "would add" : "added", code, row.item.fields[kFieldTitle].c_str());
            break;
        case ECodeState::NotFound:
            std::printf("not found: %s\n", code);
            break;
        default:
            std::printf("failed: %s %s\n", code, row.reason.c_str());
            break;
    }
}

}  // namespace

// Gathers the codes, picks the site, loads the catalogue, looks the codes up and only then changes
// and saves the document. Everything that can refuse the command early comes before the first
// lookup, and each such refusal returns kExitFailure with nothing written to the catalogue.
int RunAddByCode(const std::vector<std::string>& arguments) {
    SCodeArguments read;
    if (!ReadArguments(arguments, read))
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    if (!GatherCodes(read))
        return kExitFailure;
    const std::string config = WithSlash(env.app.Settings().PathConfigFiles);
    // Has to come before LoadDescriptions, whose default path is derived from this same folder.
    InstallShippedFiles(config);
    // The descriptions are read as the website query reads them.
    CWebQuery query(env.app.Settings(), ui, config, SWebQueryState(), env.platform.Now());
    const std::string descriptionPath = read.descriptions.empty() ? CWebQuery::DescriptionPath(config) : read.descriptions;
    if (!query.LoadDescriptions(descriptionPath)) {
        std::fprintf(stderr, "invenario-cli: cannot read the site descriptions %s\n", descriptionPath.c_str());
        return kExitFailure;
    }
    const SSiteDescription site = CodeLookupSite(query.Descriptions(), read.section);
    if (site.urlcode.empty()) {
        std::fprintf(stderr, "invenario-cli: the site %s does not look codes up (its description has no urlcode)\n",
                     read.section.c_str());
        return kExitFailure;
    }
    if (const std::optional<SSiteRefusal> refusal = SiteAccessProblem(site, env.app.Settings())) {
        std::fprintf(stderr, "invenario-cli: %s\n", refusal->Text().c_str());
        return kExitFailure;
    }
    auto doc = LoadOrNewForAdding(env, read.catalogue, ui);
    if (!doc)
        return kExitFailure;

    // The batch starts out with the codes the catalogue already has, so it must be built from the
    // loaded document before the first EnterCode.
    CCodeBatch batch(CataloguedCodes(*doc));
    for (const std::string& code : read.codes) batch.EnterCode(code);
    {
        // The block ends the queue's life before the rows are printed and the document is changed.
        // All codes the batch offers are pushed first, then the loop collects results until none
        // is pending.
        CCodeLookupQueue lookups(site, env.app.Settings(), env.platform.Today(), 3, !read.dryRun);
        while (const std::optional<int> id = batch.StartNext()) lookups.Push(*id, batch.Row(*id)->code);
        while (lookups.Pending() > 0) {
            lookups.WaitForDone(std::chrono::milliseconds(200));
            // A result carries the id its code was pushed with, so it reaches the right row even
            // if lookups finish in another order.
            for (CCodeLookupQueue::SDone& done : lookups.TakeDone()) batch.Finish(done.id, std::move(done.lookup));
        }
    }
    for (const SCodeRow& row : batch.Rows()) PrintRow(row, read.dryRun);
    const int added = batch.Count(ECodeState::Found), failed = batch.Count(ECodeState::Failed);
    std::printf("%d %s, %d not found, %d invalid, %d already in the catalogue, %d failed\n", added,
                read.dryRun ? "would be added" : "added",
                batch.Count(ECodeState::NotFound), batch.Count(ECodeState::Invalid), batch.Count(ECodeState::Duplicate),
                failed);
    // With a dry run or nothing found the save is skipped, so a catalogue that did not exist yet
    // is not created empty.
    if (!read.dryRun && added > 0) {
        // Rows are added through a grid over the document, and the document's own headers are
        // applied to it first.
        CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
        grid.ApplyDocumentHeaders();
        AddCodeRows(batch, grid, site, env.app.Settings(), env.platform.Today(), ui);
        if (!SaveForCommand(env, *doc, read.catalogue, ui))
            return kExitFailure;
    }
    // Only failed lookups spoil the exit code. With three codes found and one failed, the three
    // are saved and the command still returns kExitFailure; codes not found, invalid or already
    // catalogued leave it at 0.
    return failed > 0 ? kExitFailure : 0;
}
