// invenario-cli add-by-code: items added by their ISBN or barcode, each code checked by its check
// digit, looked up at a site whose description can look codes up, and added when found.
#include <cstdio>
#include <set>

#include "CliSupport.h"
#include "base/ShippedFiles.h"
#include "filters/FilterRegistry.h"
#include "filters/WebsiteImportCommand.h"
#include "grid/ReportGrid.h"
#include "text/TextHelpers.h"
#include "webquery/CodeLookup.h"
#include "webquery/WebQuery.h"

int RunAddByCode(const std::vector<std::string>& arguments) {
    std::string section, catalogue, codesFile, descriptions;
    std::vector<std::string> given;
    bool dryRun = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--codes" && i + 1 < arguments.size())
            codesFile = arguments[++i];
        else if (a == "--descriptions" && i + 1 < arguments.size())
            descriptions = arguments[++i];
        else if (a == "--dry-run")
            dryRun = true;
        else if (a.rfind("--", 0) == 0)
            return kExitUsage;
        else if (section.empty())
            section = a;
        else if (catalogue.empty())
            catalogue = a;
        else
            given.push_back(a);
    }
    if (section.empty() || catalogue.empty())
        return kExitUsage;
    SEnvironment env;
    CConsoleUi ui;
    if (!codesFile.empty()) {
        std::string text;
        int error = 0;
        if (!ReadWholeFile(codesFile, text, &error, 1, std::size_t{16} << 20)) {
            std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", codesFile.c_str(), FileErrorMessage(error).c_str());
            return kExitFailure;
        }
        for (std::string& code : SplitProductCodes(text)) given.push_back(std::move(code));
    }
    const std::string config = WithSlash(env.app.Settings().PathConfigFiles);
    InstallShippedFiles(config);
    // The descriptions are read as the website query reads them.
    CWebQuery query(env.app.Settings(), ui, config, SWebQueryState(), env.platform.Now());
    const std::string descriptionPath = descriptions.empty() ? CWebQuery::DescriptionPath(config) : descriptions;
    if (!query.LoadDescriptions(descriptionPath)) {
        std::fprintf(stderr, "invenario-cli: cannot read the site descriptions %s\n", descriptionPath.c_str());
        return kExitFailure;
    }
    const SSiteDescription site = SSiteDescription::Read(query.Descriptions(), section);
    if (site.urlcode.empty()) {
        std::fprintf(stderr, "invenario-cli: the site %s does not look codes up (its description has no urlcode)\n",
                     section.c_str());
        return kExitFailure;
    }
    auto doc = LoadOrNewForAdding(env, catalogue, ui);
    if (!doc)
        return kExitFailure;
    CReportGrid grid(*doc, {env.platform.Now(), env.platform.CurrencyDigits()});
    grid.ApplyDocumentHeaders();
    doc->SetLastImportFilter(kWebsiteQueryFilter);
    CImportRun run(grid, env.platform.Today());
    run.KeepGivenReferences();  // the code is the item's reference
    int added = 0, notFound = 0, invalid = 0, duplicates = 0, failed = 0;
    std::set<std::string> seen;
    for (const std::string& text : given) {
        const SProductCode code = ReadProductCode(text);
        if (!code.IsValid()) {
            std::printf("invalid: %s (%s)\n", text.c_str(), code.problem.c_str());
            ++invalid;
            continue;
        }
        if (!seen.insert(code.ean13).second || IsCodeInCatalogue(*doc, code)) {
            std::printf("already in the catalogue: %s\n", text.c_str());
            ++duplicates;
            continue;
        }
        SCodeLookup lookup = LookUpCode(site, code, env.app.Settings(), env.platform.Today());
        switch (lookup.result) {
            case SCodeLookup::EResult::Found: {
                // The code the user scanned is the reference the duplicate rule finds next time.
                lookup.item.fields[kFieldReference] = code.ean13;
                if (!dryRun) {
                    const std::string picture =
                        query.SavePicture(lookup.item.fields[kFieldTitle], lookup.item.picture, doc->PicturesFolderPath());
                    run.Add(WebItemElement(lookup.item, site.icon, picture));
                }
                std::printf("added: %s \"%s\"\n", text.c_str(), lookup.item.fields[kFieldTitle].c_str());
                ++added;
                break;
            }
            case SCodeLookup::EResult::NotFound:
                std::printf("not found: %s\n", text.c_str());
                ++notFound;
                break;
            case SCodeLookup::EResult::Failed:
                std::printf("failed: %s %s\n", text.c_str(), lookup.reason.c_str());
                ++failed;
                break;
        }
    }
    std::printf("%d added, %d not found, %d invalid, %d already in the catalogue, %d failed\n", added, notFound, invalid,
                duplicates, failed);
    if (!dryRun && added > 0) {
        run.Finish(ui, false);
        if (!SaveForCommand(env, *doc, catalogue, ui))
            return kExitFailure;
    }
    return failed > 0 ? kExitFailure : 0;
}
