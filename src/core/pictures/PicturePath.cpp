#include "pictures/PicturePath.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string PicturePath(const std::string& folder, const std::string& name) {
    if (name.empty())
        return {};
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.empty() || *relative.begin() == "..")
        return {};
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + relative.string();
}
