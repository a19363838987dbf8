#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The result text of a load, save or parse: one small element per event, named by its keyword
// ("read", "bom", "lone_end_tag", ...) with the attributes that apply.
class CXmlResult {
public:
    using Attribute = std::pair<const char*, std::string>;

    void Clear() { m_text.clear(); }
    const std::string& Text() const { return m_text; }
    bool Has(std::string_view keyword) const;

    void Add(std::string_view keyword, std::initializer_list<Attribute> attributes = {},
             std::string_view content = {});

private:
    std::string m_text;
};

// The system's reason of a failed read or write: the text of a result's "file_error" element
// (the whole result when it has none).
std::string FileErrorText(const std::string& result);
