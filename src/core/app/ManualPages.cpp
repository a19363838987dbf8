#include "app/ManualPages.h"

#include <sys/stat.h>

#include "webquery/SiteAccess.h"

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::string FindManualPage(const std::string& programFolder) {
    std::string folder = programFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    for (const char* relative : {"/../share/doc/invenario/manual/index.html", "/../../manual/index.html"}) {
        const std::string page = folder + relative;
        if (IsRegularFile(page))
            return page;
    }
    return {};
}

const std::vector<std::pair<std::string_view, std::string_view>>& ManualSections() {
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
    std::string address = "file://";
    std::string_view rest = page;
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
