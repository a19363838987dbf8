#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The site description file of the website queries (string 849, "ImportQueryCfg.ini" in the
// configuration folder), read the way the old profile functions read it: "[section]" lines and
// "key=value" lines, section and key names without regard to case, the first of a repeated key
// kept, every value cut to 499 characters, lines starting with ";" or "#" ignored. Values are
// taken as written: a backslash is a backslash (markers of web pages hold them).
class CQueryDescriptions {
public:
    static constexpr std::size_t kMaxValue = 499;

    void Parse(std::string_view text);
    // The value, empty when the section or key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // The site sections named by section INDEX ("0", "1", ... up to the first missing key).
    std::vector<std::string> Sites() const;

private:
    // Lower-case "section\nkey" -> value.
    std::unordered_map<std::string, std::string> m_values;
};

// The value between two markers of a page: empty for an empty start marker or one the text does
// not hold; else the text after the start marker, up to the first end marker when there is one
// after it; with `removeStart` every start marker is removed from it (else it is put in front);
// every end marker removed, tags and entities turned into text, blanks trimmed at both ends.
std::string ExtractTaggedValue(std::string_view text, std::string_view start, std::string_view end, bool removeStart);
