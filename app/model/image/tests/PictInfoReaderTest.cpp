// The photo-information reader on hand-written APP1 segments: the signature
// and header checks, the limit set by the APP1 length, the maker note read
// only for the maker's cameras, and the dates it accepts.
#include "PictInfoReader.h"

#include "JpegFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qmk::model {
namespace {

using testing::Bytes;
using testing::ExifBlockWriter;

// All outputs start at zero, so a non-zero value beside a flag of 0, such as the 99 for a missing
// exposure mode, was put there by the reader.
struct Parsed {
    std::uint32_t result = 0;
    std::uint32_t appLength = 0;
    int maker = 0;
    STANDARD_0IFD exif{};
    STANDARD_PARAM param{};
    USER_SETTING user{};
    SHOOTING_INFO shooting{};
    DEVELOP_PARAM develop{};
    LENS_PARAM lens{};
    char date[64]{};
};

// The segment starts at its FF E1 marker. The buffer size passed here is separate from the length
// stored inside the segment, and several tests make the two disagree.
Parsed parse(const Bytes& segment) {
    Parsed p;
    p.result =
        Dp_GetExifInfo(&p.appLength, &p.maker, &p.exif, &p.param, &p.user, &p.shooting, &p.develop,
                       &p.lens, p.date, segment.data(), std::uint32_t(segment.size()));
    return p;
}

TEST(PictInfoReader, ChecksTheSignatureWithoutRegardToCase) {
    ExifBlockWriter w(false);
    w.ifd0.push_back(w.ascii(272, "Q7"));
    Bytes segment = w.app1();
    // The signature occupies bytes 4 to 9, so 7 bytes end in the middle of it.
    EXPECT_EQ(parse(Bytes(segment.begin(), segment.begin() + 7)).result, kExifNotAnExifSegment);
    const Parsed upper = parse(segment);
    EXPECT_EQ(upper.result, 0u);
    // The reported length is the stored one, which leaves out the two marker bytes.
    EXPECT_EQ(upper.appLength, segment.size() - 2);
    std::memcpy(&segment[4], "exif", 4);
    EXPECT_EQ(parse(segment).result, 0u);
    std::memcpy(&segment[4], "Exit", 4);
    EXPECT_EQ(parse(segment).result, kExifNotAnExifSegment);
}

TEST(PictInfoReader, NeedsTheTiffHeaderAndIfd0WithinTheApp1Length) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        ExifBlockWriter w(big);
        w.ifd0.push_back(w.ascii(272, "Q7"));
        // The length field ends the segment before the header.
        EXPECT_EQ(parse(w.app1(8)).result, kExifNoTiffHeader);
        Bytes past = w.app1();
        // The TIFF header starts at byte 10 of the segment and the offset of IFD0 is 4 bytes into
        // it. Offsets count from the header, so the size of the whole segment points 10 bytes past
        // its end.
        w.put32(past, 14, std::uint32_t(past.size()));
        EXPECT_EQ(parse(past).result, kExifNoTiffHeader);
        Bytes zero = w.app1();
        // Byte 18 is 10 + 8, where the default IFD0 begins with its entry count. A directory
        // without entries is still valid, so the result is 0.
        w.put16(zero, 18, 0);
        EXPECT_EQ(parse(zero).result, 0u);
    }
}

TEST(PictInfoReader, ValuesPastTheApp1LengthAreMissingEvenInsideTheBuffer) {
    ExifBlockWriter w(true);
    // The order matters: the ISO value fits in its entry, while the 8 bytes of the rational come
    // last in the block. Shortening the segment by a few bytes therefore harms the rational alone.
    w.exif.push_back(w.shorts(0x8827, {200}));
    w.exif.push_back(w.rationals(0x829A, {{1, 250}}));
    const Bytes full = w.app1();
    const Parsed whole = parse(full);
    EXPECT_EQ(whole.exif.exposureTime.flag, 1);
    // Same bytes, but the length field stops 4 bytes short of the rational.
    Bytes shortened = full;
    // The correct length is the size without the marker's 2 bytes; taking off 4 more excludes the
    // rational's denominator. The buffer still holds it, so a reader that trusted the buffer size
    // would find the value.
    const std::size_t length = full.size() - 2 - 4;
    shortened[2] = std::uint8_t(length >> 8);
    shortened[3] = std::uint8_t(length);
    const Parsed cut = parse(shortened);
    EXPECT_EQ(cut.result, 0u);
    EXPECT_EQ(cut.exif.isoSpeedRatings.flag, 1);
    EXPECT_EQ(cut.exif.isoSpeedRatings.value, 200);
    EXPECT_EQ(cut.exif.exposureTime.flag, 0);
}

TEST(PictInfoReader, ReadsTheMakerNoteOnlyForTheMakersCameras) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const Parsed tenzo = parse(testing::cameraExif(big, "Tenzo Inc.", "TENZO Q7").app1());
        ASSERT_EQ(tenzo.result, 0u);
        EXPECT_EQ(tenzo.maker, 1);
        EXPECT_STREQ(tenzo.param.modelName, "TENZO Q7");
        EXPECT_EQ(tenzo.param.modelNameCheck, 1);
        EXPECT_EQ(tenzo.user.exposureMode.flag, 1);
        EXPECT_EQ(tenzo.user.exposureMode.value, 3);
        EXPECT_EQ(tenzo.user.shortFocalLength.value, 24);
        EXPECT_EQ(tenzo.user.openApertureFNumber.flag, 1);
        EXPECT_EQ(tenzo.shooting.shutterValue.value, 260);
        EXPECT_EQ(tenzo.shooting.whiteBalance.value, 9);
        EXPECT_EQ(tenzo.shooting.bulbTime.flag, 1);
        EXPECT_STREQ(tenzo.lens.makerLensName, "TZ 24-70mm");
        EXPECT_EQ(tenzo.develop.colorTemperature.value, 5200);
        EXPECT_EQ(tenzo.develop.pictureStyle.value, 0x82);
        EXPECT_EQ(tenzo.exif.exposureTime.denominator, 250u);
        // The sign has to survive, as the numerator is stored as the unsigned pattern 0xFFFFFFFE.
        EXPECT_EQ(tenzo.exif.exposureBiasValue.numerator, -2);

        // The block differs from the first one only in Make and Model and holds the same maker
        // note. What is missing below is therefore due to the camera's name, while the standard
        // F-number is still read.
        const Parsed other = parse(testing::cameraExif(big, "Other", "Other X1").app1());
        ASSERT_EQ(other.result, 0u);
        EXPECT_EQ(other.maker, 0);
        EXPECT_EQ(other.param.modelNameCheck, 0);
        EXPECT_EQ(other.user.exposureMode.flag, 0);
        EXPECT_EQ(other.user.exposureMode.value, 99);
        EXPECT_EQ(other.shooting.shutterValue.flag, 0);
        EXPECT_EQ(other.lens.makerLensNameFlag, 0);
        EXPECT_EQ(other.develop.pictureStyle.flag, 0);
        EXPECT_EQ(other.exif.fNumber.numerator, 28u);
    }
}

TEST(PictInfoReader, MakerEntryOfTwentyValuesGivesTheSceneModeOnly) {
    ExifBlockWriter w(false);
    w.ifd0.push_back(w.ascii(271, "TENZO"));
    // Twenty values end at index 19. The scene mode at 11 is inside, but the exposure mode at 20
    // and the long focal length at 23 are not, so their flags must stay 0.
    std::vector<std::uint16_t> user(20, 0);
    user[11] = 9;
    w.makerNote.push_back(w.shorts(1, user));
    const Parsed p = parse(w.app1());
    EXPECT_EQ(p.user.sceneMode.flag, 1);
    EXPECT_EQ(p.user.sceneMode.value, 9);
    EXPECT_EQ(p.user.exposureMode.flag, 0);
    EXPECT_EQ(p.user.longFocalLength.flag, 0);
}

TEST(PictInfoReader, MakerNoteArraysAndNamesPastTheSegmentEndTheWalkWithWhatWasRead) {
    ExifBlockWriter w(true);
    w.ifd0.push_back(w.ascii(271, "Tenzo"));
    w.exif.push_back(w.shorts(0x8827, {800}));
    // Thirty shorts claim 60 bytes at an offset far beyond the segment. The sound entry after it
    // must stay unread, which shows that the walk stops here instead of skipping one entry; the
    // ISO value read earlier is kept.
    w.makerNote.push_back(w.raw(4, testing::TypeShort, 30, 0xFFFFFF00));
    w.makerNote.push_back(w.shorts(0xA0, std::vector<std::uint16_t>(11, 5)));
    const Parsed array = parse(w.app1());
    EXPECT_EQ(array.result, 0u);
    EXPECT_EQ(array.exif.isoSpeedRatings.value, 800);
    EXPECT_EQ(array.shooting.shutterValue.flag, 0);
    EXPECT_EQ(array.develop.pictureStyle.flag, 0);

    ExifBlockWriter name(false);
    name.ifd0.push_back(name.ascii(271, "Tenzo"));
    // The same check for a text entry, here in little-endian order and with the largest offset
    // that a signed 32-bit number can hold.
    name.makerNote.push_back(name.raw(0x95, testing::TypeAscii, 40, 0x7FFFFFFF));
    name.makerNote.push_back(name.shorts(0xA0, std::vector<std::uint16_t>(11, 5)));
    const Parsed text = parse(name.app1());
    EXPECT_EQ(text.result, 0u);
    EXPECT_EQ(text.lens.makerLensNameFlag, 0);
    EXPECT_EQ(text.develop.pictureStyle.flag, 0);
}

TEST(PictInfoReader, TakesTheFirstValidDate) {
    struct Case {
        const char* original;
        const char* digitized;
        const char* date;
    };
    // 2021 is no leap year, so its 29 February is refused and the second date is taken. 2000
    // divides by 400 and is a leap year, so the first date wins. 1900 divides by 100 but not by
    // 400, and with no second date the result is empty.
    for (const Case c : {Case{"2021:02:29 10:00:00", "2021:03:01 08:00:00", "2021:03:01 08:00:00"},
                         Case{"2000:02:29 23:59:59", "2021:03:01 08:00:00", "2000:02:29 23:59:59"},
                         Case{"1900:02:29 00:00:00", "", ""}}) {
        SCOPED_TRACE(c.original);
        ExifBlockWriter w(false);
        w.exif.push_back(w.ascii(36867, c.original));
        // An empty text stands for no entry at all, not for an entry holding an empty string.
        if (*c.digitized) {
            w.exif.push_back(w.ascii(36868, c.digitized));
        }
        EXPECT_STREQ(parse(w.app1()).date, c.date);
    }
}

TEST(PictInfoReader, ChecksEveryFieldOfADate) {
    struct Case {
        const char* text;
        int valid;
    };
    // The separators may differ, as the dash and T form shows, but each field needs its full
    // digits: "1:00:00" and a one-digit second fail. The refused dates step just past a limit,
    // such as 31 April, month 13, hour 24, second 60 and year 0.
    for (const Case c : {Case{"2000:02:29 23:59:59", 1}, Case{"2024:02:29 00:00:00", 1},
                         Case{"2021-12-31T00:00:00", 1}, Case{"1900:02:29 00:00:00", 0},
                         Case{"2021:02:29 10:00:00", 0}, Case{"2021:04:31 10:00:00", 0},
                         Case{"2021:13:01 10:00:00", 0}, Case{"2021:00:01 10:00:00", 0},
                         Case{"2021:01:00 10:00:00", 0}, Case{"2021:01:01 24:00:00", 0},
                         Case{"2021:01:01 23:60:00", 0}, Case{"2021:01:01 23:00:60", 0},
                         Case{"0000:01:01 00:00:00", 0}, Case{"2021:01:01 1:00:00", 0},
                         Case{"2021:01:01 10:00:0", 0}, Case{"", 0}}) {
        EXPECT_EQ(CheckDateTime(c.text), c.valid) << c.text;
    }
}

} // namespace
} // namespace qmk::model
