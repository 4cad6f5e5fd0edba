// The pages a printer rebuilt, as files and measured: the PNG holds the page's colours
// at 8 bits (16-bit samples keep their high byte), a page larger than the
// file's side is reduced by a whole factor to the mean of the pixels it
// covers, an empty page is refused; the job's text file names the settings
// its own link sent, nested or not, and not those of another link. The
// picture is the whole sheet: the paper the job names at the page's
// resolution, turned as its print area lies, the print placed at the print
// area's corner the job sent, white beyond what was printed. A copied page
// shares its samples until one side writes.
#include "printeremu/PageFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace printeremu {
namespace {

namespace fs = std::filesystem;

// The test reads the files back as the page checks of other tests do.
RgbPicture readPng(const fs::path& file) {
    return readRgbPng(file);
}

// A page of one colour with a block of another at its top left.
PageImage pageOf(uint32_t width, uint32_t height, uint32_t bits, std::vector<uint16_t> ground,
                 std::vector<uint16_t> block, uint32_t blockSide) {
    PageImage page;
    page.width = width;
    page.height = height;
    page.bits = bits;
    page.resolution = 360;
    page.samples.resize(static_cast<size_t>(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const auto& colour = x < blockSide && y < blockSide ? block : ground;
            for (unsigned c = 0; c < 3; ++c) {
                page.samples[(static_cast<size_t>(y) * width + x) * 3 + c] = colour[c];
            }
        }
    }
    return page;
}

class PageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("XDG_CACHE_HOME");
        folder_ = fs::path(base ? base : ".") / ("page-files-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(PageFilesTest, APageBecomesAnEightBitPngOfItsColoursReducedWhenLarge) {
    const uint32_t big = kPageFileSide * 2 + 2; // reduced by 3
    const struct {
        const char* what;
        PageImage page;
        uint32_t width, height;
        std::vector<uint8_t> corner, ground;
    } cases[] = {
        {"8 bits",
         pageOf(40, 30, 8, {255, 255, 255}, {230, 20, 20}, 10),
         40,
         30,
         {230, 20, 20},
         {255, 255, 255}},
        {"16 bits",
         pageOf(8, 6, 16, {0x1400, 0x28ff, 0xe600}, {0xffff, 0, 0x8000}, 2),
         8,
         6,
         {255, 0, 128},
         {20, 40, 230}},
        {"larger than the file",
         pageOf(big, 9, 8, {0, 0, 0}, {90, 90, 90}, 3),
         2001,
         3,
         {90, 90, 90},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder_ / "page.png";
        std::string error;
        ASSERT_TRUE(writePagePng(c.page, file, &error)) << error;
        const RgbPicture read = readPng(file);
        ASSERT_EQ(read.width, c.width);
        ASSERT_EQ(read.height, c.height);
        const std::vector<uint8_t> first(read.rgb.begin(), read.rgb.begin() + 3);
        const std::vector<uint8_t> last(read.rgb.end() - 3, read.rgb.end());
        EXPECT_EQ(first, c.corner);
        EXPECT_EQ(last, c.ground);
    }
    // A 2 × 2 pixel reduced mean: two black and two white of each output pixel.
    PageImage mixed = pageOf(kPageFileSide * 2, 2, 8, {255, 255, 255}, {0, 0, 0}, 0);
    for (uint32_t x = 0; x < mixed.width; ++x) {
        for (unsigned c = 0; c < 3; ++c) {
            mixed.samples[static_cast<size_t>(x) * 3 + c] = 0;
        }
    }
    std::string error;
    ASSERT_TRUE(writePagePng(mixed, folder_ / "mixed.png", &error)) << error;
    const RgbPicture read = readPng(folder_ / "mixed.png");
    ASSERT_EQ(read.width, kPageFileSide);
    EXPECT_EQ(read.rgb[0], 128);

    EXPECT_FALSE(writePagePng(PageImage{}, folder_ / "empty.png", &error));
    EXPECT_FALSE(
        writePagePng(pageOf(2, 2, 8, {0, 0, 0}, {0, 0, 0}, 0), folder_ / "none" / "a.png", &error));
}

// The record handed to a test is a copy: its pages' samples are the
// emulator's own until one side writes, which then takes a copy of its own.
TEST(PageSamples, ACopiedPageSharesItsSamplesUntilOneSideWrites) {
    PageImage page = pageOf(3, 2, 8, {255, 255, 255}, {10, 20, 30}, 1);
    const PageImage copy = page;
    EXPECT_EQ(copy.samples.data(), std::as_const(page).samples.data());
    EXPECT_TRUE(copy.samples == page.samples);

    page.samples[0] = 99;
    EXPECT_NE(copy.samples.data(), std::as_const(page).samples.data());
    EXPECT_EQ(page.sample(0, 0, 0), 99);
    EXPECT_EQ(copy.sample(0, 0, 0), 10);
    EXPECT_EQ(copy.sample(2, 1, 2), 255);
    EXPECT_FALSE(copy.samples == page.samples);

    const PageImage none;
    EXPECT_TRUE(none.samples.empty());
    EXPECT_EQ(none.sample(0, 0, 0), 0) << "outside a page of no size is its white";
}

// Each inked dot (over 2 % below white in any colour) counts for the first
// box it lies within two dots of, on the sheet where the page is placed;
// a dot near no box is a stray, a dot at the paper's white is no dot.
TEST(DotsInBoxes, EachInkedDotCountsForTheFirstBoxNearItOrIsAStray) {
    PageImage page = pageOf(20, 10, 16, {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0x8000, 0xFFFF}, 4);
    const auto paint = [&page](uint32_t x, uint32_t y, std::vector<uint16_t> rgb) {
        std::copy(rgb.begin(), rgb.end(), page.samples.begin() + (y * page.width + x) * 3);
    };
    paint(12, 5, {0xFFFF, 0xFFFF, 0xFFFF - 1400}); // 2.1 % below white in blue
    paint(13, 5, {0xFFFF, 0xFFFF - 1200, 0xFFFF}); // 1.8 %: paper
    paint(19, 9, {0, 0, 0});                       // near no box
    const PagePlacement at{3, 1};
    // The first box holds the block (sheet 3..7 × 1..5) and, by two dots,
    // the dot at sheet (15, 6) too; the second, lying over both, gets none.
    const std::vector<DotBox> boxes{{4, 2, 13, 5}, {0, 0, 30, 30}};
    const DotsInBoxes found = dotsInBoxes(page, at, boxes);
    ASSERT_EQ(found.boxes.size(), 2u);
    EXPECT_EQ(found.boxes[0].dots, 17u);
    EXPECT_EQ(found.boxes[0].span.left, 3);
    EXPECT_EQ(found.boxes[0].span.top, 1);
    EXPECT_EQ(found.boxes[0].span.right, 16);
    EXPECT_EQ(found.boxes[0].span.bottom, 7);
    EXPECT_EQ(found.boxes[1].dots, 1u);
    EXPECT_EQ(found.boxes[1].span.left, 22);
    EXPECT_EQ(found.stray, 0u);

    const DotsInBoxes alone = dotsInBoxes(page, at, {boxes[0]});
    EXPECT_EQ(alone.boxes[0].dots, 17u);
    EXPECT_EQ(alone.stray, 1u);
}

TEST_F(PageFilesTest, TheJobsFilesNameTheSettingsOfItsOwnLink) {
    const auto element = [](std::string name, std::string text, std::vector<Element> inner = {}) {
        return Element{std::move(name), std::move(text), {}, std::move(inner)};
    };
    Record record;
    CommandRecord other;
    other.connection = 1;
    other.command.parsed = true;
    other.command.operation = "SetJobConfiguration";
    other.command.params = {element("ravo:papersize", "na_letter")};
    CommandRecord own;
    own.connection = 2;
    own.command.parsed = true;
    own.command.operation = "SetJobConfiguration";
    own.command.params = {
        element("ravo:papersize", "iso_a4"),
        element("ravo:media", "",
                {element("ravo:papertype", "photogloss"), element("ravo:inputbin", "inputbin_p1")}),
        element("ravo:printquality", "high")};
    record.commands = {own, other};
    JobRecord job;
    job.connection = 2;
    job.jobId = "00000007";
    job.copies = 2;
    job.stream.checked = true;
    job.stream.ok = true;
    job.stream.pages = {pageOf(4, 4, 8, {255, 255, 255}, {0, 0, 0}, 1)};
    record.jobs = {job};

    std::string error;
    const auto files = writeJobFiles(record, job, folder_, &error);
    ASSERT_EQ(files.size(), 2U) << error;
    EXPECT_EQ(files[0].filename(), "job-00000007-page-1.png");
    EXPECT_EQ(readPng(files[0]).width, 4U);
    std::ifstream in(files[1]);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* line : {"paper=iso_a4\n", "media=photogloss\n", "quality=high\n",
                             "inputbin=inputbin_p1\n", "copies=2\n", "pages=1\n"}) {
        EXPECT_NE(text.str().find(line), std::string::npos) << line << " in\n" << text.str();
    }
}

// A host that names every job alike, and a printer started afresh that
// counts its ids from the start again: a job of an id whose files are there
// already is written beside them, never over them.
TEST_F(PageFilesTest, AJobOfAnIdAlreadyWrittenGoesBesideTheEarlierFilesNotOverThem) {
    const auto textOf = [](const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    Record record;
    JobRecord job;
    job.jobId = "00000002";
    job.stream.checked = true;
    job.stream.ok = true;
    // Two pages first (black corners), then one page (a white one).
    job.stream.pages = {pageOf(4, 4, 8, {255, 255, 255}, {0, 0, 0}, 1),
                        pageOf(6, 4, 8, {255, 255, 255}, {0, 0, 0}, 1)};
    std::string error;
    const auto first = writeJobFiles(record, job, folder_, &error);
    ASSERT_EQ(first.size(), 3U) << error;
    job.stream.pages = {pageOf(8, 4, 8, {255, 255, 255}, {255, 255, 255}, 1)};
    const auto second = writeJobFiles(record, job, folder_, &error);
    ASSERT_EQ(second.size(), 2U) << error;
    EXPECT_EQ(second[0].filename(), "job-00000002-2-page-1.png");
    EXPECT_EQ(second[1].filename(), "job-00000002-2.txt");
    EXPECT_EQ(readPng(second[0]).width, 8U);
    EXPECT_NE(textOf(second[1]).find("pages=1\n"), std::string::npos);
    // The first job's files are as it left them.
    EXPECT_EQ(first[0].filename(), "job-00000002-page-1.png");
    EXPECT_EQ(readPng(first[0]).width, 4U);
    EXPECT_EQ(readPng(first[1]).width, 6U);
    EXPECT_NE(textOf(first[2]).find("pages=2\n"), std::string::npos);
    // A third goes beside both.
    const auto third = writeJobFiles(record, job, folder_, &error);
    ASSERT_EQ(third.size(), 2U) << error;
    EXPECT_EQ(third[1].filename(), "job-00000002-3.txt");
}

TEST_F(PageFilesTest, ThePapersSidesComeFromItsNameAndTheSheetFromThePaperAtThePagesResolution) {
    const struct {
        const char* name;
        std::optional<PaperSides> sides;
    } names[] = {
        {"iso_a4_210x297mm", PaperSides{21000, 29700}},
        {"na_letter_8.5x11in", PaperSides{21590, 27940}},
        {"custom_tenzo_17x25in", PaperSides{43180, 63500}},
        {"na_super-b_13x19in", PaperSides{33020, 48260}},
        {"iso_a4", std::nullopt},
        {"UserDefinitionSize", std::nullopt},
        {"odd_10x297cm", std::nullopt},
        {"odd_x297mm", std::nullopt},
        {"odd_8.x11in", std::nullopt},
        {"odd_8.125x11in", std::nullopt},
        {"odd_0x11in", std::nullopt},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        const auto sides = paperSidesOf(c.name);
        ASSERT_EQ(sides.has_value(), c.sides.has_value());
        if (sides) {
            EXPECT_EQ(sides->width, c.sides->width);
            EXPECT_EQ(sides->height, c.sides->height);
        }
    }

    // At 254 dpi a pixel is a tenth of a millimetre: A4 is 2100 × 2970.
    const auto settings = [](const char* paper, uint32_t areaWidth, uint32_t areaHeight) {
        JobSettings s;
        s.paper = paper;
        if (const auto sides = paperSidesOf(paper)) {
            s.paperWidth = sides->width;
            s.paperHeight = sides->height;
        }
        s.printAreaWidth = areaWidth;
        s.printAreaHeight = areaHeight;
        return s;
    };
    const auto page = [](uint32_t width, uint32_t height, uint32_t resolution) {
        PageImage p;
        p.width = width;
        p.height = height;
        p.resolution = resolution;
        return p;
    };
    const struct {
        const char* what;
        PageImage page;
        JobSettings settings;
        uint32_t width, height;
    } sheets[] = {
        {"upright", page(1000, 500, 254), settings("iso_a4_210x297mm", 20400, 28500), 2100, 2970},
        {"across by its print area", page(1000, 500, 254),
         settings("iso_a4_210x297mm", 28500, 20400), 2970, 2100},
        {"across as only so the print fits", page(2500, 1000, 254),
         settings("iso_a4_210x297mm", 0, 0), 2970, 2100},
        {"a print larger than the paper", page(3000, 3100, 254), settings("iso_a4_210x297mm", 0, 0),
         3000, 3100},
        {"a size of the user's", page(100, 100, 254), settings("UserDefinitionSize", 0, 0), 100,
         100},
        {"no resolution", page(1000, 500, 0), settings("iso_a4_210x297mm", 0, 0), 1000, 500},
        {"no paper named", page(1000, 500, 254), settings("", 0, 0), 1000, 500},
    };
    for (const auto& c : sheets) {
        SCOPED_TRACE(c.what);
        const PaperSides sheet = sheetOf(c.page, c.settings);
        EXPECT_EQ(sheet.width, c.width);
        EXPECT_EQ(sheet.height, c.height);
    }
}

TEST_F(PageFilesTest, TheJobsPictureIsTheWholeSheetWithThePrintWhereThePrintAreaStarts) {
    const auto element = [](std::string name, std::string text) {
        return Element{std::move(name), std::move(text), {}, {}};
    };
    const struct {
        const char* what;
        std::vector<Element> params;
        uint32_t width, height;
        int32_t left, top; // the print's first pixel on the picture
    } cases[] = {
        // 2 × 3 mm at 254 dpi: 20 × 30 pixels.
        {"a named size", {element("ravo:papersize", "odd_2x3mm")}, 20, 30, 0, 0},
        {"a size of the user's",
         {element("ravo:papersize", "UserDefinitionSize"),
          element("ravo:papersize_custom_width", "250"),
          element("ravo:papersize_custom_height", "150"), element("ravo:printarea_width", "250"),
          element("ravo:printarea_height", "150")},
         25,
         15,
         0,
         0},
        // A 0.3 mm border left and 0.5 mm at the top: 3 and 5 pixels in.
        {"inside the printer's border",
         {element("ravo:papersize", "odd_2x3mm"), element("ravo:printarea_left", "30"),
          element("ravo:printarea_top", "50")},
         20,
         30,
         3,
         5},
        // A borderless print 0.2 mm over the left and top edges: its first
        // two rows and columns fall beyond the sheet.
        {"over the sheet's edges",
         {element("ravo:papersize", "odd_2x3mm"), element("ravo:printarea_left", "-20"),
          element("ravo:printarea_top", "-20")},
         20,
         30,
         -2,
         -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Record record;
        CommandRecord sent;
        sent.connection = 3;
        sent.command.parsed = true;
        sent.command.operation = "SetJobConfiguration";
        sent.command.params = c.params;
        record.commands = {sent};
        JobRecord job;
        job.connection = 3;
        job.jobId = "00000009";
        job.stream.checked = true;
        job.stream.ok = true;
        // What was printed: 10 × 8 pixels, black in its top left 3 × 3.
        PageImage printed = pageOf(10, 8, 8, {200, 200, 200}, {0, 0, 0}, 3);
        printed.resolution = 254;
        job.stream.pages = {printed};
        std::string error;
        const auto files = writeJobFiles(record, job, folder_, &error);
        ASSERT_EQ(files.size(), 2U) << error;
        const RgbPicture read = readPng(files[0]);
        ASSERT_EQ(read.width, c.width);
        ASSERT_EQ(read.height, c.height);
        const auto at = [&](int32_t x, int32_t y) {
            const uint8_t* p = &read.rgb[(static_cast<size_t>(y) * read.width + x) * 3];
            return std::vector<uint8_t>(p, p + 3);
        };
        const std::vector<uint8_t> black{0, 0, 0}, grey{200, 200, 200}, white{255, 255, 255};
        // The print's own corner pixels, where they fall on the sheet.
        EXPECT_EQ(at(std::max(c.left, 0), std::max(c.top, 0)), black);
        EXPECT_EQ(at(c.left + 9, c.top + 7), grey);
        EXPECT_EQ(at(c.left + 10, std::max(c.top, 0)), white);
        EXPECT_EQ(at(c.left + 9, c.top + 8), white);
        if (c.left > 0 && c.top > 0) {
            EXPECT_EQ(at(c.left - 1, c.top), white);
            EXPECT_EQ(at(c.left, c.top - 1), white);
            EXPECT_EQ(at(0, 0), white);
        }
        if (c.left < 0) {
            // Only the last of the three black columns lies on the sheet.
            EXPECT_EQ(at(c.left + 3, 0), grey);
        }
        EXPECT_EQ(at(c.width - 1, c.height - 1), white);
        EXPECT_EQ(at(c.width - 1, 0), white);
    }
}

} // namespace
} // namespace printeremu
