#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's numbered user texts. They are kept in resources/strings.txt (one entry a line:
// the number, a tab, the text with \n, \t and \\ escapes) and built into the program.
class CStringTable {
public:
    // The text of an entry, empty when there is no such entry.
    static const std::string& Get(int id);
    static bool Has(int id);

    // The language of the texts: "de", "fr" or "es" for a translation the program carries, "en"
    // (the default) otherwise. Chosen once at start, before any window or message: a number the
    // translation lacks, or holds empty, keeps its English text. False for a language the
    // program does not carry (English stays).
    static bool SetLanguage(std::string_view language);
    static const std::string& Language();
    // The languages the program carries, English first, and the text form of one's table
    // (empty for one it does not carry).
    static std::vector<std::string> Languages();
    // Whether an entry is data that no translation changes (a file name, a section, a tag).
    static bool IsData(int id);
    static std::string_view Source(std::string_view language);

    // Parses the text form of a table; exposed for tests of the format itself.
    static void Parse(std::string_view source, void (*add)(int id, std::string text, void* context),
                      void* context);
};

// Shorthand used throughout the program.
inline const std::string& LoadString(int id) {
    return CStringTable::Get(id);
}

// The language the desktop asks for, as the C library reads it: the first language of LANGUAGE
// that the program carries, else the language of the first set of LC_ALL, LC_MESSAGES and LANG
// ("de_DE.UTF-8" -> "de"); "en" when none of them names one it carries (or the locale is C).
// A non-empty `chosen` (the Language setting, --lang, INVENARIO_LANG) comes before all of them.
struct SLanguageEnvironment {
    std::string chosen, language, lcAll, lcMessages, lang;
    static SLanguageEnvironment FromProcess(std::string chosen = {});
};
std::string ChooseLanguage(const SLanguageEnvironment& environment,
                           const std::vector<std::string>& carried = CStringTable::Languages());
