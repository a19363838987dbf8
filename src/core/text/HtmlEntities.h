#pragma once

#include <string_view>

// The code point of an HTML 4.01 character entity name (or "apos"), 0 when the name is
// not one of them. Names are compared with their letter case ("Eacute" is not "eacute").
char32_t LookupHtmlEntity(std::string_view name);
