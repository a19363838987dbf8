#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/ReportGrid.h"

struct CAppSettings;
class CImportRun;
class CInvenarioDoc;
class CUiPort;

// The Text/CSV filters' options (the settings ExpTxt...).
struct STextFilterOptions {
    std::string separator = ";";  // written whole after every field; the import splits on its first character
    bool quotes = false;          // every field between double quotes
    bool headers = true;          // a header line first
    bool index = false;           // an index column first: the row's 1-based position in the view
    bool fixed = false;           // columns as wide as their longest value
    static STextFilterOptions FromSettings(const CAppSettings& settings);
};

// The export file's text (in the system code page) of the item rows among `rows` (a view's rows
// in view order; group rows are skipped but count for the index): the header line when asked,
// then one line per item, each field followed by the separator, lines ended by CR LF. The Icon
// field holds the icon's name from `iconNames`. A value that holds the separator, a double quote
// or a line break is written between double quotes with its quotes doubled, so that it reads
// back whole; other values are written as they are (padded, and quoted when asked).
std::string BuildTextExport(const CReportGrid& grid, const std::vector<SViewRow>& rows,
                            const STextFilterOptions& options, const std::vector<std::string>& iconNames);
// The same text handed to `write` a piece at a time (false from `write` stops: false);
// `rowDone`, when given, hears of each row of `rows` as it is written (the progress).
bool WriteTextExport(const CReportGrid& grid, const std::vector<SViewRow>& rows, const STextFilterOptions& options,
                     const std::vector<std::string>& iconNames, const std::function<bool(std::string_view)>& write,
                     const std::function<void()>& rowDone = nullptr);

// Reads an export file's bytes (any encoding the program reads: UTF-8 with or without its byte
// order mark, UTF-16, windows-1252) into the run, one item per line: a line starting with "Index"
// is the header, and so is a first line that holds the document's headers or a built-in header
// set (an export without its index column), or that has a header line's shape (every field
// filled, and no digit where every item has numbers: an export of a catalogue whose headers were
// renamed), a line starting with a non-zero number (also after an opening quote) means an
// index column from there on, the first empty line ends the file, quoted fields may hold the
// separator, doubled quotes and line breaks. Icon names become icon numbers. With `progress`,
// a file of more than 100 lines shows the status-bar progress, a step per line. Returns the
// fields of the header line without its index column (empty when there was none), so an import
// into a new catalogue can take its headers.
std::vector<std::string> ImportTextBytes(std::string bytes, CImportRun& run, const STextFilterOptions& options,
                                         const std::vector<std::string>& iconNames, CUiPort* progress = nullptr);
// Whether a file's bytes are text the import reads: no NUL byte (but in UTF-16 or UTF-32 with
// their byte order mark) and hardly any control characters besides tabs and line breaks.
// Random or binary bytes would otherwise come in as items with garbage titles.
bool IsImportableText(std::string_view bytes);
// The same reading, each line's 24 field texts handed to `take` with how many of them the line
// held (the fields past its end read as empty) and the file's line it starts on (from 1, header
// lines and lines inside quoted texts counted), instead of adding items.
using TextRecordSink = std::function<void(const std::array<std::string_view, kFieldCount>& texts, std::size_t given,
                                          std::size_t fileLine)>;
void ReadTextRecords(std::string bytes, const CInvenarioDoc& doc, const STextFilterOptions& options,
                     const std::vector<std::string>& iconNames, CUiPort* progress, const TextRecordSink& take,
                     std::vector<std::string>* headerLine = nullptr);
