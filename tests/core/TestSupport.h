/*
 * Gives tests temporary folders, whole-file reads and writes, and a system code page that is
 * restored afterwards.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "text/CodePages.h"

// A folder of its own for one test, removed afterwards.
class CTempFolder {
public:
    CTempFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "invenario-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~CTempFolder() {
        // With an error code remove_all reports failures without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Sets the system code page for the life of a test.
class CScopedSystemCodePage {
public:
    explicit CScopedSystemCodePage(int codePage) : m_old(CCodePages::System()) {
        CCodePages::SetSystem(codePage);
    }
    ~CScopedSystemCodePage() { CCodePages::SetSystem(m_old); }

private:
    int m_old;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes when the statement ends, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}
