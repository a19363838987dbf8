// Any bytes as a picture of barcodes, as text typed or pasted into Add by Code, and as the file
// that keeps an unfinished batch: every code read from a picture is digits only, and every code
// taken as valid is known by 13 digits.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pictures/BarcodePicture.h"
#include "webquery/CodeBatch.h"
#include "webquery/ProductCode.h"

namespace {

bool AllDigits(const std::string& text) {
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& code : ReadBarcodes(bytes))
        if (!AllDigits(code))
            std::abort();
    CCodeBatch batch;
    batch.Enter(bytes);
    for (const auto& [code, secondCopy] : CCodeBatch::ReadKeptText(bytes)) batch.EnterCode(code, secondCopy);
    for (const SCodeRow& row : batch.Rows()) {
        if (row.code.IsValid() && (row.code.ean13.size() != 13 || !AllDigits(row.code.ean13)))
            std::abort();
        if (row.code.IsValid() != (row.state != ECodeState::Invalid))
            std::abort();
    }
    while (batch.StartNext()) {
    }
    return 0;
}
