#pragma once

#include <string>

class CByteSource;

// "%d x %d pixels, %d x %d bits color" (width, height, components, precision) of a JPEG file's
// first frame header; empty when the file is not a JPEG file or has none before its image data.
std::string JpegFrameSizeLine(CByteSource& file);

// The EXIF block of a JPEG file as lines "  <name, 24 columns><value>\r\n", one per listed tag
// of the first directory and of the EXIF directory, ending with one more "\r\n"; empty when
// the file has no EXIF block or nothing in it to list.
std::string ExifLines(CByteSource& file);
