// The colour-matching module on lcms2, reached through the HCS interface as
// the engines reach it: profiles from files and memory, headers and texts,
// profile folders, transforms and pixel maps, checked against lcms2 called
// directly on the same installed profiles.
#include "vrl/cms/HCS.h"

#include "cms_Support.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace cms_test;

namespace {

// The module's answer for a function it does not offer.
constexpr int32_t kNotSupported = 1251;

// Packs four characters with the first in the top byte, as tag and class signatures read as
// big-endian numbers: "acsp" becomes 0x61637370. The array parameter accepts only literals of
// exactly four characters, so short names need their trailing space, as in "RGB ". The casts to
// uint8_t keep a negative char from spreading its sign bits.
constexpr uint32_t sig(const char (&s)[5]) {
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

// Brackets each test with HCSInitialize and HCSTerminate, so the bodies can call the forwarders at
// once.
class StandIn : public ::testing::Test {
protected:
    void SetUp() override {
        hcsInitInfo info{};
        info.version = kHcsInterfaceVersion;
        // A failed ASSERT here makes googletest skip the test body, so a missing module shows up
        // as one clear message and not as a row of odd statuses.
        ASSERT_EQ(HCSInitialize(&info), kHcsNoError)
            << "module not found; MQT_CMM_DIR=" << (std::getenv("MQT_CMM_DIR") ?: "");
    }
    void TearDown() override { HCSTerminate(); }
};

// A pixel map over interleaved samples.
hcsPixmap pixmap(void* data, uint16_t channels, uint16_t bits, uint32_t width, uint32_t pixels,
                 uint32_t rowBytes = 0) {
    // Zeroed first, so channels beyond channelCount stay null with a depth of 0.
    hcsPixmap m{};
    m.version = 1;
    m.channelCount = channels;
    auto* base = static_cast<uint8_t*>(data);
    for (uint16_t c = 0; c < channels; ++c) {
        // Samples of one pixel lie side by side: with three channels of 16 bits the pointers start
        // at bytes 0, 2 and 4.
        m.channel[c] = base + c * (bits / 8);
        m.channelBits[c] = bits;
    }
    m.pixelCount = pixels;
    m.bytesPerPixel = uint16_t(bits / 8 * channels);
    // Without an explicit stride the rows are packed: 64 pixels of three 8-bit channels give 192
    // bytes.
    m.rowBytes = rowBytes != 0 ? rowBytes : width * m.bytesPerPixel;
    // The width is filled in only together with an explicit stride, where it can't be told from
    // the row length because of the padding. Packed maps leave it 0, so the tests cover both
    // forms.
    m.width = rowBytes != 0 ? width : 0;
    return m;
}

// A fixed seed gives the same samples on each run. The exact numbers may differ between standard
// libraries, which does no harm because expected results are computed from the same samples at run
// time. T is meant to be uint8_t or uint16_t.
template <class T> std::vector<T> randomSamples(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    // The distribution draws int because the standard does not allow it to be instantiated for
    // 8-bit types.
    std::uniform_int_distribution<int> dist(0, sizeof(T) == 1 ? 255 : 65535);
    std::vector<T> v(count);
    for (T& s : v)
        s = T(dist(rng));
    return v;
}

// lcms2 called directly on the same profile files.
template <class T>
std::vector<T> lcmsConvert(const char* from, const char* to, const std::vector<T>& pixels,
                           cmsUInt32Number intent, bool bpc) {
    // Both profiles are opened from their files here, independently of the module, so the result
    // can serve as a reference for it.
    cmsHPROFILE src = cmsOpenProfileFromFile(from, "r");
    cmsHPROFILE dst = cmsOpenProfileFromFile(to, "r");
    const cmsUInt32Number format = sizeof(T) == 1 ? TYPE_RGB_8 : TYPE_RGB_16;
    // Black point compensation is the sole flag that varies. Tests that compare for exact equality
    // depend on the module's transform rounding as this one does.
    cmsHTRANSFORM t = cmsCreateTransform(src, format, dst, format, intent,
                                         bpc ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    std::vector<T> out(pixels.size());
    // lcms2 counts pixels and not samples, so 12 samples are passed as 4 pixels. The input must be
    // packed RGB triples without row padding.
    cmsDoTransform(t, pixels.data(), out.data(), cmsUInt32Number(pixels.size() / 3));
    cmsDeleteTransform(t);
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
    return out;
}

// On success the caller owns the handle in xform and has to dispose of it. A null third profile
// asks for a direct transform from source to destination.
int32_t createXform(const hcsProfileDescriptor& src, const hcsProfileDescriptor& dst,
                    hcsXform& xform, uint16_t intent = kHcsIntentPerceptual, bool bpc = false,
                    const hcsProfileDescriptor* third = nullptr) {
    return HCSCreateColorMatchingXform(&src, &dst, third, &xform, nullptr, 0,
                                       kHcsMatchOptions | (bpc ? kHcsBlackPointCompensation : 0),
                                       intent);
}

// Opens a profile file, damaged or not, and tries to make a transform from
// it into sRGB; the first status that is not 0.
int32_t openAndTransform(const hcsProfileDescriptor& d) {
    // The first of two stages: some damage is found on opening, some only when the tags are used
    // for a transform. Callers therefore get one status that covers both.
    hcsProfileRef profile = nullptr;
    int32_t status = HCSOpenProfile(&d, &profile, kHcsOpenReadOnly);
    if (status != kHcsNoError)
        return status;
    // The transform is built from the descriptor and not from this handle, so the profile can be
    // closed already. The file or memory block behind the descriptor is read again below and must
    // still be there.
    HCSCloseProfile(profile);
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    hcsXform xform = nullptr;
    status = createXform(d, srgb, xform);
    if (status == kHcsNoError)
        HCSDisposeXform(xform);
    return status;
}

// Profile numbers are stored big-endian whatever the host. There is no range check, so the caller
// must make sure that at + 3 lies inside the vector.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

// The inverse of be32: the shift runs 24, 16, 8, 0, so 132 is stored as 00 00 00 84. The vector
// must already reach to at + 3.
void putBe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (24 - 8 * i));
}

} // namespace

TEST_F(StandIn, OpensProfilesFromFilesAndFromMemoryWithTheSameHeader) {
    const std::vector<uint8_t> bytes = readFile(kSRGB);
    // Guards the header bytes indexed below.
    ASSERT_GT(bytes.size(), 128u);
    const hcsProfileDescriptor fromFile = fileDescriptor(kSRGB);
    // The memory descriptor is given no length; the size field in the header has to supply it. The
    // vector stays alive until both handles are closed.
    const hcsProfileDescriptor fromMemory = memoryDescriptor(bytes.data());
    hcsProfileRef a = nullptr;
    hcsProfileRef b = nullptr;
    ASSERT_EQ(HCSOpenProfile(&fromFile, &a, kHcsOpenReadOnly), kHcsNoError);
    ASSERT_EQ(HCSOpenProfile(&fromMemory, &b, kHcsOpenReadOnly), kHcsNoError);
    // Both structs start from empty braces, so a field the module leaves alone does not make the
    // whole-struct comparison below fail.
    hcsProfileInfo fileInfo{};
    hcsProfileInfo memoryInfo{};
    ASSERT_EQ(HCSGetProfileInfo(a, &fileInfo), kHcsNoError);
    ASSERT_EQ(HCSGetProfileInfo(b, &memoryInfo), kHcsNoError);
    EXPECT_EQ(std::memcmp(&fileInfo, &memoryInfo, sizeof fileInfo), 0);

    EXPECT_EQ(fileInfo.size, bytes.size());
    EXPECT_EQ(fileInfo.signature, sig("acsp"));
    EXPECT_EQ(fileInfo.deviceClass, sig("mntr"));
    EXPECT_EQ(fileInfo.colorSpace, sig("RGB "));
    EXPECT_EQ(fileInfo.pcs, sig("XYZ "));
    EXPECT_EQ(fileInfo.version, be32(bytes, 8));
    // The date is a row of 16-bit big-endian numbers with the year first: bytes 07 E0 give 2016.
    EXPECT_EQ(fileInfo.dateTime[0], (bytes[24] << 8) | bytes[25]);
    EXPECT_EQ(fileInfo.illuminant[1], 0x10000) << "Y of D50 is 1.0";
    EXPECT_EQ(HCSCloseProfile(a), kHcsNoError);
    EXPECT_EQ(HCSCloseProfile(b), kHcsNoError);
}

// A profile in memory is read no further than its header's size field
// declares, and nothing past that field is read before it declares at least
// a header and a tag count. Each block sits in a heap block of exactly its
// length, so a read beyond it is a sanitizer report.
TEST_F(StandIn, ReadsAProfileInMemoryNoFurtherThanItsDeclaredSize) {
    const std::vector<uint8_t> whole = readFile(kSRGB);
    // The blocks below are made by cutting this file and patching its size field, so the untouched
    // field has to match the real length first.
    ASSERT_EQ(be32(whole, 0), whole.size());
    // A block that declares its own length below a header: 36 bytes, so the
    // signature at bytes 36 to 39 lies beyond it.
    std::vector<uint8_t> tiny(whole.begin(), whole.begin() + 36);
    putBe32(tiny, 0, 36);
    // A profile cut after its header and tag count, declaring that length:
    // its tags lie beyond the block.
    std::vector<uint8_t> headerOnly(whole.begin(), whole.begin() + 132);
    putBe32(headerOnly, 0, 132);
    // A header declaring more than the module reads at all.
    std::vector<uint8_t> huge(whole.begin(), whole.begin() + 132);
    // This size sits 16 below 2 to the power of 32, so a bound computed by adding 16 or more to it
    // in 32 bits would wrap round to a small number.
    putBe32(huge, 0, 0xFFFFFFF0u);
    for (const auto* block : {&tiny, &headerOnly, &huge}) {
        const std::unique_ptr<uint8_t[]> exact(new uint8_t[block->size()]);
        std::memcpy(exact.get(), block->data(), block->size());
        const hcsProfileDescriptor d = memoryDescriptor(exact.get());
        hcsProfileRef profile = nullptr;
        // All three blocks get the same status, and the handle has to stay null.
        EXPECT_EQ(HCSOpenProfile(&d, &profile, kHcsOpenReadOnly), 1254) << block->size();
        EXPECT_EQ(profile, nullptr);
    }
    // The smallest length that can pass is 132, a header of 128 bytes and a tag count of 4, so 131
    // fails. Above that, the block must hold what the header declares, and one byte less than the
    // whole profile fails too.
    EXPECT_FALSE(hcsHoldsWholeProfile(whole.data(), 131));
    EXPECT_FALSE(hcsHoldsWholeProfile(whole.data(), whole.size() - 1));
    EXPECT_TRUE(hcsHoldsWholeProfile(whole.data(), whole.size()));
    EXPECT_FALSE(hcsHoldsWholeProfile(nullptr, whole.size()));
}

TEST_F(StandIn, ReadsTheTextsOfTextTagsAsLcmsDoes) {
    struct Case {
        const char* path;
        uint32_t tag;
        cmsInfoType info;
    } cases[] = {
        {kSRGB, sig("desc"), cmsInfoDescription},      {kSRGB, sig("cprt"), cmsInfoCopyright},
        {kSRGBv2, sig("desc"), cmsInfoDescription},    {kSRGBv2, sig("cprt"), cmsInfoCopyright},
        {kWideGamut, sig("desc"), cmsInfoDescription}, {kGray, sig("desc"), cmsInfoDescription},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        cmsHPROFILE lcms = cmsOpenProfileFromFile(c.path, "r");
        char expected[512] = {};
        // The reference text is ASCII while the module is asked for UTF-8. The two agree byte for
        // byte as long as the texts of the chosen profiles hold plain ASCII characters.
        cmsGetProfileInfoASCII(lcms, c.info, "en", "US", expected, sizeof expected);
        cmsCloseProfile(lcms);
        // An empty reference would let an empty answer from the module pass.
        ASSERT_GT(std::strlen(expected), 0u);

        const hcsProfileDescriptor d = fileDescriptor(c.path);
        hcsProfileRef profile = nullptr;
        ASSERT_EQ(HCSOpenProfile(&d, &profile, kHcsOpenReadOnly), kHcsNoError);
        uint32_t size = 0;
        uint32_t length = 0;
        // With a null buffer the call just reports sizes. size counts the final NUL and length
        // does not: a text "sRGB" gives 5 and 4.
        ASSERT_EQ(HCSGetTagText(profile, c.tag, kHcsTextUTF8, &size, &length, nullptr),
                  kHcsNoError);
        EXPECT_EQ(size, std::strlen(expected) + 1);
        EXPECT_EQ(length, std::strlen(expected));
        // Filled with 'x' so that the terminator must have been written by the module and cannot
        // be a leftover zero.
        std::vector<char> text(size, 'x');
        ASSERT_EQ(HCSGetTagText(profile, c.tag, kHcsTextUTF8, &size, &length, text.data()),
                  kHcsNoError);
        EXPECT_STREQ(text.data(), expected);

        // One byte too few. The call must fail and put the size needed back into small, so that a
        // caller can allocate again and retry.
        uint32_t small = size - 1;
        const int32_t status =
            HCSGetTagText(profile, c.tag, kHcsTextUTF8, &small, &length, text.data());
        EXPECT_NE(status, kHcsNoError) << "a buffer without room for the NUL is refused";
        EXPECT_NE(status, kHcsUnavailable);
        EXPECT_EQ(small, size);
        HCSCloseProfile(profile);
    }
}

// The two inequalities go together throughout these tests: kHcsUnavailable would mean that no
// module function was reached, so the error has to come from the module itself.
TEST_F(StandIn, ReportsAMissingTextTagAsAnError) {
    const hcsProfileDescriptor d = fileDescriptor(kSRGB);
    hcsProfileRef profile = nullptr;
    ASSERT_EQ(HCSOpenProfile(&d, &profile, kHcsOpenReadOnly), kHcsNoError);
    uint32_t size = 0;
    uint32_t length = 0;
    const int32_t status =
        HCSGetTagText(profile, sig("scrd"), kHcsTextUTF8, &size, &length, nullptr);
    EXPECT_NE(status, kHcsNoError);
    EXPECT_NE(status, kHcsUnavailable);
    HCSCloseProfile(profile);
}

TEST_F(StandIn, ListsTheProfilesOfAFolderAndItsSubfolders) {
    hcsProfileEnumerator e = nullptr;
    ASSERT_EQ(HCSGetProfileEnumerator(&e, kProfileFolder), kHcsNoError);
    uint32_t count = 0;
    // With a null descriptor the second argument receives the number of profiles; with a
    // descriptor the same argument carries the index to fetch.
    ASSERT_EQ(HCSGetProfileDescriptor(e, &count, nullptr), kHcsNoError);
    // A lower bound and not an exact number, as the folder's contents depend on what is installed.
    // The machine needs at least 30 profiles there.
    EXPECT_GE(count, 30u);
    bool sawColord = false;
    // Indices run from 1 to count inclusive, which is why count + 1 is the first one refused
    // below. A copy is passed because the call takes the index by address and could change the
    // loop variable.
    for (uint32_t i = 1; i <= count; ++i) {
        uint32_t index = i;
        hcsProfileDescriptor d{};
        ASSERT_EQ(HCSGetProfileDescriptor(e, &index, &d), kHcsNoError);
        const std::string path = d.location.path;
        EXPECT_EQ(d.locationKind, kHcsLocationFile);
        // rfind with start position 0 tests for a prefix: it can match only at the very beginning.
        EXPECT_EQ(path.rfind(kProfileFolder, 0), 0u) << path;
        EXPECT_NE(std::filesystem::path(path).extension(), ".ti3") << "not a profile";
        sawColord = sawColord || path == kWideGamut;
        hcsProfileRef profile = nullptr;
        EXPECT_EQ(HCSOpenProfile(&d, &profile, kHcsOpenReadOnly), kHcsNoError) << path;
        HCSCloseProfile(profile);
    }
    EXPECT_TRUE(sawColord);
    uint32_t beyond = count + 1;
    hcsProfileDescriptor d{};
    EXPECT_NE(HCSGetProfileDescriptor(e, &beyond, &d), kHcsNoError);
    EXPECT_EQ(HCSDisposeProfileEnumerator(e), kHcsNoError);
    EXPECT_NE(HCSDisposeProfileEnumerator(e), kHcsNoError) << "a disposed enumerator is gone";
}

TEST_F(StandIn, AnswersNoProfilesForAFolderWithoutProfiles) {
    const std::string dir = scratchDir("no-profiles");
    // The file has a profile's extension and, at 200 bytes, is longer than a header with its tag
    // count. It must be left out because of its contents.
    writeFile(dir + "/notes.icc", std::vector<uint8_t>(200, 'x'));
    const std::string missing = dir + "/missing";
    for (const std::string& folder : {dir, missing}) {
        hcsProfileEnumerator e = nullptr;
        // A folder that does not exist gets the same status as one without profiles, and no
        // enumerator is handed out that would need disposal.
        EXPECT_EQ(HCSGetProfileEnumerator(&e, folder.c_str()), kHcsNoProfilesInFolder) << folder;
        EXPECT_EQ(e, nullptr);
    }
}

TEST_F(StandIn, GivesErrorsForDamagedProfilesNotCrashes) {
    const std::vector<uint8_t> good = readFile(kSRGB);
    const uint32_t tags = be32(good, 128);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool safeInMemory; // the block is at least as long as its header says
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, false});
    // The size field still declares the full file length here and in the next case, so reading
    // these short vectors through a memory descriptor would run past their end. They are tried as
    // files only.
    cases.push_back({"header only", {good.begin(), good.begin() + 100}, false});
    cases.push_back({"cut in half", {good.begin(), good.begin() + good.size() / 2}, false});
    {
        auto b = good;
        // Byte 36 is the first of the signature, so "acsp" becomes "xcsp" while the rest of the
        // profile stays intact.
        b[36] = 'x';
        cases.push_back({"no signature", b, true});
    }
    {
        auto b = good;
        // At 12 bytes per entry this count asks for a table of about 3.2 GB, far more than the
        // file holds.
        putBe32(b, 128, 0x0FFFFFFF);
        cases.push_back({"tag count beyond the file", b, true});
    }
    {
        auto b = good;
        // Table entries start at byte 132 and consist of signature, offset and size, four bytes
        // each. The first tag now starts 4 bytes before the end and claims 64, so it reaches 60
        // bytes beyond the file.
        putBe32(b, 132 + 4, uint32_t(good.size()) - 4); // first tag's offset
        putBe32(b, 132 + 8, 64);
        cases.push_back({"tag data beyond the end", b, true});
    }
    {
        auto b = good;
        // The header and the tag table stay valid, so bounds checks have nothing to object to and
        // the failure has to come from reading the tags themselves.
        for (uint32_t i = 0; i < tags; ++i) {
            const uint32_t offset = be32(good, 132 + 12 * i + 4);
            const uint32_t size = be32(good, 132 + 12 * i + 8);
            std::fill(b.begin() + offset, b.begin() + offset + size, 0);
        }
        cases.push_back({"tag data zeroed", b, true});
    }
    {
        std::vector<uint8_t> b = randomSamples<uint8_t>(4096, 7);
        // The size field must be true, as this block is also read from memory, and the signature
        // is planted so that the noise is not turned away at the signature check alone.
        putBe32(b, 0, 4096);
        std::memcpy(b.data() + 36, "acsp", 4);
        cases.push_back({"noise behind a header", b, true});
    }
    {
        // A tag table that lies inside the file but is longer than lcms2
        // reads: the module's checks pass it, lcms2 refuses it.
        constexpr uint32_t kTags = 150;
        std::vector<uint8_t> b(good.begin(), good.begin() + 128);
        // 132 bytes of header and count, 1800 of table and 4 of data make 1936 bytes.
        b.resize(132 + 12 * kTags + 4, 0);
        putBe32(b, 0, uint32_t(b.size()));
        putBe32(b, 128, kTags);
        for (uint32_t i = 0; i < kTags; ++i) {
            // Signatures differ so that duplicates are not the reason for refusal: the last
            // character runs from 48 up to 197 and does not carry into the next byte. All entries
            // share the 4 data bytes at offset 1932, which lie inside the file.
            putBe32(b, 132 + 12 * i, sig("zz00") + i);
            putBe32(b, 132 + 12 * i + 4, uint32_t(b.size()) - 4);
            putBe32(b, 132 + 12 * i + 8, 4);
        }
        cases.push_back({"more tags than lcms2 reads", b, true});
    }
    const std::string dir = scratchDir("damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/damaged.icc";
        // The same path is rewritten for each case, so the module must read the file afresh and
        // not rely on its name.
        writeFile(path, c.bytes);
        const int32_t status = openAndTransform(fileDescriptor(path));
        EXPECT_NE(status, kHcsNoError);
        EXPECT_NE(status, kHcsUnavailable);
        if (c.safeInMemory) {
            const int32_t inMemory = openAndTransform(memoryDescriptor(c.bytes.data()));
            EXPECT_NE(inMemory, kHcsNoError);
            EXPECT_NE(inMemory, kHcsUnavailable);
        }
    }
    // A file that is not there has to give an ordinary error as well.
    const int32_t missing = openAndTransform(fileDescriptor(dir + "/none.icc"));
    EXPECT_NE(missing, kHcsNoError);
    EXPECT_NE(missing, kHcsUnavailable);
}

TEST_F(StandIn, KeepsSRGBToSRGBWithinOneCodeValue) {
    // Every channel in steps of 5, and every grey.
    std::vector<uint8_t> in;
    // 52 steps per channel, 0 to 255, give 140608 colours; the 256 greys bring the total to
    // 140864. They are passed as one long row.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5)
                in.insert(in.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
    for (int v = 0; v < 256; ++v)
        in.insert(in.end(), {uint8_t(v), uint8_t(v), uint8_t(v)});
    const uint32_t pixels = uint32_t(in.size() / 3);
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    for (uint16_t intent : {kHcsIntentPerceptual, kHcsIntentRelativeColorimetric}) {
        SCOPED_TRACE(intent);
        hcsXform xform = nullptr;
        ASSERT_EQ(createXform(srgb, srgb, xform, intent), kHcsNoError);
        std::vector<uint8_t> out(in.size());
        hcsPixmap src = pixmap(in.data(), 3, 8, pixels, pixels);
        hcsPixmap dst = pixmap(out.data(), 3, 8, pixels, pixels);
        ASSERT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);
        // Collecting the largest difference gives one message per intent and not one for each of
        // over 400000 samples. The tolerance of 1 allows for rounding on the way through the
        // connection space and back.
        int worst = 0;
        for (size_t i = 0; i < in.size(); ++i)
            worst = std::max(worst, std::abs(int(out[i]) - int(in[i])));
        EXPECT_LE(worst, 1);
        EXPECT_EQ(HCSDisposeXform(xform), kHcsNoError);
    }
}

TEST_F(StandIn, MatchesLcmsOnAWideGamutProfileForEveryIntent) {
    const std::vector<uint8_t> srgbBytes = readFile(kSRGB);
    // The source comes from memory and the destination from a file, so one transform covers both
    // routes. The bytes have to live as long as transforms are created from this descriptor.
    const hcsProfileDescriptor srgb = memoryDescriptor(srgbBytes.data());
    const hcsProfileDescriptor wide = fileDescriptor(kWideGamut);
    // Pairs each HCS intent with the lcms2 intent it must behave like. The photo variant has no
    // counterpart of its own and is held to the perceptual result.
    struct Intent {
        uint16_t code;
        cmsUInt32Number lcms;
    } intents[] = {{kHcsIntentPerceptual, INTENT_PERCEPTUAL},
                   {kHcsIntentRelativeColorimetric, INTENT_RELATIVE_COLORIMETRIC},
                   {kHcsIntentSaturation, INTENT_SATURATION},
                   {kHcsIntentPerceptualPhoto, INTENT_PERCEPTUAL}};
    const uint32_t pixels = 64 * 64;
    const auto in8 = randomSamples<uint8_t>(pixels * 3, 1);
    const auto in16 = randomSamples<uint16_t>(pixels * 3, 2);
    for (const Intent& intent : intents) {
        for (bool bpc : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "intent " << intent.code << " bpc " << bpc);
            hcsXform xform = nullptr;
            ASSERT_EQ(createXform(srgb, wide, xform, intent.code, bpc), kHcsNoError);

            std::vector<uint8_t> out8(in8.size());
            hcsPixmap src = pixmap(const_cast<uint8_t*>(in8.data()), 3, 8, 64, pixels);
            hcsPixmap dst = pixmap(out8.data(), 3, 8, 64, pixels);
            ASSERT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);
            EXPECT_EQ(out8, lcmsConvert(kSRGB, kWideGamut, in8, intent.lcms, bpc));

            std::vector<uint16_t> out16(in16.size());
            // The same handle now takes 16-bit samples after 8-bit ones, so the sample format has
            // to follow the pixel maps given to each call and cannot be fixed when the transform
            // is made.
            src = pixmap(const_cast<uint16_t*>(in16.data()), 3, 16, 64, pixels);
            dst = pixmap(out16.data(), 3, 16, 64, pixels);
            ASSERT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);
            EXPECT_EQ(out16, lcmsConvert(kSRGB, kWideGamut, in16, intent.lcms, bpc));
            EXPECT_EQ(HCSDisposeXform(xform), kHcsNoError);
        }
    }
}

// A print makes a transform for each band, of the same profiles read anew
// from memory: each matches as lcms2 does, also once the one before it is
// gone, and one into another destination or through a third profile is not
// taken for it.
TEST_F(StandIn, TransformsMadeAgainOfTheSameProfilesMatchAsTheFirstAndOutliveIt) {
    const std::vector<uint8_t> srgbBytes = readFile(kSRGB);
    const hcsProfileDescriptor wide = fileDescriptor(kWideGamut);
    const hcsProfileDescriptor proPhoto = fileDescriptor(kProPhoto);
    const hcsProfileDescriptor gray = fileDescriptor(kGray);
    const uint32_t pixels = 32 * 32;
    const auto in = randomSamples<uint16_t>(pixels * 3, 5);
    // Checks with EXPECT because the lambda returns a value, and a googletest ASSERT may be used
    // only where the function returns void.
    auto match = [&](hcsXform xform) {
        std::vector<uint16_t> out(in.size());
        hcsPixmap src = pixmap(const_cast<uint16_t*>(in.data()), 3, 16, 32, pixels);
        hcsPixmap dst = pixmap(out.data(), 3, 16, 32, pixels);
        EXPECT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);
        return out;
    };
    const auto intoWide = lcmsConvert(kSRGB, kWideGamut, in, INTENT_PERCEPTUAL, false);
    const auto intoProPhoto = lcmsConvert(kSRGB, kProPhoto, in, INTENT_PERCEPTUAL, false);
    // If both destinations gave the same numbers, a transform mistaken for the other would go
    // unnoticed.
    ASSERT_NE(intoWide, intoProPhoto);
    hcsXform before = nullptr;
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE(::testing::Message() << "band " << band);
        // A new copy for each band, gone when the band ends, so the address cannot be relied on to
        // recognise the profile. The transform kept in before outlives these bytes and is disposed
        // of in the next band.
        const std::vector<uint8_t> copy = srgbBytes;
        const hcsProfileDescriptor srgb = memoryDescriptor(copy.data());
        hcsXform xform = nullptr;
        ASSERT_EQ(createXform(srgb, wide, xform), kHcsNoError);
        // The older transform goes after the new one is made but before the new one is used, so
        // anything the two share must survive the first disposal.
        if (before != nullptr) {
            EXPECT_EQ(HCSDisposeXform(before), kHcsNoError);
        }
        EXPECT_EQ(match(xform), intoWide);
        before = xform;

        hcsXform other = nullptr;
        ASSERT_EQ(createXform(srgb, proPhoto, other), kHcsNoError);
        EXPECT_EQ(match(other), intoProPhoto);
        EXPECT_EQ(HCSDisposeXform(other), kHcsNoError);

        hcsXform through = nullptr;
        // Source, destination and intent equal those of xform and only the third profile differs,
        // so a lookup that ignored it would return the direct transform.
        ASSERT_EQ(createXform(srgb, wide, through, kHcsIntentPerceptual, false, &gray),
                  kHcsNoError);
        EXPECT_NE(match(through), intoWide) << "the third profile is left out";
        EXPECT_EQ(HCSDisposeXform(through), kHcsNoError);
    }
    // Disposes of the transform left over from the last band.
    EXPECT_EQ(HCSDisposeXform(before), kHcsNoError);
}

TEST_F(StandIn, PassesColoursThroughTheThirdProfile) {
    // Through a grey device every colour comes out neutral.
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    // The grey profile stands between source and destination, so the output is still RGB but can
    // carry lightness alone.
    const hcsProfileDescriptor gray = fileDescriptor(kGray);
    hcsXform xform = nullptr;
    ASSERT_EQ(createXform(srgb, srgb, xform, kHcsIntentRelativeColorimetric, false, &gray),
              kHcsNoError);
    // Four packed pixels: red, green, a strong blue and white.
    std::vector<uint8_t> in = {255, 0, 0, 0, 255, 0, 20, 40, 220, 255, 255, 255};
    std::vector<uint8_t> out(in.size());
    hcsPixmap src = pixmap(in.data(), 3, 8, 4, 4);
    hcsPixmap dst = pixmap(out.data(), 3, 8, 4, 4);
    ASSERT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);
    for (size_t p = 0; p < 4; ++p) {
        // Neutral means that the three channels agree; comparing first with second and second with
        // third allows one code value of rounding for each pair.
        EXPECT_NEAR(out[3 * p], out[3 * p + 1], 1) << "pixel " << p;
        EXPECT_NEAR(out[3 * p + 1], out[3 * p + 2], 1) << "pixel " << p;
    }
    EXPECT_LT(out[0], 200) << "red is not kept";
    // Index 9 is the first channel of the fourth pixel, the white one.
    EXPECT_GE(out[9], 254) << "white stays white";
    HCSDisposeXform(xform);
}

TEST_F(StandIn, MatchesPaddedRowsAndAPartialLastRowLeavingThePaddingAlone) {
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    const hcsProfileDescriptor wide = fileDescriptor(kWideGamut);
    hcsXform xform = nullptr;
    ASSERT_EQ(createXform(srgb, wide, xform), kHcsNoError);
    // Each row has 7 x 3 = 21 bytes of pixels and 11 of padding. Of 35 possible pixels 32 are
    // used, so the last row holds 4.
    const uint32_t width = 7, height = 5, stride = 32, pixels = width * height - 3;
    std::vector<uint8_t> in = randomSamples<uint8_t>(stride * height, 3);
    std::vector<uint8_t> out(in.size(), 0xAB);
    hcsPixmap src = pixmap(in.data(), 3, 8, width, pixels, stride);
    hcsPixmap dst = pixmap(out.data(), 3, 8, width, pixels, stride);
    ASSERT_EQ(HCSMatchPixmap(xform, &src, &dst, nullptr, 0), kHcsNoError);

    std::vector<uint8_t> packed;
    // The reference conversion knows no stride, so the pixels are gathered without padding first.
    // Pixel 10 sits in row 1, column 3, at byte 32 + 9 = 41.
    for (uint32_t p = 0; p < pixels; ++p) {
        const uint8_t* px = in.data() + (p / width) * stride + (p % width) * 3;
        packed.insert(packed.end(), px, px + 3);
    }
    const auto expected = lcmsConvert(kSRGB, kWideGamut, packed, INTENT_PERCEPTUAL, false);
    for (uint32_t p = 0; p < pixels; ++p) {
        const uint8_t* px = out.data() + (p / width) * stride + (p % width) * 3;
        ASSERT_EQ(std::vector<uint8_t>(px, px + 3),
                  std::vector<uint8_t>(expected.begin() + 3 * p, expected.begin() + 3 * p + 3))
            << "pixel " << p;
    }
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = width * 3; x < stride; ++x)
            ASSERT_EQ(out[y * stride + x], 0xAB) << "padding of row " << y;
    // 32 % 7 = 4 pixels fill 12 bytes of the last row, so the check starts at byte 12. If the
    // constants change, the last row must stay partial: a full one would make this start at 0 and
    // cover bytes that are rightly written.
    for (uint32_t x = (pixels % width) * 3; x < stride; ++x)
        ASSERT_EQ(out[(height - 1) * stride + x], 0xAB) << "beyond the last pixel";
    HCSDisposeXform(xform);
}

TEST_F(StandIn, RefusesPixelMapsThatDoNotFitTheTransform) {
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    hcsXform xform = nullptr;
    ASSERT_EQ(createXform(srgb, srgb, xform), kHcsNoError);
    // 256 bytes are far more than the 48 that a valid map of 16 pixels covers, which leaves room
    // for the variants with four channels or a channel at byte 64.
    std::vector<uint8_t> in(64 * 4, 100);
    std::vector<uint8_t> out(64 * 4, 7);
    const hcsPixmap good = pixmap(in.data(), 3, 8, 16, 16);
    struct Case {
        const char* what;
        hcsPixmap source;
        hcsPixmap destination;
    };
    std::vector<Case> cases;
    // Both maps are valid by themselves; only the pair does not fit, with 16 pixels against 15.
    cases.push_back({"pixel counts differ", good, pixmap(out.data(), 3, 8, 15, 15)});
    cases.push_back({"four channels for RGB", good, pixmap(out.data(), 4, 8, 16, 16)});
    {
        hcsPixmap planar = good;
        // Interleaved data would have the second channel at byte 1. At byte 64 it describes a
        // separate plane.
        planar.channel[1] = in.data() + 64;
        cases.push_back({"planar channels", planar, pixmap(out.data(), 3, 8, 16, 16)});
    }
    {
        hcsPixmap mixed = good;
        mixed.channelBits[2] = 16;
        cases.push_back({"mixed channel depths", mixed, pixmap(out.data(), 3, 8, 16, 16)});
    }
    {
        hcsPixmap wrongSize = good;
        // Three channels of 8 bits need 3 bytes per pixel, so 4 contradicts the rest of the map.
        wrongSize.bytesPerPixel = 4;
        cases.push_back({"bytes per pixel wrong", wrongSize, pixmap(out.data(), 3, 8, 16, 16)});
    }
    {
        hcsPixmap noData = good;
        noData.channel[0] = nullptr;
        cases.push_back({"no pixel data", noData, pixmap(out.data(), 3, 8, 16, 16)});
    }
    {
        hcsPixmap version = good;
        version.version = 2;
        cases.push_back({"unknown version", version, pixmap(out.data(), 3, 8, 16, 16)});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t status = HCSMatchPixmap(xform, &c.source, &c.destination, nullptr, 0);
        EXPECT_NE(status, kHcsNoError);
        EXPECT_NE(status, kHcsUnavailable);
        // The output is shared by all cases and not refilled, so one case that writes also makes
        // the following ones fail. Look at the first failure.
        EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 7)) << "nothing written";
    }
    HCSDisposeXform(xform);
}

TEST_F(StandIn, RefusesUnknownIntentsAndStaleHandles) {
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    hcsXform xform = nullptr;
    // 0 and 5 stand for codes that match no supported intent. If an intent with one of these
    // values is added, this test has to change.
    EXPECT_NE(createXform(srgb, srgb, xform, 0), kHcsNoError);
    EXPECT_NE(createXform(srgb, srgb, xform, 5), kHcsNoError);
    ASSERT_EQ(createXform(srgb, srgb, xform), kHcsNoError);
    ASSERT_EQ(HCSDisposeXform(xform), kHcsNoError);
    uint8_t px[3] = {1, 2, 3};
    hcsPixmap map = pixmap(px, 3, 8, 1, 1);
    // The variable still holds the old handle value, so the module has to recognise it as ended
    // before it uses what it once referred to. The same is expected of a second disposal and,
    // below, of a closed profile.
    EXPECT_NE(HCSMatchPixmap(xform, &map, &map, nullptr, 0), kHcsNoError);
    EXPECT_NE(HCSDisposeXform(xform), kHcsNoError);

    hcsProfileRef profile = nullptr;
    ASSERT_EQ(HCSOpenProfile(&srgb, &profile, kHcsOpenReadOnly), kHcsNoError);
    ASSERT_EQ(HCSCloseProfile(profile), kHcsNoError);
    hcsProfileInfo info{};
    EXPECT_NE(HCSGetProfileInfo(profile, &info), kHcsNoError);
    EXPECT_NE(HCSCloseProfile(profile), kHcsNoError);
}

TEST_F(StandIn, MatchesColoursInAContextAsLcmsDoes) {
    hcsInitInfo info{};
    info.version = kHcsInterfaceVersion;
    hcsContext context = nullptr;
    // The HCS_ functions take their own context, apart from the plain HCSInitialize that the
    // fixture has already called. What is created in a context is passed back with that same
    // context.
    ASSERT_EQ(HCS_Initialize(&info, nullptr, &context), kHcsNoError);
    ASSERT_NE(context, nullptr);
    const hcsProfileDescriptor srgb = fileDescriptor(kSRGB);
    const hcsProfileDescriptor wide = fileDescriptor(kProPhoto);
    hcsXform xform = nullptr;
    ASSERT_EQ(HCS_CreateColorMatchingXform(context, &srgb, &wide, nullptr, &xform, nullptr, 0,
                                           kHcsMatchOptions, kHcsIntentRelativeColorimetric),
              kHcsNoError);
    // Black, full red, a mixed colour and a mid grey, as 16-bit RGB triples.
    const std::vector<uint16_t> in = {0,    0,     0,     65535, 0,     0,
                                      1234, 40000, 65535, 30000, 30000, 30000};
    const auto expected = lcmsConvert(kSRGB, kProPhoto, in, INTENT_RELATIVE_COLORIMETRIC, false);
    for (size_t p = 0; p < in.size() / 3; ++p) {
        // A colour has a fourth channel that RGB does not use; it is set to 0 and left out of the
        // comparison.
        hcsColor16 src{{in[3 * p], in[3 * p + 1], in[3 * p + 2], 0}};
        hcsColor16 dst{};
        ASSERT_EQ(HCS_MatchColors(context, xform, &src, &dst, 1), kHcsNoError);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(dst.channel[k], expected[3 * p + k]) << "colour " << p << " channel " << k;
    }
    // The transform goes before the context it was made in.
    EXPECT_EQ(HCS_DisposeXform(context, xform), kHcsNoError);
    EXPECT_EQ(HCS_Terminate(context), kHcsNoError);

    hcsColor16 c{};
    EXPECT_NE(HCS_MatchColors(context, xform, &c, &c, 1), kHcsNoError) << "the context ended";
    EXPECT_NE(HCS_Terminate(context), kHcsNoError);

    // The struct is reused with the version alone changed, so the refusal must be due to that
    // field, and no context may be handed out.
    info.version = 0x02000000;
    hcsContext old = nullptr;
    EXPECT_NE(HCS_Initialize(&info, nullptr, &old), kHcsNoError);
    EXPECT_EQ(old, nullptr);
}

TEST_F(StandIn, AnswersNotSupportedForFunctionsTheSystemDoesNotCall) {
    hcsProfileRef profile = nullptr;
    uint32_t size = 0;
    // Null arguments are enough here, because these functions have to answer before they look at
    // them. The status also differs from kHcsUnavailable: the functions exist in the module but do
    // no work.
    EXPECT_EQ(HCSSaveProfile(nullptr), kNotSupported);
    EXPECT_EQ(HCSEnableCache(), kNotSupported);
    EXPECT_EQ(HCSEncryptPrivateData(nullptr, 0, nullptr, &size), kNotSupported);
    EXPECT_EQ(HCSEnableHiddenAPI(1), kNotSupported);
    EXPECT_EQ(HCSCreateTemplateProfile(nullptr, &profile), kNotSupported);
    EXPECT_EQ(HCS_MatchPixmap(nullptr, nullptr, nullptr, nullptr, nullptr, 0), kNotSupported);
    EXPECT_EQ(HCS_CheckColorimetricToDeviceColors(nullptr, nullptr, nullptr, 0, nullptr),
              kNotSupported);
    EXPECT_EQ(HCS_MatchDeviceToColorimetricColors(nullptr, nullptr, nullptr, nullptr, 0),
              kNotSupported);
    // The refused template call above must not have written to its out argument.
    EXPECT_EQ(profile, nullptr);
}

TEST(StandInModule, ExportsEveryFunctionTheGlueLooksUp) {
    std::vector<std::string> names;
// The list header is expanded with macros that turn each entry into the symbol names it stands
// for, so the test follows the same list as the code that uses it. An entry of the HCS_BOTH kind
// adds two names, with and without the underscore; the other kinds add one.
#define HCS_BOTH(name, params, args)                                                               \
    names.push_back("HCS" #name);                                                                  \
    names.push_back("HCS_" #name);
#define HCS_PLAIN(name, params, args) names.push_back("HCS" #name);
#define HCS_CONTEXT(name, params, args) names.push_back("HCS_" #name);
#define HCS_CONTEXT_CXX(name, params, args) names.push_back("HCS_" #name);
#include "hcs/HCSFunctions.h"
    // 223 names in total. The number catches an entry lost from the list, which the lookups below
    // could not notice, and has to be updated when the list is changed on purpose.
    EXPECT_EQ(names.size(), 111u + 112u);
    // The module is opened directly, without the glue, so a null lookup means a missing export.
    // RTLD_NOW makes unresolved functions fail here and not at a later call.
    void* module = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    for (const std::string& name : names)
        EXPECT_NE(dlsym(module, name.c_str()), nullptr) << name;
    // The module must not export this name, since the glue offers it to choose the module.
    EXPECT_EQ(dlsym(module, "HCSGSetHCCMSModule"), nullptr) << "the glue's own function";
    dlclose(module);
}
