/*
 * Chooses, section by section, between the user's site description and the shipped one.
 * CodeLookupSites walks both files and resolves each section through CodeLookupSite, so a shipped
 * section still prefers the user's version when that has a `urlcode`.
 */
#include "webquery/CodeSites.h"

#include "base/ShippedFiles.h"
#include "base/StringTable.h"
#include "webquery/QueryDescriptions.h"

const CQueryDescriptions& ShippedDescriptions() {
    // Parsed on the first call and kept for the program's life, so references to it stay valid.
    static const CQueryDescriptions shipped = [] {
        CQueryDescriptions file;
        for (const SShippedFile& shippedFile : ShippedFiles())
            if (shippedFile.name == LoadString(849))
                file.Parse(shippedFile.bytes);
        return file;
    }();
    return shipped;
}

SSiteDescription CodeLookupSite(const CQueryDescriptions& user, std::string_view section) {
    SSiteDescription site = SSiteDescription::Read(user, section);
    // The shipped description replaces the user's whole section; the two are not merged.
    if (site.urlcode.empty())
        site = SSiteDescription::Read(ShippedDescriptions(), section);
    return site;
}

std::vector<SSiteDescription> CodeLookupSites(const CQueryDescriptions& user) {
    std::vector<SSiteDescription> sites;
    const auto listed = [&](const SSiteDescription& site) {
        for (const SSiteDescription& other : sites)
            if (other.section == site.section)
                return true;
        return false;
    };
    // The user's file goes first and sets the order; a section met again in the shipped file is
    // dropped by `listed`.
    for (const CQueryDescriptions* file : {&user, &ShippedDescriptions()}) {
        for (const std::string& section : file->Sites()) {
            const SSiteDescription site = CodeLookupSite(user, section);
            if (!site.urlcode.empty() && !site.desc.empty() && !listed(site))
                sites.push_back(site);
        }
    }
    return sites;
}
