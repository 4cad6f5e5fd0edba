// Shared by the fuzz targets: a private scratch folder for targets that feed
// their input through a file, under the user's cache folder (never /tmp),
// removed when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::fuzz {

inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path base = cache != nullptr && *cache != 0
                                         ? std::filesystem::path(cache)
                                         : std::filesystem::path(home != nullptr ? home : ".") /
                                               ".cache";
        const std::filesystem::path path =
            base / ("marquetta-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        ::chmod(path.c_str(), 0700);
        static std::string removeAtExit;
        removeAtExit = path.string();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return path.string();
    }();
    return folder;
}

inline std::string writeScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace qmk::fuzz
