#include "TerminalGuard.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "files/FileIo.h"

namespace {

struct STerminal {
    int fd;
    bool pendingC2 = false;  // a 0xC2 byte that may start a C1 control in the next write
};

ssize_t WriteCleaned(void* cookie, const char* data, size_t size) {
    auto& terminal = *static_cast<STerminal*>(cookie);
    std::string shown;
    shown.reserve(size + 1);
    for (size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (terminal.pendingC2) {
            terminal.pendingC2 = false;
            if (c >= 0x80 && c <= 0x9F) {  // U+0080..U+009F: a C1 control such as CSI
                shown += '?';
                continue;
            }
            shown += '\xC2';
        }
        if (c == 0xC2) {
            terminal.pendingC2 = true;
        } else if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            shown += '?';
        } else {
            shown += static_cast<char>(c);
        }
    }
    return WriteAllToDescriptor(terminal.fd, shown) ? static_cast<ssize_t>(size) : -1;
}

// The streams live as long as the process: their state is static, never freed.
FILE* Guarded(FILE* stream, STerminal& terminal, int mode) {
    std::fflush(stream);
    cookie_io_functions_t functions{};
    functions.write = WriteCleaned;
    FILE* guarded = fopencookie(&terminal, "w", functions);
    if (!guarded)
        return stream;
    std::setvbuf(guarded, nullptr, mode, 0);
    return guarded;
}

}  // namespace

void GuardTerminalStreams() {
    static STerminal out{STDOUT_FILENO};
    static STerminal error{STDERR_FILENO};
    if (isatty(STDOUT_FILENO))
        stdout = Guarded(stdout, out, _IOLBF);
    if (isatty(STDERR_FILENO))
        stderr = Guarded(stderr, error, _IONBF);
}
