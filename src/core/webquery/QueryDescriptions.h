#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/ProfileFile.h"

// The site description file of the website queries (string 849, "ImportQueryCfg.ini" in the
// configuration folder), a profile file whose values are cut to 499 characters as the old
// profile functions cut them. Values are taken as written: a backslash is a backslash (markers
// of web pages hold them).
class CQueryDescriptions {
public:
    static constexpr std::size_t kMaxValue = 499;

    void Parse(std::string_view text);
    // The value, empty when the section or key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // The site sections named by section INDEX ("0", "1", ... up to the first missing key).
    std::vector<std::string> Sites() const;

private:
    CProfileFile m_file;
};
