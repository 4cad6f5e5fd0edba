// Shared by the fuzz targets: a private scratch folder for targets that feed
// their input through a file, under the user's cache folder (never a folder other users share);
// the replay program removes it when done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::fuzz {

// Empty until a target first asks for the folder.
inline std::string& scratchPath() {
    static std::string path;
    return path;
}

inline const std::string& scratchFolder() {
    std::string& path = scratchPath();
    if (path.empty()) {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        const std::filesystem::path base =
            cache != nullptr && *cache != 0
                ? std::filesystem::path(cache)
                : std::filesystem::path(home != nullptr ? home : ".") / ".cache";
        const std::filesystem::path folder =
            base / ("marquetta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), 0700);
        path = folder.string();
    }
    return path;
}

// Called by the replay program once every input ran.
inline void removeScratchFolder() {
    if (!scratchPath().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratchPath(), ignored);
        scratchPath().clear();
    }
}

inline std::string writeScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace qmk::fuzz
