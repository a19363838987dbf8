#pragma once

#include <string>

// What a file was when the program read or wrote it: its identity (device and inode), size and
// time of change. A different stamp later means something else wrote the file meanwhile.
struct SFileStamp {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const SFileStamp&) const = default;
};

// The stamp of the file a path names (links followed); `exists` false when there is none.
SFileStamp ReadFileStamp(const std::string& path);
