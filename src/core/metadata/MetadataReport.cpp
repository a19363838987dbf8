/*
 * Builds one text report about a file by running the metadata readers over it one after another.
 * MetadataReport opens the file, asks ReadersForPath which readers the path calls for, and hands a
 * single CReport through the Report functions, so the order of those calls is the order of the
 * output. Each function turns its reader's findings into prefixed keys. CReport drops what is
 * empty, which lets the functions pass on text values without testing them first.
 */
#include "metadata/MetadataReport.h"

#include <cstdio>

#include "metadata/AviInfo.h"
#include "metadata/ByteSource.h"
#include "metadata/FileVersionInfo.h"
#include "metadata/HtmlHead.h"
#include "metadata/JpegExif.h"
#include "metadata/Mp3Info.h"
#include "metadata/OleSummary.h"
#include "text/TextHelpers.h"

namespace {

class CReport {
public:
    // Keeps a value on one line by turning each carriage return and each line feed into a space,
    // so "a\r\nb" gets two spaces between its letters. An empty value writes nothing, not even its
    // key; numbers from std::to_string are never empty and so appear even when zero.
    void Value(const std::string& key, std::string value) {
        for (char& c : value)
            if (c == '\r' || c == '\n')
                c = ' ';
        if (!value.empty())
            m_text += key + ": " + value + "\n";
    }
    void Lines(const std::string& key, const std::string& lines) {
        if (lines.empty())
            return;
        m_text += key + ":\n";
        // Each pass copies one line without its "\n" or "\r\n" and adds a plain line feed. Blank
        // lines survive, and a last line without an end gets one: "a\r\n\r\nb" becomes "a\n\nb\n".
        for (std::size_t at = 0; at < lines.size();) {
            std::size_t end = lines.find('\n', at);
            if (end == std::string::npos)
                end = lines.size();
            std::string_view line(lines.data() + at, end - at);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            m_text.append(line);
            m_text += '\n';
            at = end + 1;
        }
    }
    // Moves the text out, so call it once, after the last reader has reported.
    std::string Text() { return std::move(m_text); }

private:
    std::string m_text;
};

// A number with at most three decimals, without trailing zeros ("25", "29.97").
std::string Decimal(double value) {
    std::string out = FormatFixed(value, 3);
    // The test for a point stops the loop at whole numbers: "100.000" shrinks to "100" and keeps
    // its zeros.
    while (out.find('.') != std::string::npos && (out.back() == '0' || out.back() == '.'))
        out.pop_back();
    return out;
}

void ReportJpeg(CByteSource& file, CReport& report) {
    report.Value("jpeg.frame", JpegFrameSizeLine(file));
    report.Lines("exif.lines", ExifLines(file));
}

void ReportMp3(CByteSource& file, CReport& report) {
    CMP3Info mp3;
    mp3.Read(file);
    // Stream and tag are independent findings: a file may give either block, both or none.
    if (mp3.StreamRead()) {
        report.Value("mp3.version", mp3.MpegVersion() == 25 ? "2.5" : std::to_string(mp3.MpegVersion()));
        report.Value("mp3.layer", std::to_string(mp3.Layer()));
        report.Value("mp3.bitrate", std::to_string(mp3.BitRate()));
        report.Value("mp3.sample_rate", std::to_string(mp3.SampleRate()));
        report.Value("mp3.seconds", std::to_string(mp3.Seconds()));
    }
    if (mp3.TagPresent()) {
        report.Value("mp3.title", mp3.Title());
        report.Value("mp3.artist", mp3.Artist());
        report.Value("mp3.album", mp3.Album());
        report.Value("mp3.year", mp3.Year());
        report.Value("mp3.comment", mp3.Comment());
        report.Value("mp3.track", std::to_string(mp3.Track()));
        report.Value("mp3.genre", std::to_string(mp3.Genre()));
        // A number without a name, such as 255, gives an empty string here, so Value leaves this
        // line out while the number above still appears.
        report.Value("mp3.genre_name", Id3GenreName(mp3.Genre()));
    }
}

void ReportAvi(CByteSource& file, CReport& report) {
    const SAviInfo avi = ReadAviInfo(file);
    if (!avi.read)
        return;
    report.Value("avi.video_codec", avi.videoCodec);
    report.Value("avi.fourcc", avi.fourCC);
    report.Value("avi.width", std::to_string(avi.width));
    report.Value("avi.height", std::to_string(avi.height));
    report.Value("avi.frame_rate", Decimal(avi.FrameRate()));
    report.Value("avi.frames", std::to_string(avi.frames));
    report.Value("avi.playing_time", avi.PlayingTime());
    report.Value("avi.audio_codec", avi.audioCodec);
    report.Value("avi.channels", std::to_string(avi.channels));
    report.Value("avi.samples_per_second", std::to_string(avi.samplesPerSecond));
    report.Lines("avi.lines", avi.Description());
}

void ReportHtml(CByteSource& file, CReport& report) {
    const SHtmlHead head = ReadHtmlHead(file);
    report.Value("html.title", head.title);
    report.Value("html.description", head.description);
}

void ReportVersion(CByteSource& file, CReport& report) {
    CFileVersionInfo version;
    if (!version.Read(file))
        return;
    report.Value("version.file_version", version.FileVersion());
    report.Value("version.language", std::to_string(version.Language()));
    report.Value("version.language_name", version.LanguageName());
    for (const auto& [key, value] : version.Values())
        report.Value("version." + key, value);
}

// Takes the path because ReadOleSummary opens the file itself. An unread summary has no values and
// no lines, so it adds nothing and needs no test of its flag.
void ReportOle(const std::string& path, CReport& report) {
    const SOleSummary summary = ReadOleSummary(path);
    for (const auto& [key, value] : summary.values)
        report.Value("ole." + key, value);
    report.Lines("ole.lines", summary.lines);
}

}  // namespace

std::string MetadataReport(const std::string& path) {
    auto file = CByteSource::OpenFile(path);
    if (!file)
        return {};
    const SPathReaders readers = ReadersForPath(path);
    CReport report;
    if (readers.jpeg)
        ReportJpeg(*file, report);
    if (readers.avi)
        ReportAvi(*file, report);
    if (readers.mp3)
        ReportMp3(*file, report);
    if (readers.html)
        ReportHtml(*file, report);
    ReportVersion(*file, report);
    ReportOle(path, report);
    return report.Text();
}

SPathReaders ReadersForPath(const std::string& path) {
    // Matching is by substring over the whole path, so ".JPE" also covers ".jpeg", and a folder
    // name counts too: "/old.mp3/a.txt" gets the MP3 reader.
    const std::string upper = ToUpperAscii(path);
    const auto holds = [&](std::initializer_list<const char*> extensions) {
        for (const char* extension : extensions)
            if (upper.find(extension) != std::string::npos)
                return true;
        return false;
    };
    // The values fill SPathReaders by position, so their order must follow its members.
    return {holds({".JPG", ".JPE"}), holds({".AVI"}), holds({".MP3"}), holds({".HTM", ".ASP", ".PHP"})};
}
