#include "filters/LegacyImport.h"

#include <algorithm>
#include <limits>
#include <strings.h>

#include "settings/AppSettings.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"
#include "metadata/CompoundFile.h"
#include "files/FileIo.h"
#include "text/CodePages.h"
#include "text/TextHelpers.h"

namespace {

// Legacy catalogues were a few megabytes; a much larger file is not one (and its records would
// take many times its size).
constexpr std::size_t kMaxLegacyBytes = std::size_t{64} << 20;
constexpr int kItemFieldCount = 27;

enum ESection {
    kSectionNone = -1,
    kSectionFirstTypes = 1,  // [VideoTypes] .. [CollTypes]
    kSectionLastTypes = 5,
    kSectionCollStates = 6,
    kSectionFirstItems = 7,  // [Video] .. [Collectible]
    kSectionLastItems = 11,
    kSectionFolders = 12,
};

SLegacyText Failed(int step) {
    return {{}, step};
}

// The text of a file's bytes: 8-bit text holds no NUL byte, so one means the bytes are no text.
// A UTF-8 byte order mark (a file saved by an editor) is not part of the first line.
SLegacyText DecodeText(std::string_view bytes) {
    if (bytes.empty() || bytes.find('\0') != std::string_view::npos)
        return Failed(1);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return {CCodePages::FromUtf8OrWindows1252(bytes), 0};
}

// Progress over the lines, ended however the import is left.
class CLineProgress {
public:
    CLineProgress(CUiPort* ui, long long lines) : m_ui(ui) {
        if (m_ui)
            m_ui->ProgressStart(lines);
    }
    ~CLineProgress() {
        if (m_ui)
            m_ui->ProgressEnd();
    }
    CLineProgress(const CLineProgress&) = delete;
    CLineProgress& operator=(const CLineProgress&) = delete;
    void Step() {
        if (m_ui)
            m_ui->ProgressStep();
    }

private:
    CUiPort* m_ui;
};

// Calls `use` with each line, without its line end (LF, or CR LF).
template <typename Use>
void ForEachLine(std::string_view text, Use&& use) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        use(line);
        start = next;
    }
}

// The first `count` fields of a line separated by "|"; the fields after them are not looked at.
std::vector<std::string_view> SplitFields(std::string_view line, std::size_t count) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < count) {
        const std::size_t end = line.find('|', start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

// Field n (from 1), or nothing when the line has fewer fields or the field is empty.
std::optional<std::string_view> FieldOf(const std::vector<std::string_view>& fields, std::size_t n) {
    if (n == 0 || n > fields.size() || fields[n - 1].empty())
        return std::nullopt;
    return fields[n - 1];
}

int NumberOf(const std::vector<std::string_view>& fields, std::size_t n, int defaultValue) {
    const std::optional<std::string_view> field = FieldOf(fields, n);
    return field ? ParseLeadingInteger(*field) : defaultValue;
}

// Piece `number` + 1 of a "|" list; empty outside the list.
std::string PieceAfter(int stringId, int number) {
    return number >= 0 && number < std::numeric_limits<int>::max() ? GetField(LoadString(stringId), number + 1) : std::string();
}

int SectionOf(std::string_view line) {
    if (line.find('[') == std::string_view::npos)
        return kSectionNone;
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (int section = 1; section <= 16; ++section) names.push_back(GetField(LoadString(755), section));
        return names;
    }();
    for (std::size_t section = 0; section < kNames.size(); ++section)
        if (EqualsNoCase(line, kNames[section]))
            return static_cast<int>(section);
    return kSectionNone;
}

// Keeps the last `size` bytes of a path (its deepest folders tell it apart), after "...", without
// splitting a UTF-8 sequence.
void KeepPathEnd(std::string& path, std::size_t size) {
    if (path.size() <= size)
        return;
    std::size_t start = path.size() - (size - 3);
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) ++start;
    path = "..." + path.substr(start);
}

}  // namespace

SLegacyText ReadLegacyBytes(const std::string& bytes) {
    if (!IsCompoundFile(bytes))
        return DecodeText(bytes);
    const std::unique_ptr<CCompoundFile> file = CCompoundFile::OpenMemory(bytes);
    if (!file)
        return Failed(2);
    const std::optional<std::string> contents = file->ReadStream("Contents", kMaxLegacyBytes);
    if (!contents)
        return Failed(3);
    SLegacyText text = DecodeText(*contents);
    if (text.failedStep != 0)
        text.failedStep = 3;  // a "Contents" stream that holds no catalogue text
    return text;
}

SLegacyText ReadLegacyFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, nullptr, 1, kMaxLegacyBytes))
        return Failed(1);
    return ReadLegacyBytes(bytes);
}

void CLegacyFolders::Add(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line, 4);
    const int parent = NumberOf(fields, 2, -1);
    std::string path;
    if (parent >= 0 && static_cast<std::size_t>(parent) < m_paths.size())
        path = m_paths[static_cast<std::size_t>(parent)] + '\\';
    path += FieldOf(fields, 4).value_or("");
    KeepPathEnd(path, kMaxPath);
    m_paths.push_back(std::move(path));
}

const std::string* CLegacyFolders::Path(long long number) const {
    if (number < 0 || static_cast<unsigned long long>(number) >= m_paths.size())
        return nullptr;
    return &m_paths[static_cast<std::size_t>(number)];
}

std::optional<std::array<std::string, kFieldCount>> ConvertLegacyItem(std::string_view line,
                                                                       const CLegacyFolders& folders) {
    if (line.empty())
        return std::nullopt;
    const std::vector<std::string_view> fields = SplitFields(line, kItemFieldCount);
    const auto text = [&](std::size_t n) { return std::string(FieldOf(fields, n).value_or("")); };
    std::array<std::string, kFieldCount> item;
    const int kind = NumberOf(fields, 8, 1);

    item[kFieldTitle] = FieldOf(fields, 1) ? text(1) : LoadString(861);
    item[kFieldType] = text(2);
    item[kFieldBrand] = text(3);
    item[kFieldCoauthor] = text(5);
    item[kFieldLength] = text(6);
    item[kFieldDate] = text(7);
    item[kFieldYear] = std::to_string(NumberOf(fields, 9, 0));
    item[kFieldRating] = std::to_string(NumberOf(fields, 12, 0));
    item[kFieldCountry] = text(13);
    const int legacyIcon = NumberOf(fields, 16, 0);
    item[kFieldIcon] = std::to_string(ParseLeadingInteger(PieceAfter(759, legacyIcon)));
    item[kFieldLendState] = "0";
    item[kFieldValue] = text(18);
    item[kFieldReference] = text(19);
    item[kFieldLendedOn] = text(22);
    item[kFieldReturnOn] = text(23);
    item[kFieldLendedTo] = text(24);
    item[kFieldPicture] = text(25);
    // The summary's line breaks are stored as the two characters "\n".
    std::string summary = text(26);
    ReplaceAll(summary, "\\n", "\r\n");
    item[kFieldSummary] = std::move(summary);

    const std::string* folder = folders.Path(NumberOf(fields, 27, -1));
    if (folder)
        item[kFieldCustom1] = *folder;
    else
        item[kFieldCustom1] = ToUpperAscii(PieceAfter(236, kind));

    item[kFieldChapters] = "0";
    item[kFieldQuantity] = "1";
    if (kind >= 1 && kind <= 4) {
        item[kFieldAuthor] = text(4);
        item[kFieldChapters] = std::to_string(NumberOf(fields, 10, 0));
    }
    if (kind == 1)
        item[kFieldFormat1] = PieceAfter(758, NumberOf(fields, 15, 0));
    if (kind == 1 || kind == 2)
        item[kFieldFormat2] = PieceAfter(757, NumberOf(fields, 17, 0));
    if (kind == 5) {
        item[kFieldFormat1] = text(4);  // the collectible's condition
        item[kFieldQuantity] = std::to_string(NumberOf(fields, 10, 0));
    }
    return item;
}

bool IsSupportedLegacyVersion(std::string_view text) {
    bool supported = true;
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t equals = line.find('=');
        if (!supported || equals == std::string_view::npos || !EqualsNoCase(TrimBlanks(line.substr(0, equals)), "FileVersion"))
            return;
        const std::string version = TrimBlanks(line.substr(equals + 1));
        supported = strcasecmp(version.c_str(), "6.4") >= 0;
    });
    return supported;
}

SLegacyImportResult ImportLegacyText(std::string_view text, CReportGrid& grid, const CDateTime& today, CUiPort* ui) {
    SLegacyImportResult result;
    bool anySection = false;
    ForEachLine(text, [&](std::string_view line) {
        ++result.lines;
        anySection = anySection || SectionOf(line) != kSectionNone;
    });
    // A text without a single section is some other file (a newer catalogue, a letter): it is
    // refused rather than "imported" with nothing in it.
    if (!anySection || !IsSupportedLegacyVersion(text)) {
        result.failedStep = anySection ? 4 : 1;
        result.lines = 0;
        return result;
    }
    CInvenarioDoc& doc = grid.Document();
    CImportRun run(grid, today, false);  // the lists come from the type sections, not the items
    CLineProgress progress(ui, result.lines);
    const bool updateTypes = doc.Settings().ImportUpdateTypes;
    CLegacyFolders folders;
    int section = kSectionNone;
    ForEachLine(text, [&](std::string_view line) {
        progress.Step();
        if (const int named = SectionOf(line); named != kSectionNone) {
            section = named;
            return;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return;
        const std::string_view value = line.substr(equals + 1);
        if (section >= kSectionFirstTypes && section <= kSectionLastTypes) {
            if (updateTypes)
                doc.AddToList(kListType, value);
        } else if (section == kSectionCollStates) {
            if (updateTypes)
                doc.AddToList(kListFormat1, value);
        } else if (section == kSectionFolders) {
            folders.Add(value);
        } else if (section >= kSectionFirstItems && section <= kSectionLastItems) {
            if (const auto item = ConvertLegacyItem(value, folders)) {
                std::array<std::string_view, kFieldCount> views;
                std::copy(item->begin(), item->end(), views.begin());
                run.AddFields(views);
            }
        }
    });
    result.items = run.Count();
    return result;
}
