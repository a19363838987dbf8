/*
 * Leads from a dialog's name to an address the desktop can open. FindManualPage locates the manual
 * on disk, ManualSectionOf turns the dialog into a section name, and ManualAddress joins the two.
 * An empty section is passed along as the top of the manual, but an empty page means there is no
 * manual and has to be caught before an address is built.
 */
#include "app/ManualPages.h"

#include <climits>
#include <cstdlib>

#include "files/FileIo.h"
#include "webquery/SiteAccess.h"

namespace {

bool IsRegularFile(const std::string& path) {
    return FileReadProblem(path) == 0;  // a regular file the user may read
}

}  // namespace

std::string FindManualPage(const std::string& programFolder) {
    // Trailing slashes go, though a lone "/" stays. "/usr/bin/" becomes "/usr/bin", and the first
    // candidate then resolves to "/usr/share/doc/invenario/manual/index.html".
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    for (const char* relative : {"/../share/doc/invenario/manual/index.html", "/../../manual/index.html"}) {
        const std::string page = folder + relative;
        if (!IsRegularFile(page))
            continue;
        // "/usr/bin/../share/..." said plainly.
        char resolved[PATH_MAX];
        // When the path cannot be resolved, the unresolved one still opens the page.
        return ::realpath(page.c_str(), resolved) ? std::string(resolved) : page;
    }
    return {};
}

const std::vector<std::pair<std::string_view, std::string_view>>& ManualSections() {
    // Each section name serves both as a file name under "at/" and as an anchor in the page, so it
    // must match the manual's own spelling.
    static const std::vector<std::pair<std::string_view, std::string_view>> sections = {
        {"AddByCodeSheet", "add-by-code"},
        {"AssociationsSheet", "categories-and-lists"},
        {"ChartDialog", "statistics"},
        {"ComparisonDialog", "comparison"},
        {"CsvUpdateDialog", "update-from-csv"},
        {"CustomizeDialog", "customize"},
        {"DocumentPropertiesSheet", "document-properties"},
        {"FilterPropertiesSheet", "filter-properties"},
        {"InputDialog", "finding"},
        {"ItemDialog", "editing-items"},
        {"LoansDialog", "loans-overview"},
        {"MailSendSheet", "mail"},
        {"OpenLinksDialog", "links"},
        {"PageSetupDialog", "page-setup"},
        {"PreferencesSheet", "preferences"},
        {"RecoverySheet", "recovery"},
        {"SelectBorrowerSheet", "lending"},
        {"TableImportDialog", "import-table"},
        {"VersionsSheet", "versions"},
    };
    return sections;
}

std::string ManualSectionOf(std::string_view dialogName) {
    for (const auto& [name, section] : ManualSections())
        if (name == dialogName)
            return std::string(section);
    return {};
}

std::string ManualAddress(const std::string& page, std::string_view section) {
    // A section is opened through its own small page that leads to it: the desktop's opener
    // (xdg-open) drops the "#section" of a file address.
    std::string target = page;
    if (!section.empty()) {
        const std::size_t slash = page.find_last_of('/');
        const std::string atSection =
            (slash == std::string::npos ? std::string() : page.substr(0, slash + 1)) + "at/" + std::string(section) + ".html";
        if (IsRegularFile(atSection)) {
            target = atSection;
            // Cleared so that no "#section" is added to a page that already stands for the
            // section.
            section = {};
        }
    }
    std::string address = "file://";
    std::string_view rest = target;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        address += EncodeAddressPart(rest.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        address += '/';
        rest.remove_prefix(slash + 1);
    }
    if (!section.empty())
        address += "#" + std::string(section);
    return address;
}
