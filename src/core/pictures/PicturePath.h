#pragma once

#include <cstddef>
#include <string>

// The largest picture file the program reads or copies.
constexpr std::size_t kMaxPictureBytes = std::size_t{256} << 20;

// The file of an item's picture: a name inside the pictures folder. A name that leads out of the
// folder (an absolute path, or ".." steps that climb above it) names no picture and gives "", so
// a catalogue from elsewhere cannot make the program show, copy or delete files outside the
// folder. Links inside the folder are the user's own arrangement and are left alone.
std::string PicturePath(const std::string& folder, const std::string& name);

// Whether a path inside `folder` reaches its file through a symbolic link to a folder (a link
// planted inside an export's output folder would lead the copies out of it).
bool PassesThroughFolderLink(const std::string& folder, const std::string& path);

// A name for a new picture that no file or link in the folder has yet: `name` itself when free,
// else "stem (2).ext", "stem (3).ext" and so on, so a new picture never replaces another item's.
// Empty when none is free or the name leads out of the folder.
std::string FreePictureName(const std::string& folder, const std::string& name);
