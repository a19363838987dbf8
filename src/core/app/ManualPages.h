#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The user manual (an HTML page built from docs/manual/manual.md) and its sections.

// The manual's page for a program in `programFolder`: an installed one's
// (<prefix>/bin -> <prefix>/share/doc/invenario/manual/index.html, wherever the prefix was moved)
// or a build tree's (<build>/src/app -> <build>/manual/index.html). Empty when neither exists.
std::string FindManualPage(const std::string& programFolder);

// The manual's section about each dialog, by the dialog's object name.
const std::vector<std::pair<std::string_view, std::string_view>>& ManualSections();
// The section about a dialog; empty (the top of the manual) for one the manual has none for.
std::string ManualSectionOf(std::string_view dialogName);

// The file address of the page at a section: the section's own page that leads there
// (".../manual/at/lending.html") where the manual has one, else ".../index.html#lending".
std::string ManualAddress(const std::string& page, std::string_view section);
