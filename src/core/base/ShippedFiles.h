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

// A language's copy of a shipped file that holds prose (the mail templates, the HTML export's
// templates): the same name, the words translated.
struct SShippedTranslation {
    std::string_view language;
    SShippedFile file;
};
const std::vector<SShippedTranslation>& ShippedTranslations();
// The bytes of a shipped file in a language: its translated copy, else the English file.
std::string_view ShippedBytes(const SShippedFile& file, std::string_view language);

// Writes the shipped files that are missing from the configuration folder (the HTML export's
// templates and the icon images its pages use, the website descriptions, the mail templates),
// a file with prose in `language` where the program carries a copy in it. A file already there
// is the user's, perhaps edited, and is never replaced, unless it is byte for byte one of the
// shipped copies in another language: then it is the program's, and takes the language's copy.
// The number of files written.
int InstallShippedFiles(const std::string& configFolder, std::string_view language);
int InstallShippedFiles(const std::string& configFolder);  // in the texts' language

// The help page shipped with the program, as InstallShippedFiles puts it in a configuration folder.
constexpr const char* kHelpPageName = "Invenario Help.html";

// An address that names no real place: empty, or of a host under the names reserved for
// documentation ("example", "invalid", "test"). Such an address is never opened; the shipped
// help page stands for it.
bool IsPlaceholderAddress(const std::string& address);
