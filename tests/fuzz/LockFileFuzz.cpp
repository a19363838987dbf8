// Any lock file beside a catalogue (another user's program, or anyone on a shared folder, wrote
// it): read without a crash nor a read past the input, and what it names reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/CatalogueLock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SLockOwner owner = CCatalogueLock::Parse(std::string(reinterpret_cast<const char*>(data), size));
    const SLockOwner again = CCatalogueLock::Parse(CCatalogueLock::Text(owner));
    if (again.user != owner.user || again.host != owner.host || again.pid != owner.pid || again.since != owner.since)
        std::abort();
    return 0;
}
