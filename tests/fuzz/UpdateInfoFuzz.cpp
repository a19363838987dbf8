// Any bytes as the update information file: read and turned into the dialog for every kind of
// check; release texts compare consistently (antisymmetric, equal to themselves).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/UpdateCheck.h"

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SUpdateInfo info = ParseUpdateInfo(text);
    for (const bool userStarted : {false, true})
        for (const bool hidden : {false, true}) {
            const SUpdateDialog answer = DecideUpdateDialog(info, "7.1.0", userStarted, hidden, "https://maker.example/");
            if (userStarted && !answer.show)
                std::abort();  // asked: the user always gets an answer
            if (!answer.dialog.checkBoxText.empty() && hidden)
                std::abort();  // a silenced message offers no box again
        }
    if (CompareReleases(info.version, info.version) != 0 ||
        Sign(CompareReleases(info.version, "7.1.0")) != -Sign(CompareReleases("7.1.0", info.version)) ||
        Sign(CompareReleases(text, info.version)) != -Sign(CompareReleases(info.version, text)))
        std::abort();
    return 0;
}
