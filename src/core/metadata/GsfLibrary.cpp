#include "metadata/GsfLibrary.h"

#include <gsf/gsf-utils.h>

#include <mutex>

void PrepareGsfLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        const auto silent = [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {};
        // Parts of the library log without a domain of their own, and its objects' checks
        // under GLib's: none of it belongs in the program's output.
        for (const char* domain : {"libgsf", "libgsf:msole", "libgsf:zip", "libgsf:utils",
                                   static_cast<const char*>(nullptr), "GLib-GObject"})
            g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK & ~G_LOG_LEVEL_ERROR), silent, nullptr);
    });
}
