/*
 * Turns a numeric Exif tag into what is needed to print its value: a label, a unit number, a form
 * and, for coded values, a list of names. The data is constant: the name lists come first, then
 * the tag table whose rows point into them, then the unit names. FindExifTag searches the table by
 * halves, so the rows have to stay in rising tag order, which an assertion checks during the
 * build. ExifUnitName turns the unit number of a row into text. A caller finds the row first, then
 * prints the value by its names, form or unit.
 */
#include "metadata/ExifTags.h"

#include <algorithm>
#include <array>

namespace {

// The rows of kTags keep spans into these lists, not copies, so the lists stand at namespace scope
// and before the table. The order inside a list is free, because names are found by a linear scan.
// A value without a name is printed as its number.
constexpr SExifValueName kCompression[] = {{1, "uncompressed"}, {6, "JPEG"}};
constexpr SExifValueName kPhotometric[] = {{2, "RGB"}, {6, "YCbCr"}};
// The first word is the side that holds the image's first row, the second the side of its first
// column: with 6 the first row runs along the right edge.
constexpr SExifValueName kOrientation[] = {{1, "top left"},    {2, "top right"},    {3, "bottom right"},
                                           {4, "bottom left"}, {5, "left top"},     {6, "right top"},
                                           {7, "right bottom"}, {8, "left bottom"}};
// Shared by the main resolution (0x0128) and the focal plane resolution (0xA210), so a changed
// text shows in both lines. The trailing blank never reaches the listing, which trims the end of a
// value.
constexpr SExifValueName kResolutionUnit[] = {{2, "inch "}, {3, "centimeter "}};
constexpr SExifValueName kPositioning[] = {{1, "centered "}, {2, "co-sited "}};
constexpr SExifValueName kExposureProgram[] = {{1, "Manual"},
                                               {2, "Normal program"},
                                               {3, "Aperture priority"},
                                               {4, "Shutter priority"},
                                               {5, "Creative program (biased toward depth of field)"},
                                               {6, "Action program (biased toward fast shutter speed)"},
                                               {7, "Portrait mode"},
                                               {8, "Landscape mode"}};
// The value is a run of component numbers whose names are joined without a separator: the bytes 1,
// 2, 3, 0 give "YCbCr". The empty name for 0 makes the padding vanish; without that entry it would
// print as a number.
constexpr SExifValueName kComponents[] = {{0, ""}, {1, "Y"}, {2, "Cb"}, {3, "Cr"}, {4, "R"}, {5, "G"}, {6, "B"}};
// The steps are powers of two: -2 is a quarter, -1 a half, 2 is 4 and 3 is 8. The last two use the
// customary 15 and 30 in place of 16 and 32.
constexpr SExifValueName kFlashLevels[] = {{-2, "1/4 fl"}, {-1, "1/2 fl"}, {0, "1 fl"},  {1, "2 fl"},
                                           {2, "4 fl"},    {3, "8 fl"},    {4, "15 fl"}, {5, "30 fl"}};
constexpr SExifValueName kMetering[] = {{1, "Average"}, {2, "CenterWeightedAverage"}, {3, "Spot"},
                                        {4, "MultiSpot"}, {5, "Pattern"},             {6, "Partial"}};
constexpr SExifValueName kLightSource[] = {{0, "unknown"},
                                           {1, "Daylight"},
                                           {2, "Fluorescent"},
                                           {3, "Tungsten"},
                                           {4, "Flash"},
                                           {9, "Fine weather"},
                                           {10, "Cloudy weather"},
                                           {11, "Shade"},
                                           {12, "Daylight fluo (D5700-7100K)"},
                                           {13, "Day white fluo (N4600-5400K)"},
                                           {14, "Cool white fluo (W3900-4500K)"},
                                           {15, "White fluo (WW3200-3700K)"},
                                           {17, "Standard light A"},
                                           {18, "Standard light B"},
                                           {19, "Standard light C"},
                                           {20, "D55"},
                                           {21, "D65"},
                                           {22, "D75"},
                                           {23, "D50"},
                                           {24, "ISO Studio Tungsten"}};
// The number is a set of bits, but it is matched as a whole, so each combination needs its own
// entry. For example 77 is 64 + 8 + 4 + 1: red-eye, compulsory mode, return light not detected,
// fired. A combination that is not listed shows as its plain number.
constexpr SExifValueName kFlash[] = {
    {0, "Flash did not fire"},
    {1, "Flash fired"},
    {5, "Strobe return light not detected"},
    {7, "Strobe return light detected"},
    {9, "Flash fired, compulsory flash mode"},
    {13, "Flash fired, compulsory flash mode, return light not detected"},
    {15, "Flash fired, compulsory flash mode, return light detected"},
    {16, "Flash did not fire, compulsory flash mode"},
    {24, "Flash did not fire, auto mode"},
    {25, "Flash fired, auto mode"},
    {29, "Flash fired, auto mode, return light not detected"},
    {31, "Flash fired, auto mode, return light detected"},
    {32, "No flash function"},
    {65, "Flash fired, red-eye reduction mode"},
    {69, "Flash fired, red-eye reduction mode, return light not detected"},
    {71, "Flash fired, red-eye reduction mode, return light detected"},
    {73, "Flash fired, compulsory flash mode, red-eye"},
    {77, "Flash fired, compulsory flash mode, red-eye, return light not detected"},
    {79, "Flash fired, Compulsory flash mode, red-eye, return light detected"},
    {89, "Flash fired, auto flash mode, red-eye"},
    {93, "Flash fired, auto mode, red-eye, return light not detected"},
    {95, "Flash fired, auto mode, red-eye, return light detected"}};
// The -1 stands for the 16-bit pattern 0xFFFF. A short is read as 65535, and the name search in
// the Exif listing adds 65536 to a negative entry to make the two meet.
constexpr SExifValueName kColorSpace[] = {{1, "sRGB"}, {-1, "uncalibred"}};
constexpr SExifValueName kSensing[] = {{1, "not defined"},
                                       {2, "One-chip color area sensor"},
                                       {3, "Two-chip color area sensor"},
                                       {4, "Three-chip color area sensor"},
                                       {5, "Color sequential area sensor"},
                                       {7, "Trilinear sensor"},
                                       {8, "Color sequential linear sensor"}};
// This value is usually stored as a byte of undefined type, which would otherwise be shown as
// text. Having a name list is what makes the listing read it as a number.
constexpr SExifValueName kFileSource[] = {{3, "DSC - Digital still camera"}};
constexpr SExifValueName kSceneType[] = {{1, "A directly photographed image"}};
constexpr SExifValueName kCustomRendered[] = {{0, "Normal process"}, {1, "Custom process"}};
constexpr SExifValueName kExposureMode[] = {{0, "Auto"}, {1, "Manual"}, {2, "Bracket"}};
constexpr SExifValueName kWhiteBalance[] = {{0, "Auto"}, {1, "Manual"}};
constexpr SExifValueName kSceneCapture[] = {{0, "Standard"}, {1, "Landscape"}, {2, "Portrait"}, {3, "Night scene"}};
constexpr SExifValueName kGainControl[] = {
    {0, "None"}, {1, "Low gain up"}, {2, "High gain up"}, {3, "Low gain down"}, {4, "High gain down"}};
// Used for both contrast and sharpness. Saturation has the same three numbers but needs its own
// words.
constexpr SExifValueName kSoftHard[] = {{0, "Normal"}, {1, "Soft"}, {2, "Hard"}};
constexpr SExifValueName kSaturation[] = {{0, "Normal"}, {1, "Low saturation"}, {2, "High saturation"}};
// Belongs to tag 0xA40C, whose label is the same as that of 0x9206. One file can therefore show
// two "Subject distance" lines, one in meters and one with a name from here.
constexpr SExifValueName kDistanceRange[] = {{0, "unknown"}, {1, "Macro"}, {2, "Close view"}, {3, "Distant view"}};

// These are positions in kUnits below, so kBits = 3 has to stay the place of "bits" there. Nothing
// checks the match during the build: whoever inserts or moves a unit has to change these numbers
// too.
constexpr int kMm = 1, kBits = 3, kPixels = 4, kBitsPerPixel = 6, kMeters = 8;

// Sorted by tag number for the lookup.
constexpr SExifTag kTags[] = {
    {0x0006, "Image Type"},
    {0x0007, "Firmware Version"},
    {0x0008, "Image number"},
    {0x0009, "Owner name"},
    {0x000C, "Camera serial number"},
    {0x0100, "Image Width", kPixels},
    {0x0101, "Image Height", kPixels},
    {0x0102, "Bits per colors", kBits},
    {0x0103, "Compression", 0, EExifForm::Plain, kCompression},
    {0x0106, "Photometric interpret.", 0, EExifForm::Plain, kPhotometric},
    {0x010E, "Image description"},
    {0x010F, "Maker"},
    {0x0110, "Model"},
    {0x0112, "Orientation", 0, EExifForm::Plain, kOrientation},
    {0x0115, "Samples per pixel"},
    {0x0116, "ROWS_PER_STRIP"},
    {0x0117, "STRIP_BYTE_COUNTS"},
    {0x011A, "X Resolution"},
    {0x011B, "Y Resolution"},
    {0x011C, "Planar configuration"},
    {0x0128, "Resolution unit", 0, EExifForm::Plain, kResolutionUnit},
    {0x0131, "Software"},
    {0x0132, "DateTime"},
    {0x013E, "White point"},
    {0x013F, "Primary Chromaticities"},
    {0x0211, "YCBCR_Coefficients"},
    {0x0212, "YCbCr sub Sampling"},
    {0x0213, "YCbCr_Positioning", 0, EExifForm::Plain, kPositioning},
    {0x0214, "Reference Black White"},
    {0x8298, "Copyright"},
    {0x829A, "Exposure time", 0, EExifForm::ExposureTime},
    {0x829D, "Fnumber"},
    {0x8822, "Exposure program", 0, EExifForm::Plain, kExposureProgram},
    {0x8827, "Iso speed rating"},
    {0x9000, "EXIF Version"},
    {0x9003, "Org. dateTime"},
    {0x9004, "Digit. dateTime"},
    {0x9101, "Component config.", 0, EExifForm::Plain, kComponents},
    {0x9102, "Compressed BPP", kBitsPerPixel},
    {0x9201, "Shutter speed", 0, EExifForm::ApexShutter},
    {0x9202, "Aperture", 0, EExifForm::ApexAperture},
    {0x9203, "Brightness", 0, EExifForm::Plain, kFlashLevels},
    {0x9204, "Exposure bias", 0, EExifForm::Plain, kFlashLevels},
    {0x9205, "Max aperture", 0, EExifForm::ApexAperture},
    {0x9206, "Subject distance", kMeters},
    {0x9207, "Metering mode", 0, EExifForm::Plain, kMetering},
    {0x9208, "Light source", 0, EExifForm::Plain, kLightSource},
    {0x9209, "Flash", 0, EExifForm::Plain, kFlash},
    {0x920A, "Focal length", kMm},
    {0x9286, "User comment"},
    {0xA000, "FlashPix Version"},
    {0xA001, "Color space", 0, EExifForm::Plain, kColorSpace},
    {0xA002, "EXIF image width"},
    {0xA003, "EXIF image height"},
    {0xA004, "Related sound file"},
    {0xA20E, "FocalPlane X Res"},
    {0xA20F, "FocalPlane Y Res"},
    {0xA210, "FocalPlane Res unit", 0, EExifForm::Plain, kResolutionUnit},
    {0xA215, "Exposure index"},
    {0xA217, "Sensing methode", 0, EExifForm::Plain, kSensing},
    {0xA300, "File source", 0, EExifForm::Plain, kFileSource},
    {0xA301, "Scene type", 0, EExifForm::Plain, kSceneType},
    {0xA401, "Custom rendered", 0, EExifForm::Plain, kCustomRendered},
    {0xA402, "Exposure mode", 0, EExifForm::Plain, kExposureMode},
    {0xA403, "White balance", 0, EExifForm::Plain, kWhiteBalance},
    {0xA404, "Digital zoom ratio"},
    {0xA405, "Focal length 35mm film"},
    {0xA406, "Scene capture type", 0, EExifForm::Plain, kSceneCapture},
    {0xA407, "Gain control", 0, EExifForm::Plain, kGainControl},
    {0xA408, "Contrast", 0, EExifForm::Plain, kSoftHard},
    {0xA409, "Saturation", 0, EExifForm::Plain, kSaturation},
    {0xA40A, "Sharpness", 0, EExifForm::Plain, kSoftHard},
    {0xA40B, "Device setting"},
    {0xA40C, "Subject distance", 0, EExifForm::Plain, kDistanceRange},
};

// Entry 0 is the empty text for rows without a unit, which is also the default of SExifTag. The
// trailing blanks in some entries are trimmed when the line is written.
constexpr std::array<const char*, 10> kUnits = {"",        "mm",     "inch",        "bits",        "pixels",
                                                "seconds", "bits/pixel ", "pixel/inch ", "meters", "bytes"};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const SExifTag* FindExifTag(std::uint16_t tag) {
    const auto* end = std::end(kTags);
    // Gives the first row whose tag is not below the wanted one, which is not yet a match: 0x8769
    // is absent and lands on the row of 0x8822.
    const auto* row = std::lower_bound(std::begin(kTags), end, tag,
                                       [](const SExifTag& entry, std::uint16_t wanted) { return entry.tag < wanted; });
    // The end test has to come first, because a tag above 0xA40C has no row to compare with. The
    // equality test then rejects neighbours such as the one found for 0x8769.
    return row != end && row->tag == tag ? row : nullptr;
}

const char* ExifUnitName(int unit) {
    // The lower bound is tested on the signed number, before the cast would turn a negative one
    // into a huge index. 4 gives "pixels"; 0, -1 and 10 give an empty text. The result is never
    // null, so callers can append it directly.
    return unit > 0 && unit < static_cast<int>(kUnits.size()) ? kUnits[static_cast<std::size_t>(unit)] : "";
}

// A row in the wrong place would make the search miss tags that are present, so it stops the build
// instead. Two rows with an equal tag pass this test, and the lookup would then reach just the
// first, so list a tag once.
static_assert(std::is_sorted(std::begin(kTags), std::end(kTags),
                             [](const SExifTag& a, const SExifTag& b) { return a.tag < b.tag; }),
              "the lookup needs the tags in order");
