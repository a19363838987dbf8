#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// How a tag's value is shown when it has no value names.
enum class EExifForm {
    Plain,         // by its type, with the tag's unit
    ExposureTime,  // "1/%d " of a rational
    ApexShutter,   // an APEX shutter speed as seconds
    ApexAperture,  // an APEX aperture as an f-number "F%.2g"
};

struct SExifValueName {
    int value;
    const char* name;
};

struct SExifTag {
    std::uint16_t tag;
    const char* name;
    int unit = 0;  // index into the unit names, 0 for none
    EExifForm form = EExifForm::Plain;
    std::span<const SExifValueName> names = {};
};

// The row of a tag that is listed; null for tags that are not (unknown ones, pointers to other
// directories, the maker note).
const SExifTag* FindExifTag(std::uint16_t tag);
// "mm", "inch", ... for units 1 to 9; empty for anything else.
const char* ExifUnitName(int unit);
