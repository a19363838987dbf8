#pragma once

#include <functional>
#include <string>
#include <string_view>

// Who may read a file the program writes: as the old file allowed (a new file 0666 less the
// umask), or the user alone (0600 whatever the old file allowed: personal data and secrets).
enum class EFileAccess { KeepMode, OwnerOnly };

// Replaces a file with new contents through a temporary file in the same folder: the bytes are
// written and synced, then renamed over the old file, so a crash or a full disk never leaves a
// half-written file. A symbolic link is followed so that the link stays. On failure the old file
// is untouched and `error` holds the system's error text.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                         EFileAccess access = EFileAccess::KeepMode);

// The same with the contents produced piece by piece: `produce` calls `write` for each piece and
// returns false to give up (the old file then stays).
using WriteChunk = std::function<bool(std::string_view)>;
bool WriteFileAtomically(const std::string& path, const std::function<bool(const WriteChunk& write)>& produce,
                         std::string* error = nullptr, EFileAccess access = EFileAccess::KeepMode);

// Reads a whole file, regular or not. `reserve` asks for room beyond the file's size (pages that
// are never written cost no memory). On failure `error` holds errno.
bool ReadWholeFile(const std::string& path, std::string& bytes, int* error = nullptr,
                   std::size_t reserveFactor = 1);

// Creates a folder and its missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path);
