// Colour-profile paths: the built-in profiles in the resource folder, and the
// numbered copy of the display's profile in the private temporary folder.
#include "qmk/image/ColorProfileUtils.h"
#include "TestFolder.h"

#include "qmk/common/PathUtil.h"
#include "qmk/common/PlatformServices.h"

#include <gtest/gtest.h>

#include <lcms2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// Checks which files count as RGB profiles, that the built-in profiles lie where expected and
// really describe their colour spaces, as measured with Little CMS, and how the display's profile
// is copied to numbered files. The copy tests run in a fixture that installs a scripted display
// and a cache folder of its own, then restores both. Small helpers read a file's content, inode
// and number, so that a reused copy can be told from a new one.
std::string descriptionOf(cmsHPROFILE profile) {
    char text[256] = {};
    cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", text, sizeof text);
    return text;
}

// A file that cannot be opened reads as an empty string, because the stream iterator is then at
// its end from the start.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tells a file from a replacement put under the same name; 0 stands for a path that stat cannot
// resolve.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

long numberIn(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    EXPECT_EQ(name.rfind("MQTDisplayProfile", 0), 0u) << name;
    // The prefix has 17 characters, so parsing starts right after it and stops at the first
    // character that is not a digit.
    return std::strtol(name.c_str() + 17, nullptr, 10);
}

// A display whose profile a test can change between two calls; an empty vector plays a display
// without a profile.
class ScriptedDisplay : public common::IDisplay {
public:
    std::vector<std::uint8_t> profile;
    std::vector<std::uint8_t> mainDisplayProfile() override { return profile; }
};

// The Linux set with a display whose profile the test sets.
class DisplayProfileCopy : public ::testing::Test {
protected:
    // Changes only the display in a copy of the current services, then redirects the cache
    // variable to a fresh folder. The temporary directory is asked for last, so that it is
    // resolved with the new setting in place.
    void SetUp() override {
        saved_ = common::platformServices();
        common::PlatformServices services = saved_;
        services.display = display_;
        common::installPlatformServices(services);
        // A cache folder of this test's own: tests run side by side, and the
        // copies are numbered within the temporary folder.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        // The text is copied because setenv below may invalidate the pointer from getenv. A
        // non-empty copy also tells TearDown that there is a variable to restore and a folder to
        // delete.
        savedCache_ = cache;
        cache_ = fs::path(savedCache_) /
                 ("display-profile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring its old numbered
        // copies along.
        fs::remove_all(cache_);
        ASSERT_TRUE(fs::create_directories(cache_));
        ::setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
        ASSERT_FALSE(PathUtil::getTemporaryDirectory().empty());
    }
    // GoogleTest calls this even after a fatal failure in SetUp, so the services go back
    // unconditionally, the cache only if it was saved.
    void TearDown() override {
        common::installPlatformServices(saved_);
        if (!savedCache_.empty()) {
            ::setenv("XDG_CACHE_HOME", savedCache_.c_str(), 1);
            // The error_code overload keeps a failed clean-up from throwing out of the fixture.
            std::error_code ignored;
            fs::remove_all(cache_, ignored);
        }
    }

    // Shared with the installed services, so a profile assigned here later is what the code under
    // test gets.
    std::shared_ptr<ScriptedDisplay> display_ = std::make_shared<ScriptedDisplay>();

private:
    common::PlatformServices saved_;
    std::string savedCache_;
    fs::path cache_;
};

// Only a whole ICC profile of RGB colours serves as a display's profile.
TEST(ColorProfileUtils, OnlyAWholeRGBProfileIsAnRGBProfile) {
    const std::string folder = qmk::testing::makeTestFolder();
    // Takes over the profile and closes it after saving, which lets the table below create
    // profiles in place.
    const auto save = [&](const std::string& name, cmsHPROFILE profile) {
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
        cmsCloseProfile(profile);
        return path;
    };
    const std::string srgb = contentOf(ColorProfileUtils::sRGBProfilePath());
    // Makes sure the cuts below really shorten the profile.
    ASSERT_GT(srgb.size(), 200u);
    // One byte short of the size that the ICC header declares.
    qmk::testing::writeFile(folder + "/cut.icc", srgb.substr(0, srgb.size() - 1));
    // The 128-byte ICC header and the 4-byte tag count, without the tags themselves.
    qmk::testing::writeFile(folder + "/header.icc", srgb.substr(0, 132));
    qmk::testing::writeFile(folder + "/longer.icc", srgb + "trailing bytes");
    qmk::testing::writeFile(folder + "/text.icc", "not a profile\n");
    qmk::testing::writeFile(folder + "/empty.icc", "");
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    const std::string gray = save("gray.icc", cmsCreateGrayProfile(cmsD50_xyY(), gamma));
    // Freed only after the profile built from it has been saved and closed.
    cmsFreeToneCurve(gamma);
    // The gray and Lab profiles are complete and fail on colour space alone, while the cut ones
    // are RGB and fail on length. Bytes after the end do no harm. A missing file, a folder and an
    // empty path must give a plain false.
    const struct {
        std::string path;
        bool rgb;
    } cases[] = {
        {ColorProfileUtils::sRGBProfilePath(), true},
        {ColorProfileUtils::adobeRGBProfilePath(), true},
        {save("display.icm", cmsCreate_sRGBProfile()), true},
        {folder + "/longer.icc", true},
        {gray, false},
        {save("lab.icc", cmsCreateLab4Profile(nullptr)), false},
        {folder + "/cut.icc", false},
        {folder + "/header.icc", false},
        {folder + "/text.icc", false},
        {folder + "/empty.icc", false},
        {folder + "/none.icc", false},
        {folder, false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorProfileUtils::isRGBProfile(c.path), c.rgb) << c.path;
    }
}

TEST(ColorProfileUtils, BuiltInProfilesLieInTheResourceFolderAndOpen) {
    // The test environment has to set MQT_RESOURCE_DIR, from which the expected paths are built.
    const std::string resources = std::getenv("MQT_RESOURCE_DIR");
    const struct {
        std::string path;
        std::string expectedPath;
        const char* description;
    } cases[] = {
        {ColorProfileUtils::sRGBProfilePath(), resources + "/ICC/QZMQTSRGB.ICC", "sRGB"},
        {ColorProfileUtils::adobeRGBProfilePath(), resources + "/ICC/ADOBERGB1998.ICC",
         "Adobe RGB (1998)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, c.expectedPath);
        cmsHPROFILE profile = cmsOpenProfileFromFile(c.path.c_str(), "r");
        ASSERT_NE(profile, nullptr) << c.path;
        EXPECT_EQ(cmsGetColorSpace(profile), cmsSigRgbData) << c.path;
        EXPECT_EQ(cmsGetDeviceClass(profile), cmsSigDisplayClass) << c.path;
        // Looks for the name within the description, so additional text around it is accepted.
        EXPECT_NE(descriptionOf(profile).find(c.description), std::string::npos) << c.path;
        cmsCloseProfile(profile);
    }
    EXPECT_EQ(ColorProfileUtils::systemProfileDirectoryPath(), "/usr/share/color/icc");
}

TEST(ColorProfileUtils, BuiltInProfilesAreTheirColourSpaces) {
    // Pure red of each space in CIE xy: sRGB's red is (0.64, 0.33), as is
    // Adobe RGB's; their greens differ: (0.30, 0.60) and (0.21, 0.71). The
    // colorants are stored adapted to D50, and undoing that for the absolute
    // intent moves them by up to 0.02, well short of the distance between
    // the two greens.
    const struct {
        std::string path;
        double greenX, greenY;
    } cases[] = {
        {ColorProfileUtils::sRGBProfilePath(), 0.30, 0.60},
        {ColorProfileUtils::adobeRGBProfilePath(), 0.21, 0.71},
    };
    for (const auto& c : cases) {
        cmsHPROFILE rgb = cmsOpenProfileFromFile(c.path.c_str(), "r");
        ASSERT_NE(rgb, nullptr);
        cmsHPROFILE xyz = cmsCreateXYZProfile();
        // The absolute intent keeps the white point of each space; a relative one would leave the
        // colours adapted to D50, away from the published coordinates.
        cmsHTRANSFORM toXYZ = cmsCreateTransform(rgb, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL,
                                                 INTENT_ABSOLUTE_COLORIMETRIC, 0);
        ASSERT_NE(toXYZ, nullptr);
        // Channels in this format run from 0 to 1, so the rows are full red and full green.
        const double colours[2][3] = {{1, 0, 0}, {0, 1, 0}};
        cmsCIEXYZ out[2];
        cmsDoTransform(toXYZ, colours, out, 2);
        cmsCIExyY red, green;
        // Going to xyY separates brightness from chromaticity, and only the latter is compared.
        cmsXYZ2xyY(&red, &out[0]);
        cmsXYZ2xyY(&green, &out[1]);
        EXPECT_NEAR(red.x, 0.64, 0.03) << c.path;
        EXPECT_NEAR(red.y, 0.33, 0.03) << c.path;
        // The greens lie 0.09 apart in x and 0.11 in y, so with a tolerance of 0.03 neither can
        // pass for the other.
        EXPECT_NEAR(green.x, c.greenX, 0.03) << c.path;
        EXPECT_NEAR(green.y, c.greenY, 0.03) << c.path;
        cmsDeleteTransform(toXYZ);
        cmsCloseProfile(xyz);
        cmsCloseProfile(rgb);
    }
}

TEST_F(DisplayProfileCopy, AnUnchangedProfileReusesItsFileAndAChangeTakesTheNextNumber) {
    display_->profile = {1, 2, 3, 4};
    const std::string first = ColorProfileUtils::systemProfilePath();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(PathUtil::getTemporaryDirectory()));
    EXPECT_EQ(contentOf(first), std::string("\1\2\3\4"));
    // Kept to show below that the second call leaves the same file in place instead of replacing
    // it with an equal one.
    const ino_t written = inodeOf(first);

    EXPECT_EQ(ColorProfileUtils::systemProfilePath(), first);
    EXPECT_EQ(inodeOf(first), written) << "written again";

    // A longer profile that starts with the same bytes is a change too.
    display_->profile = {1, 2, 3, 4, 5};
    const std::string second = ColorProfileUtils::systemProfilePath();
    // Only the step is checked, not the starting number.
    EXPECT_EQ(numberIn(second), numberIn(first) + 1);
    EXPECT_EQ(contentOf(second), std::string("\1\2\3\4\5"));
    // The earlier copy keeps its bytes, so a reader still holding its path sees the old profile.
    EXPECT_EQ(contentOf(first), std::string("\1\2\3\4"));
    EXPECT_EQ(ColorProfileUtils::systemProfilePath(), second);

    // Without a colour space nothing is written and the current path comes back.
    display_->profile.clear();
    EXPECT_EQ(ColorProfileUtils::systemProfilePath(), second);
    EXPECT_EQ(contentOf(second), std::string("\1\2\3\4\5"));
}

TEST_F(DisplayProfileCopy, AFileMissingSinceIsWrittenAgainUnderItsNumber) {
    display_->profile = {9, 8, 7};
    const std::string path = ColorProfileUtils::systemProfilePath();
    // Only the file goes; the display's bytes stay the same, so the next call has no change to
    // number and must notice the absence itself.
    ASSERT_TRUE(fs::remove(path));
    EXPECT_EQ(ColorProfileUtils::systemProfilePath(), path);
    EXPECT_EQ(contentOf(path), std::string("\x09\x08\x07"));
}

} // namespace
} // namespace qmk::model
