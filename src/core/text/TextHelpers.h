#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The n-th piece (counting from 1) of text split at the separator. An empty piece between two
// separators is returned as empty; when text is empty or has fewer than n pieces the default
// is returned.
std::string GetField(std::string_view text, int n, std::string_view defaultValue = "", char separator = '|');

// Turns an HTML fragment into plain text, in place: drops tags and scripts and decodes the
// common character entities.
void HtmlToText(std::string& text);

// A text with at least as many capitals (A-Z) as small letters (a-z) is put in small letters
// with its first character in capitals ("THE MATRIX" -> "The matrix"); others stay unchanged.
std::string FixCase(std::string_view text);

// Removes the characters \ / : * ? > < | and the double quote so that text can be a file name.
std::string MakeFileName(std::string_view text);

// A folder path ending with "/" (the empty path stays empty: the working folder).
std::string WithSlash(std::string folder);

// A file name to propose for a document title: MakeFileName of the title plus `extension`, the
// title cut (never inside a UTF-8 character) so that the whole name fits in `maxBytes`, the
// longest name Linux file systems take.
std::string ProposedFileName(std::string_view title, std::string_view extension, std::size_t maxBytes = 255);

// Leading decimal digits after blanks and a sign, as C's atoi reads them (clamped to the int
// range); 0 when there are none.
int ParseLeadingInteger(std::string_view text);

// Numbers in files, fields and messages, whatever the user's locale (C's printf and strtod follow
// LC_NUMERIC, which the desktop sets: "1,5" in German). A number with a fixed count of decimals
// and a full stop; as "%.<digits>g" writes it (significant digits, no trailing zeros).
std::string FormatFixed(double value, int decimals);
std::string FormatGeneral(double value, int digits = 6);
// A decimal number as a user types it or a file holds it: blanks around it, an optional sign,
// digits with at most one decimal mark, which may be "." or ","; nothing for anything else
// ("abc", "12,50.3", "", "1e5").
std::optional<double> ParseDecimal(std::string_view text);

// Letter-case-insensitive equality and lower-casing (A-Z only; other bytes compare as they are).
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
// The text without the blanks (spaces, tabs, line breaks) at its start and end.
std::string TrimBlanks(std::string_view text);

// A short fixed key of several texts: FNV-1a (64 bits) over the parts, each followed by a
// separator so that parts cannot run into each other, in 16 hexadecimal digits.
std::string PartsDigest(std::initializer_list<std::string_view> parts);

// Backslash escapes: a backslash is written as two, a line feed as \n, a carriage return as \r,
// a tab as \t. Unescaping also takes any other escaped character as itself.
std::string EscapeBackslashes(std::string_view text);
std::string UnescapeBackslashes(std::string_view text);

// Replaces every occurrence of `what` by `with`; returns the number of replacements.
std::size_t ReplaceAll(std::string& text, std::string_view what, std::string_view with);
