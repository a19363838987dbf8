// Any bytes as a picture file: decoded or refused, within the size bound, without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pictures/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image =
        LoadPictureBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), 512);
    if (!image.isNull() && (image.width() > 512 || image.height() > 512))
        std::abort();
    return 0;
}
