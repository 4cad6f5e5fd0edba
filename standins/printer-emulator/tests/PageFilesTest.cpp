// The pages a printer rebuilt, as files: the PNG holds the page's colours
// at 8 bits (16-bit samples keep their high byte), a page larger than the
// file's side is reduced by a whole factor to the mean of the pixels it
// covers, an empty page is refused; the job's text file names the settings
// its own link sent, nested or not, and not those of another link.
#include "printeremu/PageFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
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

} // namespace
} // namespace printeremu
