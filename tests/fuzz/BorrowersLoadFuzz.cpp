// Feeds any bytes to the borrowers list reader as People.xml, then checks that writing and
// reading settle: once the list has been written and read back (which turns bytes that are not
// text into "?"), writing and reading it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lending/Borrowers.h"
#include "text/CodePages.h"

namespace {

std::string FileBytes(const CBorrowers& borrowers) {
    return CCodePages::Convert(borrowers.BuildText(), CCodePages::System(), kCodePageWindows1252, nullptr,
                               EUnmappable::CharacterRef);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CBorrowers first;
    first.LoadBytes(std::string(reinterpret_cast<const char*>(data), size));
    CBorrowers second;
    second.LoadBytes(FileBytes(first));
    if (second.Count() != first.Count())
        std::abort();  // a written person always comes back
    CBorrowers third;
    third.LoadBytes(FileBytes(second));
    if (third.Persons() != second.Persons())
        std::abort();
    return 0;
}
