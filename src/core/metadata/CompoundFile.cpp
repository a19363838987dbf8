#include "metadata/CompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>
#include <mutex>

namespace {

// libgsf reports damaged files on the standard error stream; the readers fail quietly instead.
void PrepareLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        g_log_set_handler("libgsf", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK & ~G_LOG_LEVEL_ERROR),
                          [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

std::unique_ptr<GsfInfile, void (*)(GsfInfile*)> OpenStorage(GsfInput* input) {
    GError* error = nullptr;
    GsfInfile* storage = input != nullptr ? gsf_infile_msole_new(input, &error) : nullptr;
    if (error != nullptr)
        g_error_free(error);
    return {storage, [](GsfInfile* s) {
                if (s != nullptr)
                    g_object_unref(s);
            }};
}

}  // namespace

struct CCompoundFile::SHandles {
    GsfInfile* storage = nullptr;
    ~SHandles() {
        if (storage != nullptr)
            g_object_unref(storage);
    }
};

CCompoundFile::CCompoundFile(std::unique_ptr<SHandles> handles) : m_handles(std::move(handles)) {}
CCompoundFile::~CCompoundFile() = default;

std::unique_ptr<CCompoundFile> CCompoundFile::Open(const std::string& path) {
    PrepareLibrary();
    GError* error = nullptr;
    GsfInput* input = gsf_input_stdio_new(path.c_str(), &error);
    if (error != nullptr)
        g_error_free(error);
    auto storage = OpenStorage(input);
    if (input != nullptr)
        g_object_unref(input);  // the storage holds its own reference
    if (!storage)
        return nullptr;
    auto handles = std::make_unique<SHandles>();
    handles->storage = storage.release();
    return std::unique_ptr<CCompoundFile>(new CCompoundFile(std::move(handles)));
}

std::unique_ptr<CCompoundFile> CCompoundFile::OpenMemory(std::string_view bytes) {
    PrepareLibrary();
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                           static_cast<gsf_off_t>(bytes.size()), FALSE);
    auto storage = OpenStorage(input);
    if (input != nullptr)
        g_object_unref(input);
    if (!storage)
        return nullptr;
    auto handles = std::make_unique<SHandles>();
    handles->storage = storage.release();
    return std::unique_ptr<CCompoundFile>(new CCompoundFile(std::move(handles)));
}

std::optional<std::string> CCompoundFile::ReadStream(std::string_view name, std::size_t maxBytes) const {
    const std::string childName(name);
    GsfInput* stream = gsf_infile_child_by_name(m_handles->storage, childName.c_str());
    if (stream == nullptr)
        return std::nullopt;
    std::optional<std::string> bytes;
    const gsf_off_t size = gsf_input_size(stream);
    if (size >= 0 && static_cast<std::uint64_t>(size) <= maxBytes) {
        std::string data(static_cast<std::size_t>(size), '\0');
        if (size == 0 || gsf_input_read(stream, static_cast<std::size_t>(size), reinterpret_cast<guint8*>(data.data())) != nullptr)
            bytes = std::move(data);
    }
    g_object_unref(stream);
    return bytes;
}
