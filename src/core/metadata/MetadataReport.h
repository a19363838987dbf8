#pragma once

#include <string>

// The readers a file gets by the extensions its upper-cased path holds anywhere (".JPG" or
// ".JPE"; ".AVI"; ".MP3"; ".HTM", ".ASP" or ".PHP"); the version and summary readers take every
// file.
struct SPathReaders {
    bool jpeg = false, avi = false, mp3 = false, html = false;
};
SPathReaders ReadersForPath(const std::string& path);

// What the file metadata readers find in one file, as `invenario-cli metadata` prints it: "reader.key: value"
// lines (a value's own line breaks become spaces) and, for the readers that make text lines,
// a "reader.lines:" heading followed by those lines with line feeds as line ends. The JPEG, AVI,
// MP3 and HTML readers run on files whose upper-cased path holds their extension (as the folder
// scan decides), the version and summary readers on every file. Empty when nothing is found.
std::string MetadataReport(const std::string& path);
