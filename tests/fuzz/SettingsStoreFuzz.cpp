// Feeds any bytes to the settings store as Invenario.ini, then drives what reads counts from it
// (the open-file list, every setting with the protected password) and checks that writing and
// reading settle: a store written once reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/AppSettings.h"
#include "settings/ProtectedText.h"
#include "settings/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSettingsStore store;
    store.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    ReadOpenFileList(store);  // a count of 2^31 must cost nothing
    CAppSettings settings;
    settings.LoadSettings(store, CProtectedText("/nonexistent/Invenario.key"));
    const std::string written = store.Serialize();
    CSettingsStore again;
    again.Parse(written);
    if (again.Serialize() != written)
        std::abort();
    return 0;
}
