// Colour profiles and profile conversion against the installed profiles and
// lcms2 called directly.
#include "TestSupport.h"
#include "icc_e/ICCProfileData.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

using namespace ipl;
namespace fs = std::filesystem;

namespace {

// Packs a four-character ICC signature with the first character in the top byte, so "XYZ " becomes
// 0x58595A20. The array reference accepts a literal of four characters plus its terminator, so a
// forgotten trailing space does not compile. Going through uint8_t avoids sign extension for
// characters above 127.
uint32_t sig(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
           uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

// ICC profiles store numbers with the high byte first, and their first four bytes give the
// profile's size: 00 00 0C 48 is 3144. The caller must supply at least four bytes.
uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Points the user's profile folder somewhere of this test's own for as long
// as it lives.
struct UserDataHome {
    std::string saved;
    explicit UserDataHome(const std::string& dir) {
        // The value is copied into a string because the pointer from getenv may become invalid
        // once setenv runs. The environment belongs to the whole process, so the destructor has to
        // put it back before other tests read it.
        if (const char* v = std::getenv("XDG_DATA_HOME"))
            saved = v;
        setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~UserDataHome() { setenv("XDG_DATA_HOME", saved.c_str(), 1); }
};

// A photo-like 16-bit image: smooth gradients, skin and sky tones, saturated
// patches and sensor noise.
std::vector<uint16_t> photo(uint32_t width, uint32_t height) {
    std::vector<uint16_t> px(size_t{width} * height * 3);
    // The seed is fixed, so two calls with the same size give the same pixels and a failure can be
    // repeated.
    std::mt19937 gen(7);
    std::normal_distribution<double> noise(0, 300);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Both coordinates run from 0 up to just below 1, so the gradients stretch with the
            // image and small and large photos cover similar tones.
            const double u = double(x) / width, v = double(y) / height;
            double r = 0.55 + 0.35 * std::sin(6.1 * u + 1.3 * v);
            double g = 0.45 + 0.30 * std::cos(4.7 * v - 2.1 * u);
            double b = 0.50 + 0.45 * std::sin(3.3 * u * v + 0.7);
            // Cells of 97 x 89 pixels, one in eleven along a row: at y = 0 a patch starts at x = 0
            // and the next at x = 1067. In the 240 x 170 image the cell sum reaches at most 2 + 1
            // = 3, so the top left cell is the sole patch.
            if ((x / 97 + y / 89) % 11 == 0)
                r = 0.95, g = 0.05, b = 0.1; // saturated patches
            uint16_t* p = &px[(size_t{y} * width + x) * 3];
            const double c[3] = {r, g, b};
            // Clamping comes before the cast because converting a double outside the range of
            // uint16_t is undefined, and the noise has no fixed bound.
            for (int i = 0; i < 3; ++i)
                p[i] = static_cast<uint16_t>(std::clamp(c[i] * 65535 + noise(gen), 0.0, 65535.0));
        }
    return px;
}

} // namespace

// Checks the blocks with lcms2 as an independent reader, then the life cycle of the holder: null
// before Create, filled after it, replaced by a second Create and null again after Release.
TEST(BuiltInProfiles, BlocksHoldTheirOwnLengthAndParseWithLcms2) {
    struct Case {
        icc_e::ICCProfileData::TYPE type;
        uint64_t size;
        const char* description;
        cmsColorSpaceSignature space;
        cmsProfileClassSignature cls;
    } cases[] = {
        {icc_e::ICCProfileData::sRGB, 3144, "sRGB IEC61966-2.1", cmsSigRgbData, cmsSigDisplayClass},
        {icc_e::ICCProfileData::BT2020RGB, 544, "BT.2020 gamma2.2", cmsSigRgbData,
         cmsSigDisplayClass},
        {icc_e::ICCProfileData::XYZ, 7852, "XYZ to XYZ IccProfile:", cmsSigRgbData,
         cmsSigInputClass},
        {static_cast<icc_e::ICCProfileData::TYPE>(9), 7852, "XYZ to XYZ IccProfile:", cmsSigRgbData,
         cmsSigInputClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        icc_e::ICCProfileData data;
        EXPECT_EQ(data.data(), nullptr);
        // The return value is the block's length in bytes. Type 9 in the last row has to produce
        // the same 7852-byte block as XYZ.
        ASSERT_EQ(data.Create(c.type), c.size);
        ASSERT_NE(data.data(), nullptr);
        // The length in the header has to match the returned one, since a reader that trusts the
        // header would otherwise run past the block or stop early.
        EXPECT_EQ(bigEndian32(data.data()), c.size);
        cmsHPROFILE h = cmsOpenProfileFromMem(data.data(), static_cast<cmsUInt32Number>(c.size));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(cmsGetColorSpace(h), c.space);
        EXPECT_EQ(cmsGetPCS(h), cmsSigXYZData);
        EXPECT_EQ(cmsGetDeviceClass(h), c.cls);
        char text[128] = {};
        cmsGetProfileInfoASCII(h, cmsInfoDescription, "en", "US", text, sizeof text);
        // rfind with position 0 is a prefix test: the text may go on after the expected words.
        EXPECT_EQ(std::string(text).rfind(c.description, 0), 0u) << text;
        // Usable in a transform to sRGB.
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        // Opening a profile checks little of its contents. Building a transform makes lcms2 read
        // the tags needed for colour, so a block with damaged tags would give null here.
        cmsHTRANSFORM t =
            cmsCreateTransform(h, TYPE_RGB_16, srgb, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0);
        EXPECT_NE(t, nullptr);
        if (t != nullptr)
            cmsDeleteTransform(t);
        // The lcms2 handles are closed before the block they were opened from is replaced below.
        cmsCloseProfile(srgb);
        cmsCloseProfile(h);
        // A second Create replaces the block.
        EXPECT_EQ(data.Create(icc_e::ICCProfileData::BT2020RGB), 544u);
        data.Release();
        EXPECT_EQ(data.data(), nullptr);
    }
}

// Reads the same blocks through iplGetProfileInfo and compares header fields one by one, so a
// field read at a wrong offset or with the wrong byte order is noticed.
TEST(BuiltInProfiles, HeadersAndDescriptionsReadBackThroughTheColourModule) {
    // The date is year, month, day, hour, minute, second. The version has the major number in its
    // top byte and the minor in the next four bits, so 0x02100000 is 2.1 and 0x02400000 is 2.4.
    struct Case {
        icc_e::ICCProfileData::TYPE type;
        uint32_t size, cmm, version, cls, manufacturer, model, intent, creator;
        uint16_t date[6];
        const char* description;
    } cases[] = {
        {icc_e::ICCProfileData::sRGB,
         3144,
         sig("Lino"),
         0x02100000,
         sig("mntr"),
         sig("IEC "),
         sig("sRGB"),
         0,
         sig("HP  "),
         {1998, 2, 9, 6, 49, 0},
         "sRGB IEC61966-2.1"},
        {icc_e::ICCProfileData::BT2020RGB,
         544,
         sig("ADBE"),
         0x02100000,
         sig("mntr"),
         0,
         0,
         0,
         sig("TNZO"),
         {2016, 4, 20, 11, 47, 35},
         "BT.2020 gamma2.2"},
        {icc_e::ICCProfileData::XYZ,
         7852,
         sig("Lino"),
         0x02400000,
         sig("scnr"),
         sig("TNZO"),
         sig("2002"),
         1,
         sig("TNZO"),
         {2002, 12, 5, 11, 21, 24},
         "XYZ to XYZ IccProfile:"},
    };
    void* lib = pf_test::library();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Constructing with a type fills the block at once, without a separate Create.
        icc_e::ICCProfileData data(c.type);
        const IplColorProfile profile(data.data(), c.size);
        std::string description, copyright;
        IplProfileInfo info;
        // The texts are written through pointers supplied by the caller, so both strings have to
        // be alive during the call.
        info.profileDescription = &description;
        info.copyright = &copyright;
        ASSERT_EQ(iplGetProfileInfo(lib, profile, &info), 0);
        EXPECT_EQ(info.profileSize, c.size);
        EXPECT_EQ(info.cmmType, c.cmm);
        EXPECT_EQ(info.version, c.version);
        EXPECT_EQ(info.deviceClass, c.cls);
        EXPECT_EQ(info.dataColorSpace, sig("RGB "));
        EXPECT_EQ(info.pcs, sig("XYZ "));
        EXPECT_EQ(info.platform, sig("MSFT"));
        EXPECT_EQ(info.manufacturer, c.manufacturer);
        EXPECT_EQ(info.model, c.model);
        EXPECT_EQ(info.renderingIntent, c.intent);
        EXPECT_EQ(info.creator, c.creator);
        // The illuminant is stored as signed 16.16 fixed point, so 0x10000 means 1.0, and index 1
        // is its Y value.
        EXPECT_EQ(info.illuminant[1], 0x10000);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(info.dateTime[i], c.date[i]);
        // A prefix test again, as the stored description may be longer than the expected words.
        EXPECT_EQ(description.rfind(c.description, 0), 0u) << description;
        if (c.type == icc_e::ICCProfileData::XYZ)
            EXPECT_TRUE(copyright.empty()); // no cprt tag: an empty text, no failure
        else
            EXPECT_FALSE(copyright.empty());
    }
}

// The first call asks for no texts and still has to fill the header fields. The second reuses the
// same record with two text pointers set.
TEST(ProfileInfo, ReadsAnInstalledProfileByPathWithOnlyTheTextsAskedFor) {
    void* lib = pf_test::library();
    IplProfileInfo info;
    ASSERT_EQ(iplGetProfileInfo(lib, std::string(pf_test::kAdobeRGB), &info), 0);
    // Every ICC profile carries this signature in its header, so reading it back shows that the
    // header was located correctly.
    EXPECT_EQ(info.signature, sig("acsp"));
    EXPECT_EQ(info.dataColorSpace, sig("RGB "));
    std::string model;
    info.modelDescription = &model;
    std::string description;
    info.profileDescription = &description;
    ASSERT_EQ(iplGetProfileInfo(lib, std::string(pf_test::kAdobeRGB), &info), 0);
    EXPECT_NE(description.find("Adobe"), std::string::npos) << description;
}

TEST(ProfileInfo, ArgumentFailuresHaveTheirOwnCodes) {
    void* lib = pf_test::library();
    IplProfileInfo info;
    // The path is not a usable profile either, so this also fixes the order: a missing library is
    // reported first.
    EXPECT_EQ(iplGetProfileInfo(nullptr, std::string("x"), &info), kIplNullLibrary);
    EXPECT_EQ(iplGetProfileInfo(lib, std::string(), &info), kIplEmptyPath);
    EXPECT_EQ(iplGetProfileInfo(lib, std::string(pf_test::kSRGB), nullptr), kIplInvalid);
    // The name does not exist, yet the code speaks of its length: the length is checked before the
    // file is opened.
    EXPECT_EQ(iplGetProfileInfo(lib, std::string(300, 'a'), &info), kIplPathTooLong);
    EXPECT_EQ(iplGetProfileInfo(lib, std::string("/nonexistent.icc"), &info), kIplProfileOpen);
    EXPECT_EQ(iplGetProfileInfo(lib, IplColorProfile(), &info), kIplInvalid);
    // Read as a header, these bytes declare a size of 0x41414141, far more than the 200 present.
    // The exact error code is left open.
    const std::vector<uint8_t> junk(200, 0x41);
    EXPECT_NE(iplGetProfileInfo(lib, IplColorProfile(junk.data(), junk.size()), &info), 0);
}

// A profile file cut short, or bytes whose header declares more than they
// hold, are refused before the colour module (which reads up to the declared
// size) sees them; a whole profile with bytes after its end is read.
TEST(ProfileInfo, RefusesProfilesCutShortBeforeTheColourModuleReadsThem) {
    void* lib = pf_test::library();
    const std::vector<uint8_t> whole = pf_test::readFile(pf_test::kSRGB);
    // The cases below are built on a header that tells the true length. If the installed profile
    // broke this, their expected codes would mean nothing.
    ASSERT_EQ(bigEndian32(whole.data()), whole.size());
    std::vector<uint8_t> overstated = whole;
    // Byte 3 is the lowest byte of the size field, so adding one raises the declared size by one
    // as long as the byte is below 255.
    overstated[3] = uint8_t(overstated[3] + 1);
    std::vector<uint8_t> trailing = whole;
    trailing.resize(whole.size() + 16, 0);
    // The ICC header takes 128 bytes and the tag count the next four, so 132 bytes are the least
    // that can be parsed. Cutting at 131 falls one byte short of that.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t code;
    } cases[] = {
        {"cut after 579 bytes", {whole.begin(), whole.begin() + 579}, kIplInvalid},
        {"header without the tag count", {whole.begin(), whole.begin() + 131}, kIplInvalid},
        {"declares one byte more than it holds", overstated, kIplInvalid},
        {"whole profile with bytes after its end", trailing, kIplSuccess},
    };
    const std::string dir = pf_test::scratchDir("cut-profiles");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read from a file of exactly these bytes, as the application does.
        const std::string path = dir + "/profile.icc";
        pf_test::writeFile(path, c.bytes);
        const IplColorProfile profile(path);
        // Loading a cut file succeeds and keeps the bytes as they are; the refusal comes later,
        // when the profile is used.
        ASSERT_EQ(profile.dataSize(), c.bytes.size());
        IplProfileInfo info;
        std::string description;
        info.profileDescription = &description;
        EXPECT_EQ(iplGetProfileInfo(lib, profile, &info), c.code);
        if (c.code == kIplSuccess) {
            EXPECT_FALSE(description.empty());
        }

        // A conversion from or into the profile.
        const IplImage in = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8, 0, c.bytes);
        IplImage out;
        EXPECT_EQ(pf_test::runOperation(
                      lib,
                      IplOperation(IplProfileConvertParam(kIplRGB8, whole.data(), whole.size(),
                                                          kIplPerceptual, false, false)),
                      in, &out),
                  c.code);
        // The same pair the other way round: the input now has the whole profile and the case's
        // bytes are the target. Both directions have to give the code that iplGetProfileInfo gave.
        const IplImage fromWhole = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8, 0, whole);
        EXPECT_EQ(pf_test::runOperation(
                      lib,
                      IplOperation(IplProfileConvertParam(kIplRGB8, c.bytes.data(), c.bytes.size(),
                                                          kIplPerceptual, false, false)),
                      fromWhole, &out),
                  c.code);
    }
}

// The list is built in two parts, the given folder and then the icc folder under XDG_DATA_HOME,
// which the test moves into its own scratch directory.
TEST(ProfileListing, ListsTheFolderThenTheUsersFolder) {
    void* lib = pf_test::library();
    const std::string base = pf_test::scratchDir("listing");
    const std::string folder = base + "/profiles", user = base + "/data/icc";
    fs::create_directories(folder);
    fs::copy_file(pf_test::kSRGB, folder + "/a.icc");
    fs::copy_file(pf_test::kAdobeRGB, folder + "/b.icc");

    // Set before the first listing, so that profiles installed for the real user cannot change the
    // counts. The directory it names does not exist at this point, which must not be an error.
    UserDataHome home(base + "/data");
    std::vector<std::string> paths = {"kept"};
    ASSERT_EQ(iplEnumProfilePaths(lib, folder, &paths), 0);
    ASSERT_EQ(paths.size(), 3u); // appended to, never cleared; no user folder yet
    EXPECT_EQ(paths[0], "kept");

    // Creating the user folder between the calls shows that it is looked up anew on each listing.
    fs::create_directories(user);
    fs::copy_file(pf_test::kProPhoto, user + "/c.icc");
    paths.clear();
    ASSERT_EQ(iplEnumProfilePaths(lib, folder, &paths), 0);
    ASSERT_EQ(paths.size(), 3u);
    // The user's profile has to come after the folder's two. The order of those two is not
    // checked, as directory iteration gives no order.
    EXPECT_EQ(fs::path(paths[2]).filename(), "c.icc");
    EXPECT_EQ(fs::path(paths[0]).parent_path(), fs::path(folder));

    paths.clear();
    ASSERT_EQ(iplEnumSystemProfilePaths(lib, &paths), 0);
    // Depends on the profiles installed on the machine running the test, hence a lower bound and
    // not a count.
    EXPECT_GT(paths.size(), 10u);
    EXPECT_EQ(fs::path(paths.back()).filename(), "c.icc");
}

TEST(ProfileListing, RefusesLongFoldersAndNullLists) {
    void* lib = pf_test::library();
    std::vector<std::string> paths;
    // The slash and 255 letters make 256 characters, which is already too long. The list stays
    // empty after the refusal.
    EXPECT_EQ(iplEnumProfilePaths(lib, "/" + std::string(255, 'a'), &paths), kIplPathTooLong);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(iplEnumProfilePaths(lib, "/usr/share/color/icc", nullptr), kIplInvalid);
    // An empty folder is plain kIplInvalid here, while iplGetProfileInfo has kIplEmptyPath for an
    // empty path.
    EXPECT_EQ(iplEnumProfilePaths(lib, "", &paths), kIplInvalid);
    EXPECT_EQ(iplEnumSystemProfilePaths(lib, nullptr), kIplInvalid);
    EXPECT_EQ(iplEnumProfilePaths(nullptr, "/", &paths), kIplNullLibrary);
}

// Six million pixels, enough to show errors that depend on position, such as a mistake where work
// is divided between blocks of rows.
TEST(ProfileConversion, MatchesLcms2OnAPhotoSizedImageWithinOneCodeValue) {
    const uint32_t width = 3000, height = 2000;
    const std::vector<uint16_t> px = photo(width, height);
    const std::vector<uint8_t> srgb = pf_test::readFile(pf_test::kSRGB);
    const std::vector<uint8_t> adobe = pf_test::readFile(pf_test::kAdobeRGB);
    // Pairs the library's intent with the lcms2 constant, and covers black point compensation both
    // off and on.
    struct Case {
        IplRenderingIntent intent;
        cmsUInt32Number lcmsIntent;
        bool bpc;
    } cases[] = {{kIplRelativeColorimetric, INTENT_RELATIVE_COLORIMETRIC, false},
                 {kIplPerceptual, INTENT_PERCEPTUAL, true}};
    void* lib = pf_test::library();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intent);
        const IplImage in =
            pf_test::makeImage(pf_test::bytesOf(px), width, height, kIplRGB16, 0, srgb);
        void* s = nullptr;
        ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
        ASSERT_EQ(
            iplScenarioAppend(lib, s,
                              IplOperation(IplProfileConvertParam(
                                  kIplRGB16, adobe.data(), adobe.size(), c.intent, c.bpc, true))),
            0);
        IplImage out;
        ASSERT_EQ(iplScenarioExecute(lib, s, in, &out, {}), 0);
        iplScenarioTerminate(lib, s);
        // The output has to be tagged with the target profile, or a later step would interpret the
        // converted values as sRGB.
        EXPECT_EQ(out.colorProfile().dataSize(), adobe.size());

        cmsHPROFILE a = cmsOpenProfileFromMem(srgb.data(), cmsUInt32Number(srgb.size()));
        cmsHPROFILE b = cmsOpenProfileFromMem(adobe.data(), cmsUInt32Number(adobe.size()));
        // The reference uses the same profile bytes, intent and compensation flag as the scenario,
        // so the remaining differences come from how the pixels are processed.
        cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_16, b, TYPE_RGB_16, c.lcmsIntent,
                                             c.bpc ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
        ASSERT_NE(t, nullptr);
        std::vector<uint16_t> expected(px.size());
        // lcms2 counts pixels and not samples, so the count is width * height although the buffers
        // hold three times as many values.
        cmsDoTransform(t, px.data(), expected.data(), width * height);
        cmsDeleteTransform(t);
        cmsCloseProfile(a);
        cmsCloseProfile(b);

        const std::vector<uint16_t> got = pf_test::samplesOf(out);
        ASSERT_EQ(got.size(), expected.size());
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i)
            worst = std::max(worst, std::abs(int(got[i]) - int(expected[i])));
        // One code value out of 65535 allows for different rounding, while a wrong intent or a
        // missing compensation would be expected to go beyond it.
        EXPECT_LE(worst, 1);
    }
}

TEST(ProfileConversion, ConvertsPaddedEightBitRowsIntoPackedOutput) {
    const std::vector<uint8_t> srgb = pf_test::readFile(pf_test::kSRGB);
    const std::vector<uint8_t> wide = pf_test::readFile(pf_test::kWideGamut);
    // 3 pixels per row padded to 16 bytes.
    std::vector<uint8_t> px(16 * 2, 0xAA);
    // Writes the nine pixel bytes of a row and leaves the other seven at 0xAA. The value includes
    // the row number, so row 1 ends in 30 * 8 + 1 = 241 and the two rows cannot be confused.
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 9; ++i)
            px[y * 16 + i] = static_cast<uint8_t>(30 * i + y);
    const IplImage in = pf_test::makeImage(px, 3, 2, kIplRGB8, 16, srgb);
    void* lib = pf_test::library();
    void* s = nullptr;
    ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
    ASSERT_EQ(iplScenarioAppend(
                  lib, s,
                  IplOperation(IplProfileConvertParam(kIplRGB8, wide.data(), wide.size(),
                                                      kIplRelativeColorimetric, false, false))),
              0);
    IplImage out;
    ASSERT_EQ(iplScenarioExecute(lib, s, in, &out, {}), 0);
    iplScenarioTerminate(lib, s);
    // Two rows of nine bytes: the padding of the input is not carried into the output.
    ASSERT_EQ(out.dataSize(), 18u);

    cmsHPROFILE a = cmsOpenProfileFromMem(srgb.data(), cmsUInt32Number(srgb.size()));
    cmsHPROFILE b = cmsOpenProfileFromMem(wide.data(), cmsUInt32Number(wide.size()));
    cmsHTRANSFORM t =
        cmsCreateTransform(a, TYPE_RGB_8, b, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    for (int y = 0; y < 2; ++y) {
        uint8_t expected[9];
        // Converted row by row, because lcms2 would take the padding for pixels if both rows were
        // passed in one call.
        cmsDoTransform(t, &px[y * 16], expected, 3);
        // The input steps by 16 bytes per row and the output by 9. Mixing up the two strides would
        // leave row 0 correct and break row 1, which is why the message names the row.
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(out.data()[y * 9 + i], expected[i], 1) << "row " << y;
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
}

// The scenario accepts all three operations when they are appended and refuses them on execution.
// The unknown intent has its own code, apart from the one for missing profiles.
TEST(ProfileConversion, RefusesMissingProfilesAndUnknownIntents) {
    const std::vector<uint8_t> srgb = pf_test::readFile(pf_test::kSRGB);
    void* lib = pf_test::library();
    struct Case {
        const char* what;
        bool inputProfile;
        bool targetProfile;
        uint32_t intent;
        int32_t code;
    } cases[] = {
        {"no input profile", false, true, 0, kIplInvalid},
        {"no target profile", true, false, 0, kIplInvalid},
        {"intent 4", true, true, 4, kIplColorAdjustmentSetup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IplImage in = pf_test::makeImage({1, 2, 3}, 1, 1, kIplRGB8, 0,
                                               c.inputProfile ? srgb : std::vector<uint8_t>{});
        void* s = nullptr;
        ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
        ASSERT_EQ(iplScenarioAppend(lib, s,
                                    IplOperation(IplProfileConvertParam(
                                        kIplRGB8, c.targetProfile ? srgb.data() : nullptr,
                                        c.targetProfile ? srgb.size() : 0,
                                        static_cast<IplRenderingIntent>(c.intent), false, false))),
                  0);
        IplImage out;
        EXPECT_EQ(iplScenarioExecute(lib, s, in, &out, {}), c.code);
        iplScenarioTerminate(lib, s);
    }
}

// A scenario of profile conversion and colour adjustment runs its pixel
// loops on the worker threads: one thread and eight give the same bytes.
TEST(ProfileConversion, ScenarioGivesTheSameBytesOnOneAndOnEightThreads) {
    const uint32_t width = 240, height = 170;
    const std::vector<uint16_t> px = photo(width, height);
    const std::vector<uint8_t> srgb = pf_test::readFile(pf_test::kSRGB);
    const std::vector<uint8_t> adobe = pf_test::readFile(pf_test::kAdobeRGB);
    const IplImage in = pf_test::makeImage(pf_test::bytesOf(px), width, height, kIplRGB16, 0, srgb);
    void* lib = pf_test::library();
    std::vector<uint16_t> results[2];
    const char* counts[2] = {"1", "8"};
    // A new scenario is built for each count, so nothing prepared under one thread can be carried
    // over to the run with eight.
    for (int i = 0; i < 2; ++i) {
        const mqt_test::ThreadCount scope(counts[i]);
        void* s = nullptr;
        ASSERT_EQ(iplScenarioInitialize(lib, &s), 0);
        ASSERT_EQ(iplScenarioAppend(
                      lib, s,
                      IplOperation(IplProfileConvertParam(kIplRGB16, adobe.data(), adobe.size(),
                                                          kIplPerceptual, true, true))),
                  0);
        // With just the mode set, the adjustment keeps its default values; it is here to put a
        // second kind of pixel loop behind the conversion.
        IplColorAdjustmentParam adjust;
        adjust.adjustmentMode = kIplColorPrint;
        ASSERT_EQ(iplScenarioAppend(lib, s, IplOperation(adjust)), 0);
        IplImage out;
        ASSERT_EQ(iplScenarioExecute(lib, s, in, &out, {}), 0);
        iplScenarioTerminate(lib, s);
        results[i] = pf_test::samplesOf(out);
    }
    // Two empty results would compare equal, so the size is checked first.
    ASSERT_EQ(results[0].size(), px.size());
    EXPECT_EQ(results[0], results[1]);
    // The pixels must also have changed, since a scenario that does nothing gives equal bytes at
    // any thread count.
    EXPECT_NE(results[0], px);
}
