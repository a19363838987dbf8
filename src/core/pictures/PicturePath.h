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
