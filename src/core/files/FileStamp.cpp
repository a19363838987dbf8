/*
 * Takes the stamp with one stat call, folding the change time into a single nanosecond count; a
 * failure gives the default stamp, `exists` false.
 */
#include "files/FileStamp.h"

#include <sys/stat.h>

SFileStamp ReadFileStamp(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return {};
    return {true, static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + static_cast<long long>(st.st_mtim.tv_nsec)};
}
