// Any stored text as a protected password: never a crash nor a read past the input; and any
// text protected with the same key comes back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/ProtectedText.h"

namespace {

const CProtectedText& Protector() {
    static const std::string key = [] {
        char folder[] = "/tmp/protected-text-fuzz-XXXXXX";
        return std::string(mkdtemp(folder)) + "/Invenario.key";
    }();
    static const CProtectedText protector(key);
    return protector;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CProtectedText& protector = Protector();
    protector.Unprotect(text);
    protector.Unprotect(CProtectedText::kPrefix + text);
    const std::string sealed = protector.Protect(text);
    if (sealed.empty() || protector.Unprotect(sealed) != text)
        std::abort();
    return 0;
}
