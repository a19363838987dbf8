// Any bytes as a file for one of the metadata readers, chosen at build time by
// METADATA_READER: the reader must stay within the bytes, end, and use little memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "metadata/AviInfo.h"
#include "metadata/ByteSource.h"
#include "metadata/FileVersionInfo.h"
#include "metadata/HtmlHead.h"
#include "metadata/JpegExif.h"
#include "metadata/Mp3Info.h"
#include "metadata/OleSummary.h"

#if METADATA_READER == 5
// libgsf keeps a few hundred bytes of the directory entries it read when it refuses a damaged
// compound file; that is the library's, not the reader's, and is not reported. The slow unwinder
// gets through GLib's allocator to the library's frames, so only leaks made in libgsf are let go.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libgsf-1.so\n"; }
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CByteSource file(bytes);
#if METADATA_READER == 1
    JpegFrameSizeLine(file);
    ExifLines(file);
#elif METADATA_READER == 2
    CMP3Info mp3;
    mp3.Read(file);
#elif METADATA_READER == 3
    const SAviInfo avi = ReadAviInfo(file);
    avi.Description();
    avi.PlayingTime();
#elif METADATA_READER == 4
    CFileVersionInfo version;
    if (version.Read(file)) {
        version.FileDescription();
        version.LanguageName();
    }
#elif METADATA_READER == 5
    // The compound file through libgsf, and the bytes as a summary stream on their own.
    ReadOleSummaryFromMemory(bytes);
    ParseSummaryInformation(bytes);
#else
    ReadHtmlHead(file);
#endif
    return 0;
}
