/*
 * Turns picture names into paths inside a folder and finds names still unused there. PicturePath
 * works on the text alone, without touching the disk; FreePictureName runs each candidate through
 * it, so its refusals apply there too. PassesThroughFolderLink covers what text cannot show,
 * asking the disk about the folders on the way.
 */
#include "pictures/PicturePath.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string PicturePath(const std::string& folder, const std::string& name) {
    if (name.empty())
        return {};
    // Normalising first leaves .. only at the front: a/../b.jpg becomes b.jpg, while a/../../b.jpg
    // becomes ../b.jpg and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..")
        return {};
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + relative.string();
}

std::string FreePictureName(const std::string& folder, const std::string& name) {
    const auto taken = [&folder](const std::string& candidate) {
        const std::string path = PicturePath(folder, candidate);
        std::error_code error;
        // A link, also a dangling one, counts as taken: a new picture never goes through it.
        return path.empty() || fs::exists(fs::symlink_status(path, error));
    };
    if (!taken(name))
        return name;
    const std::size_t dot = name.find_last_of('.');
    // A leading dot starts no extension: .jpg becomes .jpg (2), rose.jpg becomes rose (2).jpg.
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    for (int n = 2; n < 10000; ++n) {
        const std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

bool PassesThroughFolderLink(const std::string& folder, const std::string& path) {
    const fs::path inside = fs::path(path).lexically_relative(folder);
    fs::path at = folder;
    std::error_code error;
    // Stops before the last part, the file itself: for a/b.jpg only a is tested.
    for (auto part = inside.begin(); part != inside.end() && std::next(part) != inside.end(); ++part) {
        at /= *part;
        const fs::file_status status = fs::symlink_status(at, error);
        if (fs::is_symlink(status))
            return true;
        if (!fs::exists(status))
            return false;  // the rest is made new, as real folders
    }
    return false;
}
