// Any arguments (the input split at NUL bytes) as the program's command line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    CMyCommandLineInfo info;
    info.Parse(arguments);
    // The file to open is one of the arguments, never an option ("-" alone is a name).
    if (info.m_strFileName.size() > 1 && info.m_strFileName[0] == '-')
        std::abort();
    return 0;
}
