#pragma once

#include <string>
#include <string_view>

// The program's numbered user texts. They are kept in resources/strings.txt (one entry a line:
// the number, a tab, the text with \n, \t and \\ escapes) and built into the program.
class CStringTable {
public:
    // The text of an entry, empty when there is no such entry.
    static const std::string& Get(int id);
    static bool Has(int id);

    // Parses the text form of a table; exposed for tests of the format itself.
    static void Parse(std::string_view source, void (*add)(int id, std::string text, void* context),
                      void* context);
};

// Shorthand used throughout the program.
inline const std::string& LoadString(int id) {
    return CStringTable::Get(id);
}
