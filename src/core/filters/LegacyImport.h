#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/InvenarioRecord.h"

class CDateTime;
class CReportGrid;
class CUiPort;

// Catalogues of the 6.4-6.6 generation (".Inv"): a compound file whose "Contents" stream holds
// the catalogue text, or that text as a plain file. The text is 8-bit: windows-1252, unless it is
// valid UTF-8 (a file written by hand or by another tool), which is taken as it is.

// The catalogue text of a legacy file, or the step at which reading failed (message 752):
// 1 the file cannot be read or is neither form (empty, binary, too large), 2 the compound file
// cannot be opened, 3 it has no readable "Contents" stream.
struct SLegacyText {
    std::string text;  // in the system code page, line ends as they were
    int failedStep = 0;
};
SLegacyText ReadLegacyFile(const std::string& path);
SLegacyText ReadLegacyBytes(const std::string& bytes);

// The folder table of a legacy text: paths by folder number, in the order of their lines.
class CLegacyFolders {
public:
    // A folder line: field 2 the parent's number (-1, absent, or not yet defined: none), field 4
    // the name. A path longer than kMaxPath bytes keeps its end after "...", so a long chain of
    // folders stays small (the old program's paths were never that long).
    void Add(std::string_view line);
    // The path of a folder number, nullptr when there is no such folder.
    const std::string* Path(long long number) const;
    void Clear() { m_paths.clear(); }
    static constexpr std::size_t kMaxPath = 260;

private:
    std::vector<std::string> m_paths;
};

// The 24 field texts of an item line (fields separated by "|", numbered from 1); nothing for an
// empty line. The reference is field 19 (an automatic one is given by the import run).
std::optional<std::array<std::string, kFieldCount>> ConvertLegacyItem(std::string_view line,
                                                                       const CLegacyFolders& folders);

// Whether the text may be imported: the value of every entry whose key is "FileVersion" (without
// regard to case) compares, as text without regard to case, not lower than "6.4". A text without
// one passes.
bool IsSupportedLegacyVersion(std::string_view text);

// What an import of a legacy text did.
struct SLegacyImportResult {
    int failedStep = 0;  // nothing was added: 1 no line names a section, 4 a version before 6.4
    long long lines = 0;  // the lines read (message 753 counts them)
    int items = 0;
};

// Reads the sections of the text into the grid's document: item lines become items (through an
// import run that does not feed the lists from them), the type and condition sections feed the
// lists "type" and "format1" when ImportUpdateTypes is set. Progress steps once per line when
// `ui` is given. The grid is not repopulated.
SLegacyImportResult ImportLegacyText(std::string_view text, CReportGrid& grid, const CDateTime& today, CUiPort* ui);
