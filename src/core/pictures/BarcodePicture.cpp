/*
 * Decodes a picture held in memory to one grey byte per pixel and has ZBar search it for product
 * codes. A stage that fails returns the empty list, so a caller cannot tell an unreadable picture
 * from one without codes. Pixels, scanner and image sit in owning pointers, which free them on
 * every return.
 */
#include "pictures/BarcodePicture.h"

#include <stb_image.h>
#include <zbar.h>

#include <algorithm>
#include <climits>
#include <memory>

using namespace zbar;  // the C interface, which the header puts in this namespace for C++

namespace {

struct SScannerFree {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct SImageFree {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};
struct SPixelsFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// Only the product codes: a QR code or a Code 128 label on the same photo is not an item's code.
std::unique_ptr<zbar_image_scanner_t, SScannerFree> ProductCodeScanner() {
    std::unique_ptr<zbar_image_scanner_t, SScannerFree> scanner(zbar_image_scanner_create());
    if (!scanner)
        return scanner;
    // ZBAR_NONE addresses all symbologies at once, so this must come before the loop: afterwards
    // it would switch the three wanted ones off again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    for (const zbar_symbol_type_t type : {ZBAR_EAN13, ZBAR_UPCA, ZBAR_ISBN13})
        zbar_image_scanner_set_config(scanner.get(), type, ZBAR_CFG_ENABLE, 1);
    return scanner;
}

}  // namespace

std::vector<std::string> ReadBarcodes(std::string_view pictureBytes) {
    std::vector<std::string> codes;
    // stb_image takes the length as an int.
    if (pictureBytes.empty() || pictureBytes.size() > static_cast<std::size_t>(INT_MAX))
        return codes;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(pictureBytes.data());
    const int length = static_cast<int>(pictureBytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads the dimensions without decoding, so an oversized picture is refused before its pixels
    // take memory. The product is formed in 64 bits because two large ints could overflow.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels) || width <= 0 || height <= 0 ||
        static_cast<long long>(width) * height > kMostBarcodePixels)
        return codes;
    // Grey levels are what the bars are read from.
    std::unique_ptr<unsigned char, SPixelsFree> pixels(stbi_load_from_memory(bytes, length, &width, &height, &channels, 1));
    if (!pixels)
        return codes;
    const auto scanner = ProductCodeScanner();
    std::unique_ptr<zbar_image_t, SImageFree> image(zbar_image_create());
    if (!scanner || !image)
        return codes;
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    // ZBar does not copy the pixels, and the null handler leaves freeing them to `pixels`. That is
    // declared before `image` and so outlives it.
    zbar_image_set_data(image.get(), pixels.get(), static_cast<unsigned long>(width) * static_cast<unsigned long>(height),
                        nullptr);
    if (zbar_scan_image(scanner.get(), image.get()) <= 0)
        return codes;
    // The symbols belong to `image`; each text is copied out.
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image.get()); symbol; symbol = zbar_symbol_next(symbol)) {
        std::string code(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(std::move(code));
    }
    return codes;
}
