// The pages a printer rebuilt from its print jobs as files a person can
// look at: each page a PNG (8 bits per sample, reduced by a whole factor to
// at most kPageFileSide pixels on its longer side) and, per job, a small text
// file with the job's settings (paper, media, quality, copies).
#pragma once

#include "printeremu/Record.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace printeremu {

inline constexpr uint32_t kPageFileSide = 3000;

// The settings a job was sent with, from its configuration documents;
// empty texts for those it did not name.
struct JobSettings {
    std::string paper;
    std::string media;
    std::string quality;
    std::string inputBin;
    uint32_t copies = 0;
};
JobSettings settingsOf(const Record& record, const JobRecord& job);

// The page as an 8-bit RGB PNG; false with a message when it cannot be
// written (an empty page, a folder that is not there).
bool writePagePng(const PageImage& page, const std::filesystem::path& file, std::string* error);

// An 8-bit RGB picture read back from a PNG file.
struct RgbPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb; // R, G, B per pixel, rows top to bottom
};
// The PNG as 8-bit RGB; empty (width 0) for a file that is no PNG.
RgbPicture readRgbPng(const std::filesystem::path& file);

// The job's pages as "job-<id>-page-<n>.png" (n from 1) and its settings as
// "job-<id>.txt" in the folder; the files written, in that order. A job
// without rebuilt pages gives only its text file.
std::vector<std::filesystem::path> writeJobFiles(const Record& record, const JobRecord& job,
                                                 const std::filesystem::path& folder,
                                                 std::string* error);

} // namespace printeremu
