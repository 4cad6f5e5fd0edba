// Helpers the image benchmarks share: a private scratch folder in the user's
// cache folder, photograph-like test pictures written as JPEGs by cjpeg,
// child programs run to completion, processor time and peak memory.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace mqt_bench {

// Runs a program found on PATH (or named by a path) and waits for it; throws
// unless it exits with 0. `what` names it in the error.
inline void run(std::vector<std::string> args, const std::string& what = {}) {
    const std::string name = what.empty() ? args[0] : what;
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(name + " cannot be started");
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(name + " failed");
    }
}

// A photograph-like RGB picture: smooth ramps, soft edges and a little grain,
// samples scaled to `max`.
template <typename Sample = uint8_t>
std::vector<Sample> picture(uint32_t width, uint32_t height, uint32_t max = 255) {
    std::vector<Sample> samples(size_t{width} * height * 3);
    uint32_t state = 12345;
    size_t i = 0;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const double ramp = c == 0   ? double(x) / width
                                    : c == 1 ? double(y) / height
                                             : 0.5 + 0.4 * ((x / 300 + y / 200) % 2);
                const double grain = double(state >> 28) / 16.0 * 0.04;
                samples[i++] = Sample((ramp * 0.9 + grain) * max);
            }
        }
    }
    return samples;
}

// `name` plus this process's id in the user's cache folder.
inline std::filesystem::path cacheFolder(const std::string& name) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = cache && *cache
                                           ? std::filesystem::path(cache)
                                           : std::filesystem::path(home ? home : ".") / ".cache";
    return base / (name + "-" + std::to_string(::getpid()));
}

// Creates `folder` (and its parents) readable by the user alone.
inline void makePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
}

// A picture() of the size written as folder/name.jpg by cjpeg -quality 90,
// with the ICC profile embedded when one is named; returns the JPEG's path.
inline std::string writeJpeg(const std::filesystem::path& folder, const std::string& name,
                             uint32_t width, uint32_t height, const std::string& icc = {}) {
    const auto rgb = picture(width, height);
    const std::string ppm = (folder / (name + ".ppm")).string();
    {
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        out.write(reinterpret_cast<const char*>(rgb.data()), std::streamsize(rgb.size()));
    }
    const std::string jpeg = (folder / (name + ".jpg")).string();
    std::vector<std::string> args = {"cjpeg", "-quality", "90"};
    if (!icc.empty()) {
        args.insert(args.end(), {"-icc", icc});
    }
    args.insert(args.end(), {"-outfile", jpeg, ppm});
    run(std::move(args));
    std::filesystem::remove(ppm);
    return jpeg;
}

// `first` and count - 1 hard links to it beside it, named photo1, photo2, …
// with its extension: one file's bytes under `count` names.
inline std::vector<std::string> hardLinked(const std::string& first, int count) {
    const std::filesystem::path from = first;
    std::vector<std::string> paths = {first};
    for (int i = 1; i < count; ++i) {
        const std::filesystem::path to =
            from.parent_path() / ("photo" + std::to_string(i) + from.extension().string());
        std::filesystem::create_hard_link(from, to);
        paths.push_back(to.string());
    }
    return paths;
}

// Processor time (user and system) of this process or of its finished
// children, in milliseconds: on a busy machine a steadier yardstick than the
// wall clock.
inline double cpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// This process's peak resident memory in kilobytes (VmHWM).
inline long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

} // namespace mqt_bench
