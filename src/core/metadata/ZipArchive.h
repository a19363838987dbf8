#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether bytes begin with the signature of a zip archive.
bool IsZipArchive(std::string_view start);

// Read access to a zip archive in memory through libgsf (its inflater and its bounds checks).
class CZipArchive {
public:
    // None when the bytes are no zip archive it can read. The bytes must outlive the object.
    static std::unique_ptr<CZipArchive> OpenMemory(std::string_view bytes);
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    // A member by its path ("tellico.xml", "images/cover.png"); none when it is absent, a folder,
    // damaged, or longer than `maxBytes`.
    std::optional<std::string> Read(std::string_view path, std::size_t maxBytes) const;
    // The names of the files in a folder of the archive ("" for the top).
    std::vector<std::string> Names(std::string_view folder) const;

private:
    struct SHandles;
    explicit CZipArchive(std::unique_ptr<SHandles> handles);
    std::unique_ptr<SHandles> m_handles;
};

// Writes a zip archive of named members (stored deflated) into bytes; false when libgsf fails.
bool WriteZipArchive(const std::vector<std::pair<std::string, std::string>>& members, std::string& bytes);
