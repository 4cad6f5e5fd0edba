// The pages a printer rebuilt from its print jobs as files a person can
// look at: each page a PNG of the whole sheet (8 bits per sample, white where
// nothing was printed, reduced by a whole factor to at most kPageFileSide
// pixels on its longer side) and, per job, a small text file with the job's
// settings (paper, media, quality, copies).
#pragma once

#include "printeremu/Record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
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
    // The paper's sides in hundredths of a millimetre, from the size's name
    // ("iso_a4_210x297mm", "na_letter_8.5x11in") or, for a size of the
    // user's, its custom width and height; 0 when the job does not say.
    uint32_t paperWidth = 0;
    uint32_t paperHeight = 0;
    // The print area's sides as the job sent them (0 when it did not): a
    // print area wider than high puts the paper's longer side across.
    uint32_t printAreaWidth = 0;
    uint32_t printAreaHeight = 0;
    // Where the print area starts on the sheet, in hundredths of a
    // millimetre from its left and top edges, as the job sent it: the
    // printer's border for the input bin, below 0 where a borderless print
    // runs over the edge; 0 when the job does not say.
    int32_t printAreaLeft = 0;
    int32_t printAreaTop = 0;
};
JobSettings settingsOf(const Record& record, const JobRecord& job);

// The sides, in hundredths of a millimetre, that a paper size's name ends
// with ("_210x297mm", "_8.5x11in"); nullopt for a name without them.
struct PaperSides {
    uint32_t width = 0;
    uint32_t height = 0;
};
std::optional<PaperSides> paperSidesOf(const std::string& name);

// Where the page's first dot lies on its sheet, in the page's own pixels
// from the sheet's left and top edges: the print area's corner the job
// sent; 0, 0 when the resolution is unknown.
struct PagePlacement {
    int32_t left = 0;
    int32_t top = 0;
};
PagePlacement placementOf(const PageImage& page, const JobSettings& settings);

// The whole sheet of a page in its own pixels: the paper at the page's
// resolution, its longer side across when the print area is wider than high
// or when only so the printed area fits, and never smaller than the printed
// area where it is placed; the printed area alone when the paper or the
// resolution is unknown.
PaperSides sheetOf(const PageImage& page, const JobSettings& settings);

// The page as an 8-bit RGB PNG of `sheet` pixels (the page's own extent
// when smaller or not given) with the page's first dot at `at` (what lies
// beyond the sheet's edges left out), white beyond the printed area; false
// with a message when it cannot be written (an empty page, a folder that is
// not there). A sheet longer than kPageFileSide pixels is reduced by the
// smallest whole factor that brings it within: the picture's resolution is
// the page's divided by that factor, and its PNG says so.
bool writePagePng(const PageImage& page, const std::filesystem::path& file, std::string* error,
                  PaperSides sheet = {}, PagePlacement at = {});

// A box in dots of the sheet: its left and top edges and the right and
// bottom ones past its last dot.
struct DotBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
std::ostream& operator<<(std::ostream& out, const DotBox& b);

// What a page's inked dots (any of R, G, B more than 2 % below the paper's
// white) show against boxes on its sheet, the page placed at `at`: each
// dot is the first box's that it lies within two dots of, or a stray.
struct DotsInBoxes {
    struct Found {
        // The box the box's dots span: left and top at the largest double,
        // right and bottom at -1 while it has none.
        DotBox span;
        uint64_t dots = 0;
    };
    std::vector<Found> boxes; // in the order the boxes were given
    uint64_t stray = 0;
};
DotsInBoxes dotsInBoxes(const PageImage& page, PagePlacement at, const std::vector<DotBox>& boxes);

// An 8-bit RGB picture read back from a PNG file.
struct RgbPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb; // R, G, B per pixel, rows top to bottom
};
// The PNG as 8-bit RGB; empty (width 0) for a file that is no PNG.
RgbPicture readRgbPng(const std::filesystem::path& file);

// The job's pages as "job-<id>-page-<n>.png" (n from 1), each its whole
// sheet, and its settings as "job-<id>.txt" in the folder; the files written, in that order. A job
// without rebuilt pages gives only its text file. Files already there are
// never replaced: where the folder holds files of a job of that id, the
// names are "job-<id>-2...", "job-<id>-3..." and so on.
std::vector<std::filesystem::path> writeJobFiles(const Record& record, const JobRecord& job,
                                                 const std::filesystem::path& folder,
                                                 std::string* error);

} // namespace printeremu
