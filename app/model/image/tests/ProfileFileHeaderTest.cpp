// A profile file's device class and data colour space read from its header
// alone: what reads as a header, and what gives none.
#include "qmk/image/ProfileFileHeader.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <lcms2.h>

#include <optional>
#include <string>
#include <sys/stat.h>

namespace qmk::model {
namespace {

struct Read {
    bool found;
    std::uint32_t deviceClass;
    std::uint32_t colorSpace;
};

Read readOf(const std::string& path) {
    const std::optional<ProfileFileHeader> header = ProfileFileHeader::read(path);
    return header ? Read{true, header->deviceClass(), header->colorSpace()} : Read{false, 0, 0};
}

TEST(ProfileFileHeader, ReadsTheClassAndSpaceOfAnyFileHoldingAHeaderAndNothingElse) {
    const std::string folder = qmk::testing::makeTestFolder();
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    const std::string printer = folder + "/printer.icc";
    ASSERT_TRUE(cmsSaveProfileToFile(profile, printer.c_str()));
    cmsCloseProfile(profile);
    const std::string bytes = qmk::testing::readFile(printer);
    ASSERT_GT(bytes.size(), 200u);
    // The header alone is read: a cut profile still tells its kind, and
    // nothing checks that the bytes are a profile at all.
    qmk::testing::writeFile(folder + "/cut.icc", bytes.substr(0, 128));
    qmk::testing::writeFile(folder + "/short.icc", bytes.substr(0, 127));
    std::string text(128, 'x');
    text.replace(12, 8, "abcdefgh");
    qmk::testing::writeFile(folder + "/text.icc", text);
    qmk::testing::writeFile(folder + "/empty.icc", "");
    ASSERT_EQ(::mkfifo((folder + "/pipe.icc").c_str(), 0600), 0);
    const struct {
        std::string path;
        Read expected;
    } cases[] = {
        {printer, {true, cmsSigOutputClass, cmsSigRgbData}},
        {folder + "/cut.icc", {true, cmsSigOutputClass, cmsSigRgbData}},
        {folder + "/text.icc", {true, 0x61626364, 0x65666768}},
        {folder + "/short.icc", {false, 0, 0}},
        {folder + "/empty.icc", {false, 0, 0}},
        {folder + "/none.icc", {false, 0, 0}},
        // A pipe without a writer: none, at once.
        {folder + "/pipe.icc", {false, 0, 0}},
        {folder, {false, 0, 0}},
        {"", {false, 0, 0}},
    };
    for (const auto& c : cases) {
        const Read read = readOf(c.path);
        EXPECT_EQ(read.found, c.expected.found) << c.path;
        EXPECT_EQ(read.deviceClass, c.expected.deviceClass) << c.path;
        EXPECT_EQ(read.colorSpace, c.expected.colorSpace) << c.path;
    }
}

} // namespace
} // namespace qmk::model
