// Feeds any text to the grid layout reader; whatever it restores must write a layout that reads
// back to the same layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/GridLayout.h"
#include "grid/ReportGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SGridLayout layout = SGridLayout::Initial();
    ReadGridLayout(layout, std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = WriteGridLayout(layout);
    SGridLayout again = SGridLayout::Initial();
    ReadGridLayout(again, written);
    if (WriteGridLayout(again) != written)
        std::abort();
    return 0;
}
