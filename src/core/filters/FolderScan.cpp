/*
 * Turns the files of a folder tree into catalogue items. The command asks for a folder,
 * ScanFolderInto lists the tree and picks files by extension, BuildFileItem makes the field texts
 * of each one, and a CImportRun adds them. BuildFileItem first sets values known from the name and
 * the file system, then lets the metadata readers overwrite them, so the order of these steps
 * decides which value wins. Summary lines gather in a text of their own and enter their field
 * last. Cancelling ends the loop early, but the links and the summary of the items added so far
 * are still handled.
 */
#include "filters/FolderScan.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

#include "base/AppRuntime.h"
#include "settings/AppSettings.h"
#include "base/Platform.h"
#include "base/StringTable.h"
#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "catalog/InvenarioRecord.h"
#include "filters/FilterRegistry.h"
#include "grid/ReportGrid.h"
#include "links/Links.h"
#include "metadata/AviInfo.h"
#include "metadata/ByteSource.h"
#include "metadata/FileVersionInfo.h"
#include "metadata/HtmlHead.h"
#include "metadata/JpegExif.h"
#include "metadata/MetadataReport.h"
#include "metadata/Mp3Info.h"
#include "metadata/OleSummary.h"
#include "text/TextHelpers.h"
#include "text/XmlNavigator.h"

namespace {

std::string Upper(const std::string& text) { return ToUpperAscii(text); }

void Append(std::string& summary, const std::string& part) {
    // The line break goes before a part and only when something precedes it, so the summary never
    // starts with an empty line. A part that ends in its own line break, as ReadHtml's does,
    // leaves an empty line before the next one.
    if (!summary.empty())
        summary += "\r\n";
    summary += part;
}

std::string ClockText(long long seconds) {
    char text[32];
    // 3725 seconds give "01:02:05". Hours are not wrapped at a day, and from 100 on they simply
    // take a third digit.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The file's creation time: its birth time where the file system keeps one, else its
// modification time.
std::optional<std::time_t> CreationTime(const std::string& path, std::uint64_t& size) {
    struct statx status {};
    // With no flags given, a symbolic link is followed, so time and size are those of the file it
    // points to. On failure size is left untouched.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_SIZE, &status) != 0)
        return std::nullopt;
    size = status.stx_size;
    // The mask in the answer tells what was really filled in; asking for the birth time does not
    // guarantee it.
    return (status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
}

std::string SizeNote(std::uint64_t size) {
    static constexpr double kUnits[] = {1024.0, 1024.0 * 1024, 1024.0 * 1024 * 1024, 1024.0 * 1024 * 1024 * 1024};
    int unit = 0;
    // A unit is kept until the size reaches 1024 of it: 512 bytes are 0.50 of the first unit,
    // 1048575 bytes still show as 1024.00 of it, and 1048576 bytes become 1.00 of the second. The
    // last unit takes everything larger.
    while (unit < 3 && double(size) >= kUnits[unit] * 1024)
        ++unit;
    const std::string number = FormatFixed(double(size) / kUnits[unit], 2);
    std::string note = LoadString(898);
    // The number is put in by replacing the five characters of the placeholder. A text of string
    // 898 without the placeholder is used as it is, without the number.
    const std::size_t place = note.find("%.02f");
    if (place != std::string::npos)
        note.replace(place, 5, number);
    return note + GetField(LoadString(899), unit + 1);
}

// The extensions of string 905 with the icon numbers of 906 at the same places, read once.
const std::vector<std::pair<std::string, std::string>>& IconsByExtension() {
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        const std::string extensions = LoadString(905), icons = LoadString(906);
        for (int k = 1;; ++k) {
            std::string extension = GetField(extensions, k);
            // An empty extension must not enter the table: searching a path for an empty text
            // always succeeds, so its icon would match every file.
            if (extension.empty())
                break;
            rows.emplace_back(std::move(extension), GetField(icons, k));
        }
        return rows;
    }();
    return table;
}

class CFileItem {
public:
    std::array<std::string, kFieldCount> fields;
    std::string summary;

    // The texts as an item element stored and read back holds them: a control character that
    // XML cannot hold becomes a space.
    std::array<std::string, kFieldCount> Fields() && {
        // The summary is moved in before the loop so that its characters are cleaned too. The cast
        // to unsigned matters where char is signed: bytes from 0x80 up would be negative there,
        // count as control characters and turn accented letters into spaces.
        fields[kFieldSummary] = std::move(summary);
        for (std::string& value : fields)
            for (char& c : value)
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    c = ' ';
        return std::move(fields);
    }
    std::string& operator[](int field) { return fields[static_cast<std::size_t>(field)]; }
};

void ReadJpeg(CByteSource& file, const std::string& name, CFileItem& item) {
    item[kFieldPicture] = name;
    const std::string frame = JpegFrameSizeLine(file);
    if (!frame.empty())
        Append(item.summary, frame);
    const std::string exif = ExifLines(file);
    if (!exif.empty())
        Append(item.summary, exif);
}

void ReadAvi(CByteSource& file, const std::string& name, CFileItem& item) {
    const SAviInfo avi = ReadAviInfo(file);
    // A file that could not be read as AVI keeps the title and type it already has.
    if (!avi.read)
        return;
    // Only the last extension is cut, then the remaining dots and underscores become spaces:
    // "my_film.part.1.avi" gives "my film part 1".
    std::string title = name.substr(0, name.rfind('.'));
    for (char& c : title)
        if (c == '_' || c == '.')
            c = ' ';
    item[kFieldTitle] = title;
    item[kFieldFormat2] = avi.audioCodec;
    item[kFieldFormat1] = avi.videoCodec;
    item[kFieldLength] = avi.PlayingTime();
    Append(item.summary, avi.Description());
}

void ReadMp3(CByteSource& file, CFileItem& item) {
    CMP3Info mp3;
    mp3.Read(file);
    // Both a readable stream and a tag are required, so an untagged file keeps its name as title
    // and gets no bit rate or length either.
    if (!mp3.StreamRead() || !mp3.TagPresent())
        return;
    // An empty tag title gives the text of string 861, not the file name set earlier.
    item[kFieldTitle] = mp3.Title().empty() ? LoadString(861) : mp3.Title();
    // A genre without a name leaves the type that came from the file's extension.
    if (const std::string genre = Id3GenreName(mp3.Genre()); !genre.empty())
        item[kFieldType] = genre;
    item[kFieldAuthor] = mp3.Artist();
    item[kFieldCoauthor] = mp3.Album();
    item[kFieldFormat1] = FormatText("BitRate:%d Kbits/s", {std::to_string(mp3.BitRate())});
    if (mp3.Seconds() != 0)
        item[kFieldLength] = ClockText(mp3.Seconds());
    // Only a text that starts with a number other than zero replaces the creation year; an empty
    // year or "0000" does not.
    if (std::atoi(mp3.Year().c_str()) != 0)
        item[kFieldYear] = mp3.Year();
    item[kFieldChapters] = std::to_string(mp3.Track());
    // The sample rate is divided as a whole number, so 44100 shows as 44.
    Append(item.summary, FormatText("BitRate:%d Kbits/s, Sample Rate:%d KHz",
                                    {std::to_string(mp3.BitRate()), std::to_string(mp3.SampleRate() / 1000)}));
}

void ReadHtml(CByteSource& file, CFileItem& item) {
    const SHtmlHead head = ReadHtmlHead(file);
    std::string part;
    // The page's title goes into the summary only; the item's Title stays the file name.
    if (!head.title.empty())
        part += head.title + "\r\n";
    if (!head.description.empty())
        part += head.description + "\r\n";
    if (!part.empty())
        Append(item.summary, part);
}

void ReadVersion(CByteSource& file, const std::string& name, CFileItem& item) {
    CFileVersionInfo version;
    // This reader is tried on every file that opens, whatever its extension, and changes nothing
    // when it finds no version data.
    if (!version.Read(file))
        return;
    const std::string description = version.FileDescription();
    if (!description.empty())
        item[kFieldTitle] = description + " v" + version.FileVersion();
    if (version.Has("CompanyName"))
        item[kFieldBrand] = version.Value("CompanyName");
    item[kFieldCountry] = version.LanguageName();
    // The file name starts this part, so the item still shows it after the description has taken
    // over the Title.
    std::string part = name + "\r\nFileVersion: " + version.FileVersion() + "\r\n";
    for (const char* key : {"LegalCopyright", "Comments"})
        if (version.Has(key))
            part += version.Value(key) + "\r\n";
    Append(item.summary, part);
}

void ReadOle(const std::string& path, CFileItem& item) {
    // This reader takes the path and not the source already opened for the others.
    const SOleSummary summary = ReadOleSummary(path);
    if (!summary.read)
        return;
    item[kFieldAuthor] = summary.author;
    if (!summary.lines.empty())
        Append(item.summary, summary.lines);
}

}  // namespace

std::vector<std::string> FolderScanExtensions(const std::string& setting) {
    std::vector<std::string> extensions;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = setting.find(';', start);
        std::string part = Upper(setting.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // ".jpg;.png" gives ".JPG" and ".PNG", while ".jpg;;.png" stops after ".JPG". Stopping
        // keeps empty texts out of the result, as FolderScanTakes would find one in every path.
        if (part.empty())
            break;
        extensions.push_back(std::move(part));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return extensions;
}

bool FolderScanTakes(const std::string& path, int fileMode, const std::vector<std::string>& extensions) {
    if (fileMode != 1 || extensions.empty())
        return true;
    // The extensions must already be upper case, as FolderScanExtensions returns them, because
    // only the path is converted here.
    const std::string upper = Upper(path);
    for (const std::string& extension : extensions)
        if (upper.find(extension) != std::string::npos)
            return true;
    return false;
}

std::array<std::string, kFieldCount> BuildFileItem(const std::string& path, const std::string& name,
                                                   const SFileItemOptions& options,
                                                   const std::function<std::string(const std::string& extension)>& typeName) {
    CFileItem item;
    item[kFieldTitle] = name;
    const std::size_t dot = name.rfind('.');
    // The extension is passed with its dot: "a.tar.gz" asks for ".gz", and a name without a dot
    // asks for an empty text.
    if (typeName)
        item[kFieldType] = typeName(dot == std::string::npos ? std::string() : name.substr(dot));
    std::uint64_t size = 0;
    // Size is filled by the same call as the time, so the size note is written only when it
    // succeeds. A time that cannot be converted to local time leaves date and year empty but keeps
    // the note.
    if (const auto created = CreationTime(path, size)) {
        std::tm local {};
        if (localtime_r(&*created, &local) != nullptr) {
            char date[32];
            std::snprintf(date, sizeof date, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
            item[kFieldDate] = date;
            item[kFieldYear] = std::to_string(local.tm_year + 1900);
        }
        item.summary = SizeNote(size);
    }
    if (options.addPath) {
        std::string folder = path;
        // Removing the name from the path leaves the folder: "/m/a.txt" gives "/m/". The test for
        // an empty name is what ends the loop, since an empty text is found again and again and
        // erasing it changes nothing.
        for (std::size_t at; !name.empty() && (at = folder.find(name)) != std::string::npos;)
            folder.erase(at, name.size());
        item[kFieldCustom1] = folder;
    }
    const std::string upper = Upper(path);
    // The loop does not stop at a match, so the last matching row wins. The table's extensions
    // must be upper case to match at all.
    for (const auto& [extension, icon] : IconsByExtension())
        if (upper.find(extension) != std::string::npos)
            item[kFieldIcon] = icon;
    if (options.readMetadata) {
        // Opened once, without blocking and only when it still is a regular file.
        if (auto file = CByteSource::OpenFile(path)) {
            // The readers run in this order on one item, and a later one overwrites what an
            // earlier one set: a version description replaces any title from above, and an OLE
            // author replaces an artist.
            const SPathReaders readers = ReadersForPath(path);
            if (readers.jpeg)
                ReadJpeg(*file, name, item);
            if (readers.avi)
                ReadAvi(*file, name, item);
            if (readers.mp3)
                ReadMp3(*file, item);
            if (readers.html)
                ReadHtml(*file, item);
            ReadVersion(*file, name, item);
            ReadOle(path, item);
        }
    }
    item[kFieldQuantity].assign(1, '1');
    return std::move(item).Fields();
}

SFolderScanResult ScanFolderInto(CReportGrid& grid, const std::string& folder, const CAppSettings& settings,
                                 CUiPort& ui, const CPlatform& platform, const std::string& linksFile) {
    SFolderScanResult result;
    const std::string title = FilterName(kFolderScanFilter);
    SFolderListOptions listOptions;
    listOptions.recurse = settings.ImpFolderRecursePath != 0;
    listOptions.includeHidden = true;
    // The listing calls this with the number of files found so far; the false that WorkStatus
    // returns for Cancel ends it.
    listOptions.keepGoing = [&](std::size_t found) {
        return ui.WorkStatus(title, FormatText(LoadString(60030), {folder, std::to_string(found)}));
    };
    const SFolderListing listing = ListFolderTree(folder, listOptions);
    result.filesFound = listing.paths.size();
    result.unreadableFolders = listing.unreadableFolders;
    // A listing that was cancelled keeps the loop below from starting, so no item comes from an
    // incomplete list.
    result.cancelled = listing.cancelled;

    const std::vector<std::string> extensions = FolderScanExtensions(settings.ImpFolderExtension);
    // A mode above 1 is treated as 0, which takes every file.
    const int fileMode = settings.ImpFolderFileMode > 1 ? 0 : settings.ImpFolderFileMode;
    const SFileItemOptions options{settings.ImpFolderReadMetatags != 0, settings.ImpFolderAddPath != 0};
    const auto typeName = [&](const std::string& extension) { return platform.FileTypeName(extension); };
    std::vector<std::pair<std::string, std::string>> newLinks;  // written at once at the end
    CImportRun run(grid, platform.Today());
    const bool progress = listing.paths.size() > 8;
    if (progress)
        ui.ProgressStart(static_cast<long long>(listing.paths.size()));
    std::chrono::steady_clock::time_point lastStatus;  // the first file reports at once
    for (std::size_t i = 0; i < listing.paths.size() && !result.cancelled; ++i) {
        const std::string& path = listing.paths[i];
        if (FolderScanTakes(path, fileMode, extensions)) {
            const std::array<std::string, kFieldCount> fields = BuildFileItem(path, listing.names[i], options, typeName);
            // These are views into fields, which must stay alive until AddFields has built its
            // record.
            std::array<std::string_view, kFieldCount> texts;
            std::copy(fields.begin(), fields.end(), texts.begin());
            run.AddFields(texts);
            if (settings.ImpFolderAddLink) {
                ++result.links;
                // The item just added is the last of the document. Its title is read back from
                // there because a metadata reader may have replaced the file name.
                newLinks.emplace_back(grid.Document().Items().back()->GetFieldText(kFieldTitle), path);
            }
        }
        // Files that were passed over count as well, as the range is the number of files listed.
        if (progress)
            ui.ProgressStep();
        // The status window (with Cancel) is told a few times a second, not for every file.
        const auto now = std::chrono::steady_clock::now();
        if (now - lastStatus > std::chrono::milliseconds(50)) {
            lastStatus = now;
            result.cancelled = !ui.WorkStatus(
                title, FormatText(LoadString(60031), {std::to_string(i + 1), std::to_string(listing.paths.size())}));
        }
    }
    if (progress)
        ui.ProgressEnd();
    ui.TransferEnded();
    // This also runs after Cancel, so the items that stay in the document have their links.
    if (!newLinks.empty())
        CLinks(linksFile).AddAll(newLinks);
    result.items = run.Count();
    // The links have to be added before Finish, which shows the sum: 5 items with 5 links are
    // reported as 10. A scan that added nothing is reported too.
    run.AddToSummary(result.links);
    run.Finish(ui, true);
    return result;
}

int ImportFolderScanCommand(CReportGrid& grid, CAppSettings& settings, CUiPort& ui, const CPlatform& platform) {
    // Leaving the sheet or the folder dialog gives -1, which sets it apart from 0, a scan that
    // added nothing.
    if (!StartFilterCommand(grid.Document(), kFolderScanFilter, settings, ui))
        return -1;
    const std::string configFolder = WithSlash(settings.PathConfigFiles);
    const std::optional<std::string> folder =
        ui.ChooseFolder(LoadString(897), settings.ImpFolderPath.empty() ? configFolder : settings.ImpFolderPath);
    if (!folder || folder->empty())
        return -1;
    ui.SetWaitCursor(true);
    const SFolderScanResult result =
        ScanFolderInto(grid, WithSlash(*folder), settings, ui, platform, configFolder + LoadString(399));
    // The wait cursor is taken back before the warning, which waits for the user.
    ui.SetWaitCursor(false);
    if (!result.unreadableFolders.empty())
        ui.Message(60032, {std::to_string(result.unreadableFolders.size()), result.unreadableFolders.front()},
                   CUiPort::EButtons::Ok, CUiPort::EIcon::Warning);
    return result.items;
}
