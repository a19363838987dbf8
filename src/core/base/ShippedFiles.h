#pragma once

#include <string>
#include <string_view>
#include <vector>

// A data file that ships inside the program: a name relative to the configuration folder
// ("inv_report_repeat.html", "Icons/icon01.png") and its bytes.
struct SShippedFile {
    std::string_view name;
    std::string_view bytes;
};
const std::vector<SShippedFile>& ShippedFiles();

// Writes the shipped files that are missing from the configuration folder (the HTML export's
// templates and the icon images its pages use, the website descriptions, the mail templates). A file already there is the user's, perhaps
// edited, and is never replaced. The number of files written.
int InstallShippedFiles(const std::string& configFolder);

// The help page shipped with the program, as InstallShippedFiles puts it in a configuration folder.
constexpr const char* kHelpPageName = "Invenario Help.html";

// An address that names no real place: empty, or of a host under the names reserved for
// documentation ("example", "invalid", "test"). Such an address is never opened; the shipped
// help page stands for it.
bool IsPlaceholderAddress(const std::string& address);
