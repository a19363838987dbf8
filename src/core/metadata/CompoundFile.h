#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Whether bytes begin with the signature of a compound file.
bool IsCompoundFile(std::string_view start);

// Read access to a compound file (structured storage of Office 97-2003 documents and older
// catalogues) through libgsf, which follows the sector chains with their bounds and loop checks.
class CCompoundFile {
public:
    // None when the file cannot be read or is no compound file.
    static std::unique_ptr<CCompoundFile> Open(const std::string& path);
    // The bytes must outlive the object.
    static std::unique_ptr<CCompoundFile> OpenMemory(std::string_view bytes);
    ~CCompoundFile();
    CCompoundFile(const CCompoundFile&) = delete;
    CCompoundFile& operator=(const CCompoundFile&) = delete;

    // A stream of the root storage by its name; none when it is absent or longer than `maxBytes`.
    std::optional<std::string> ReadStream(std::string_view name, std::size_t maxBytes) const;

private:
    struct SHandles;
    static std::unique_ptr<CCompoundFile> FromInput(struct _GsfInput* input);
    explicit CCompoundFile(std::unique_ptr<SHandles> handles);
    std::unique_ptr<SHandles> m_handles;
};
