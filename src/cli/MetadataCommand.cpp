// invenario-cli metadata: what the file metadata readers find in files (frame size and EXIF of
// pictures, MP3 stream and tag, AVI streams, web page heads, program version resources and the
// summaries of compound documents), one "reader.key: value" line per value.
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "CliSupport.h"
#include "metadata/MetadataReport.h"
#include "files/FileIo.h"

int RunMetadata(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return kExitUsage;
    int status = 0;
    for (const std::string& path : arguments) {
        if (const int problem = FileReadProblem(path)) {
            std::fprintf(stderr, "invenario-cli: cannot read %s: %s\n", path.c_str(), FileErrorMessage(problem).c_str());
            status = kExitFailure;
            continue;
        }
        std::printf("file: %s\n", path.c_str());
        const std::string report = MetadataReport(path);
        for (std::size_t at = 0; at < report.size();) {
            const std::size_t end = report.find('\n', at);
            std::printf("%s\n", report.substr(at, end - at).c_str());
            at = end + 1;  // every line of the report ends with a line feed
        }
    }
    return status;
}
