#pragma once

#include <string>
#include <string_view>

// Upper and lower case of UTF-8 text by the rules of the user's locale (its character type
// category when that is a UTF-8 one, else the C.UTF-8 rules, which cover every script), letter
// by letter. Bytes that are no UTF-8 stay as they are.
std::string UpperCaseText(std::string_view text);
std::string LowerCaseText(std::string_view text);

// Text for comparing without regard to case, across every script ("Épée" and "épée" are one):
// its letters lowered by the C.UTF-8 rules, the same for every user whatever the desktop's
// language; ASCII text is lowered directly.
std::string FoldCase(std::string_view text);
void AppendFoldedCase(std::string& out, std::string_view text);
bool EqualsFoldingCase(std::string_view a, std::string_view b);
// Whether the text holds any byte outside ASCII (letters that ASCII folding does not cover).
bool HasNonAscii(std::string_view text);
