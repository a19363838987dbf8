/*
 * Wraps libgsf's reference-counted objects to read and build zip archives in memory. Opening
 * leaves one owned root, and both reading a member and listing a folder walk from it by path,
 * releasing what they looked up before they return. Writing goes the other way: members go into
 * folders, folders into the zip, the zip into a memory output, and these must be closed in that
 * order before the bytes are taken.
 */
#include "metadata/ZipArchive.h"

#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-zip.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <map>

#include "metadata/GsfLibrary.h"

namespace {

// The child of a folder by a path of names, or null; the caller owns it.
GsfInput* ChildByPath(GsfInfile* root, std::string_view path) {
    GsfInfile* folder = root;
    // The extra reference lets each round release the folder it leaves in the same way, while the
    // archive keeps its own root.
    g_object_ref(folder);
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string name(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        // An empty name finds nothing, so "/a", "a//b" and "a/" all give null. "images/cover.png"
        // looks up "images", then starts again at 7 with "cover.png".
        GsfInput* child = name.empty() ? nullptr : gsf_infile_child_by_name(folder, name.c_str());
        g_object_unref(folder);
        if (child == nullptr || slash == std::string_view::npos)
            return child;
        if (!GSF_IS_INFILE(child)) {
            g_object_unref(child);
            return nullptr;
        }
        folder = GSF_INFILE(child);
        start = slash + 1;
    }
}

}  // namespace

bool IsZipArchive(std::string_view start) {
    return start.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

struct CZipArchive::SHandles {
    GsfInfile* root = nullptr;
    ~SHandles() {
        if (root != nullptr)
            g_object_unref(root);
    }
};

CZipArchive::CZipArchive(std::unique_ptr<SHandles> handles) : m_handles(std::move(handles)) {}
// Defaulted here because the unique_ptr can only delete SHandles where that type is complete.
CZipArchive::~CZipArchive() = default;

std::unique_ptr<CZipArchive> CZipArchive::OpenMemory(std::string_view bytes) {
    PrepareGsfLibrary();
    // FALSE means libgsf neither copies nor frees the bytes, which is why they must outlive the
    // archive.
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                           static_cast<gsf_off_t>(bytes.size()), FALSE);
    if (input == nullptr)
        return nullptr;
    GError* error = nullptr;
    GsfInfile* root = gsf_infile_zip_new(input, &error);
    g_clear_error(&error);
    // The zip object holds its own reference to the input, so ours goes whether or not opening
    // worked.
    g_object_unref(input);
    if (root == nullptr)
        return nullptr;
    auto handles = std::make_unique<SHandles>();
    handles->root = root;
    return std::unique_ptr<CZipArchive>(new CZipArchive(std::move(handles)));
}

std::optional<std::string> CZipArchive::Read(std::string_view path, std::size_t maxBytes) const {
    GsfInput* member = ChildByPath(m_handles->root, path);
    if (member == nullptr)
        return std::nullopt;
    std::optional<std::string> bytes;
    const gsf_off_t size = gsf_input_size(member);
    // libgsf gives plain zip members the infile type too, so the type alone can't tell a folder;
    // having children does.
    const bool folder = GSF_IS_INFILE(member) && gsf_infile_num_children(GSF_INFILE(member)) > 0;
    // The size is checked before the buffer is allocated, so an oversized member costs no memory.
    if (!folder && size >= 0 && static_cast<std::uint64_t>(size) <= maxBytes) {
        std::string data(static_cast<std::size_t>(size), '\0');
        // An empty member skips the read and comes back as an empty string, not as none.
        if (size == 0 || gsf_input_read(member, static_cast<std::size_t>(size), reinterpret_cast<guint8*>(data.data())) != nullptr)
            bytes = std::move(data);
    }
    g_object_unref(member);
    return bytes;
}

std::vector<std::string> CZipArchive::Names(std::string_view folder) const {
    std::vector<std::string> names;
    GsfInfile* at = m_handles->root;
    GsfInput* child = nullptr;
    if (!folder.empty()) {
        child = ChildByPath(m_handles->root, folder);
        if (child == nullptr || !GSF_IS_INFILE(child)) {
            if (child != nullptr)
                g_object_unref(child);
            return names;
        }
        // Borrowed from child, which is therefore released only after the names are copied.
        at = GSF_INFILE(child);
    }
    const int count = gsf_infile_num_children(at);
    for (int i = 0; i < count; ++i)
        if (const char* name = gsf_infile_name_by_index(at, i))
            names.emplace_back(name);
    if (child != nullptr)
        g_object_unref(child);
    return names;
}

bool WriteZipArchive(const std::vector<std::pair<std::string, std::string>>& members, std::string& bytes) {
    PrepareGsfLibrary();
    GsfOutput* memory = gsf_output_memory_new();
    GError* error = nullptr;
    GsfOutfile* zip = gsf_outfile_zip_new(memory, &error);
    g_clear_error(&error);
    if (zip == nullptr) {
        g_object_unref(memory);
        return false;
    }
    bool ok = true;
    std::map<std::string, GsfOutput*> folders;  // made once each, closed after their members
    for (const auto& [path, data] : members) {
        GsfOutfile* parent = zip;
        std::string name = path;
        if (const std::size_t slash = path.rfind('/'); slash != std::string::npos) {
            const std::string folder = path.substr(0, slash);
            name = path.substr(slash + 1);
            // A reference into the map, so a folder made here is found again by the next member
            // with the same path before its last slash.
            GsfOutput*& made = folders[folder];
            if (made == nullptr)
                made = gsf_outfile_new_child(zip, folder.c_str(), TRUE);
            if (made == nullptr) {
                ok = false;
                break;
            }
            parent = GSF_OUTFILE(made);
        }
        GsfOutput* member = gsf_outfile_new_child(parent, name.c_str(), FALSE);
        ok = member != nullptr &&
             gsf_output_write(member, data.size(), reinterpret_cast<const guint8*>(data.data())) && gsf_output_close(member);
        if (member != nullptr)
            g_object_unref(member);
        if (!ok)
            break;
    }
    for (auto& [folder, output] : folders) {
        if (output != nullptr) {
            // The close stands before ok so that it runs even after an earlier failure.
            ok = gsf_output_close(output) && ok;
            g_object_unref(output);
        }
    }
    ok = gsf_output_close(GSF_OUTPUT(zip)) && ok;
    g_object_unref(zip);
    if (ok) {
        // The pointer belongs to the memory output, so the bytes are copied out before its
        // release; on failure the caller's string stays untouched.
        const guint8* written = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        const gsf_off_t size = gsf_output_size(memory);
        bytes.assign(reinterpret_cast<const char*>(written), static_cast<std::size_t>(size));
    }
    g_object_unref(memory);
    return ok;
}
