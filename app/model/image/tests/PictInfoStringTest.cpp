// The photo-information texts from their records: the model without the
// maker's name, shutter speeds, apertures, exposure compensation, ISO, white
// balance, picture styles and modes, with the EXIF value before the maker's.
#include "PictInfoString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace qmk::model {
namespace {

// Checks the text builders for a photo's information by filling in a few record fields, calling a
// Get_ function and comparing the text it writes. A test starts from empty records, in which no
// field counts as recorded, and marks just the fields it needs. Where a builder takes a maker
// number, 1 opens the maker-note records as a source and 0 keeps to EXIF. Several tests carry the
// same records and output text from step to step, so their steps depend on order. The last test
// guards the lookup tables themselves.
struct Records {
    STANDARD_0IFD exif{};
    STANDARD_PARAM param{};
    USER_SETTING user{};
    SHOOTING_INFO shooting{};
    DEVELOP_PARAM develop{};
    LENS_PARAM lens{};
};

// The leading 1 marks the value as recorded. Assigning {} to a field takes the mark away again,
// which is how the tests remove one source to reach the next.
FlagURational urational(std::uint32_t n, std::uint32_t d) {
    return FlagURational{1, n, d};
}

FlagSRational srational(std::int32_t n, std::int32_t d) {
    return FlagSRational{1, n, d};
}

FlagU16 u16(std::uint16_t v) {
    return FlagU16{1, v};
}

TEST(PictInfoString, ModelDropsTheMakersNameAndTrailingSpaces) {
    struct Case {
        const char* model;
        const char* text;
    };
    // The maker's name is matched without regard to case and is cut only when a model follows it,
    // so the bare name stays whole. Trailing spaces are dropped, but a text of one space is kept
    // as it is.
    for (const Case c :
         {Case{"TENZO Q7", "Q7"}, Case{"Tenzo Q7 Mark II", "Q7 Mark II"}, Case{"Tenz", "Tenz"},
          Case{"TENZO", "TENZO"}, Case{"ABC   ", "ABC"}, Case{" ", " "}, Case{"", ""}}) {
        PictText out;
        Get_ModelName(out, 64, c.model);
        EXPECT_STREQ(out, c.text) << c.model;
    }
    EXPECT_EQ(Get_ModelNameCheck("tenzo"), 1);
    EXPECT_EQ(Get_ModelNameCheck("TENZ"), 0);
    PictText out;
    // The limit counts characters without the terminating zero: 80 letters come out as 64, so the
    // buffer needs room for at least 65.
    Get_ModelName(out, 64, std::string(80, 'a').c_str());
    EXPECT_EQ(std::string(out), std::string(64, 'a'));
}

TEST(PictInfoString, ExposureTimeGivesFractionsAndSeconds) {
    struct Case {
        std::uint32_t n, d;
        const char* text;
    };
    // A time becomes a fraction when the numerator divides the denominator: 2/10 gives 1/5 and
    // 10/4000 gives 1/400. Otherwise it is written in seconds with at most one decimal, so 3/10
    // gives 0.3sec because 10/3 is not whole.
    for (const Case c : {Case{1, 250, "1/250"}, Case{1, 8, "1/8"}, Case{2, 10, "1/5"},
                         Case{3, 10, "0.3sec"}, Case{15, 10, "1.5sec"}, Case{30, 1, "30sec"},
                         Case{10, 4000, "1/400"}, Case{1, 4, "1/4"}}) {
        Records r;
        r.exif.exposureTime = urational(c.n, c.d);
        PictText out;
        Get_Tv(out, 0, r.exif, r.shooting);
        EXPECT_STREQ(out, c.text) << c.n << "/" << c.d;
    }
}

TEST(PictInfoString, ShutterValuesTakeTheFirstThresholdNotBelowForExifAndAboveForTheMaker) {
    Records r;
    PictText out;
    // 260 sits exactly on a threshold, the one value where the two searches part: EXIF accepts the
    // equal row and gives 1/250, while the maker's value below moves on to the next row, 1/320.
    r.exif.shutterSpeedValue = srational(260, 32);
    Get_Tv(out, 1, r.exif, r.shooting);
    EXPECT_STREQ(out, "1/250");
    r.exif.shutterSpeedValue = srational(0, 32);
    Get_Tv(out, 1, r.exif, r.shooting);
    EXPECT_STREQ(out, "0.0sec");

    // The EXIF value has to go first, since it would answer before the maker's.
    r.exif.shutterSpeedValue = {};
    r.shooting.shutterValue = u16(260);
    Get_Tv(out, 1, r.exif, r.shooting);
    EXPECT_STREQ(out, "1/320");
    // The text still holds 1/320 from the call before, so the empty result also shows that the
    // builder clears it when no source answers.
    Get_Tv(out, 0, r.exif, r.shooting);
    EXPECT_STREQ(out, "") << "maker notes count only for the maker's cameras";
    // The highest 16-bit value is no shutter speed but sends the builder to the bulb time, which
    // counts tenths of a second: 305 gives 30.5sec.
    r.shooting.shutterValue = u16(65535);
    r.shooting.bulbTime = u16(305);
    Get_Tv(out, 1, r.exif, r.shooting);
    EXPECT_STREQ(out, "30.5sec");
}

TEST(PictInfoString, ZeroExposureTimeFallsBackToTheShutterValue) {
    Records r;
    PictText out;
    // The field is marked as recorded but holds zero, which must count as no time at all, or it
    // would hide the shutter value set next.
    r.exif.exposureTime = urational(0, 1);
    Get_Tv(out, 0, r.exif, r.shooting);
    EXPECT_STREQ(out, "");
    r.exif.shutterSpeedValue = srational(260, 32);
    Get_Tv(out, 0, r.exif, r.shooting);
    EXPECT_STREQ(out, "1/250");
}

TEST(PictInfoString, ApertureFromTheFNumberTheApexValueOrTheMakerNote) {
    Records r;
    PictText out;
    // The F number is written with one decimal, 28/10 as f/2.8, but a whole number loses it,
    // 110/10 as f/11.
    r.exif.fNumber = urational(28, 10);
    Get_Av(out, 0, r.exif, r.user, r.shooting);
    EXPECT_STREQ(out, "f/2.8");
    r.exif.fNumber = urational(110, 10);
    Get_Av(out, 0, r.exif, r.user, r.shooting);
    EXPECT_STREQ(out, "f/11");

    r.exif.fNumber = {};
    // An APEX aperture is twice the base-2 logarithm of the F number: 95/32 is about 2.97, and 2
    // to the power of half that is about 2.8.
    r.exif.apertureValue = urational(95, 32);
    Get_Av(out, 0, r.exif, r.user, r.shooting);
    EXPECT_STREQ(out, "f/2.8");
    r.exif.apertureValue = {};
    // The maker's open aperture counts tenths, so 35 reads as f/3.5. It is cleared again before
    // the shooting record's value is tried, so that only one source is present at a time.
    r.user.openApertureFNumber = u16(35);
    Get_Av(out, 1, r.exif, r.user, r.shooting);
    EXPECT_STREQ(out, "f/3.5");
    r.user.openApertureFNumber = {};
    r.shooting.apertureValue = u16(101);
    Get_Av(out, 1, r.exif, r.user, r.shooting);
    EXPECT_STREQ(out, "f/3.2");
}

// A zero aperture (a lens without contacts) or one out of range is none the
// camera recorded: no "f/0.0", the next source asked, else no text.
TEST(PictInfoString, AZeroOrUnreadableApertureIsLeftOut) {
    struct Case {
        const char* what;
        // An empty optional leaves the field unmarked, which differs from a recorded zero: the
        // zero has to be read, rejected and passed over.
        std::optional<std::pair<std::uint32_t, std::uint32_t>> fNumber, apex;
        std::optional<std::uint16_t> shooting;
        const char* text;
    };
    const Case cases[] = {
        {"zero apex value", std::nullopt, std::pair(0u, 1u), std::nullopt, ""},
        {"zero F number", std::pair(0u, 10u), std::nullopt, std::nullopt, ""},
        {"zero F number, apex value", std::pair(0u, 10u), std::pair(95u, 32u), std::nullopt,
         "f/2.8"},
        {"apex value out of range", std::nullopt, std::pair(3000u, 1u), std::nullopt, ""},
        {"zero maker-note value", std::nullopt, std::nullopt, std::uint16_t{0}, ""},
        {"zero apex value, maker-note value", std::nullopt, std::pair(0u, 1u), std::uint16_t{101},
         "f/3.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records r;
        PictText out;
        if (c.fNumber) {
            r.exif.fNumber = urational(c.fNumber->first, c.fNumber->second);
        }
        if (c.apex) {
            r.exif.apertureValue = urational(c.apex->first, c.apex->second);
        }
        if (c.shooting) {
            r.shooting.apertureValue = u16(*c.shooting);
        }
        // The maker number is 1 throughout, so the maker-note value stays open as the last source
        // after both EXIF fields have been turned down.
        Get_Av(out, 1, r.exif, r.user, r.shooting);
        EXPECT_STREQ(out, c.text);
    }
}

TEST(PictInfoString, ExposureCompensationInThirds) {
    struct Case {
        std::int32_t n, d;
        int mode;
        const char* text;
    };
    // The whole part and the rest are joined by a point, so 4/3 is +1.1/3, and 13/10 settles on
    // the same third. The sign comes from both parts of the rational: 1/-2 is negative, -2/-6
    // positive and reduced to 1/3. Zero compensation, a zero denominator and manual mode give no
    // text.
    for (const Case c : {Case{-2, 3, ModeProgram, "-2/3"}, Case{4, 3, ModeProgram, "+1.1/3"},
                         Case{0, 1, ModeProgram, ""}, Case{2, 1, ModeProgram, "+2"},
                         Case{1, -2, ModeProgram, "-1/2"}, Case{-2, -6, ModeProgram, "+1/3"},
                         Case{13, 10, ModeProgram, "+1.1/3"}, Case{1, 0, ModeProgram, ""},
                         Case{-2, 3, ModeManual, ""}}) {
        Records r;
        r.exif.exposureBiasValue = srational(c.n, c.d);
        PictText out;
        Get_Ev(out, c.mode, r.exif);
        EXPECT_STREQ(out, c.text) << c.n << "/" << c.d << " mode " << c.mode;
    }
}

TEST(PictInfoString, IsoFromTheRatingsOrTheSensitivityType) {
    Records r;
    PictText out;
    Get_Iso(out, 1, r.param, r.exif);
    EXPECT_STREQ(out, "");
    r.exif.isoSpeedRatings = u16(400);
    Get_Iso(out, 0, r.param, r.exif);
    EXPECT_STREQ(out, "ISO400");

    // 65535 is the most the 16-bit rating can hold, so here the sensitivity type decides which
    // wider field has the real number. Type 2 points to the recommended exposure index, where
    // 204800 fits.
    r.exif.isoSpeedRatings = u16(65535);
    r.exif.sensitivityType = u16(2);
    r.exif.recommendedExposureIndex = FlagU32{1, 204800};
    Get_Iso(out, 0, r.param, r.exif);
    EXPECT_STREQ(out, "ISO204800");
    r.exif.sensitivityType = u16(4); // needs the standard output sensitivity too
    Get_Iso(out, 0, r.param, r.exif);
    EXPECT_STREQ(out, "");
    // For the maker's cameras the full 16-bit rating reads as ISO102400 instead of staying empty.
    // Either the maker number or the model check stored in the parameters is enough, as the next
    // call shows with 0 and 1.
    Get_Iso(out, 1, r.param, r.exif);
    EXPECT_STREQ(out, "ISO102400");
    r.param.modelNameCheck = 1;
    Get_Iso(out, 0, r.param, r.exif);
    EXPECT_STREQ(out, "ISO102400");
}

TEST(PictInfoString, WhiteBalanceFromTheMakerNoteThenExif) {
    Records r;
    PictText out;
    // Code 9 stands for a set colour temperature: the develop record supplies the number, and
    // without it the plain word is used.
    r.shooting.whiteBalance = u16(9);
    r.develop.colorTemperature = u16(5200);
    Get_Wb(out, 1, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "5200K");
    r.develop.colorTemperature = {};
    Get_Wb(out, 1, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "Kelvin");
    r.shooting.whiteBalance = u16(2);
    Get_Wb(out, 1, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "Cloudy");

    r.exif.whiteBalance = u16(1);
    r.shooting.whiteBalance = u16(13); // no name of its own
    Get_Wb(out, 1, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "MWB");
    r.shooting.whiteBalance = u16(2);
    Get_Wb(out, 0, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "MWB");
    // An EXIF code without a text gives an empty result, not the MWB left from the previous call.
    r.exif.whiteBalance = u16(5);
    Get_Wb(out, 0, r.exif, r.shooting, r.develop);
    EXPECT_STREQ(out, "");
}

TEST(PictInfoString, PictureStyleCodesSelectTheirGroup) {
    struct Case {
        std::uint16_t code;
        int index;
    };
    // Only listed codes select a row, and the others, such as 0x89 and 0x10, give 0. 0xFF82 turns
    // negative in the 16-bit cast and must not be taken for its low byte 0x82, which would select
    // row 2.
    for (const Case c : {Case{0x82, 2}, Case{0x22, 9}, Case{0x44, 11}, Case{0x81, 1},
                         Case{0x87, 15}, Case{0x89, 0}, Case{0x41, 12}, Case{0x21, 8},
                         Case{0x20, 7}, Case{0x10, 0}, Case{0xFF82, 0}}) {
        EXPECT_EQ(GetPictStyle_ListIdAndType(std::int16_t(c.code)), c.index) << c.code;
    }
    Records r;
    PictText out;
    Get_PictureStyle(out, r.develop);
    EXPECT_STREQ(out, "");
    r.develop.pictureStyle = u16(0x82);
    Get_PictureStyle(out, r.develop);
    // The expected text is read from the table, so this checks the path from code to row and not
    // the wording. The check after it keeps an empty row from passing.
    EXPECT_STREQ(out, PictureStyleList[2]);
    EXPECT_STRNE(out, "");
}

TEST(PictInfoString, ModeFromTheMakerNoteForTheMakerElseFromExif) {
    struct Case {
        int maker;
        std::optional<std::uint16_t> makerMode, scene, program, exposureMode;
        int index;
        const char* text;
    };
    // The rows pair sources that disagree, to fix their order. Maker mode 3 gives Av although
    // program 1 is present, and scene 1 gives M although program 2 reads as P when the maker
    // number is 0. Without the maker, program 4 wins over exposure mode 1. A scene can return an
    // index with no text, as 16 does.
    const Case cases[] = {
        {1, 3, std::nullopt, 1, std::nullopt, ModeAperturePriority, "Av"},
        {1, 0, 9, 1, std::nullopt, 16, ""},           // automatic: the scene, sports
        {1, 0, std::nullopt, 1, std::nullopt, 0, ""}, // automatic without a scene
        {1, std::nullopt, 1, 2, std::nullopt, ModeManual, "M"},
        {0, 3, 9, 2, std::nullopt, ModeProgram, "P"},
        {0, std::nullopt, std::nullopt, std::nullopt, 1, ModeManual, "M"},
        {1, 7, std::nullopt, std::nullopt, std::nullopt, ModeBulb, "Bulb"},
        {0, std::nullopt, std::nullopt, 4, 1, ModeShutterPriority, "Tv"},
        {0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, ""},
    };
    for (const Case& c : cases) {
        Records r;
        if (c.makerMode)
            r.user.exposureMode = u16(*c.makerMode);
        if (c.scene)
            r.user.sceneMode = u16(*c.scene);
        if (c.program)
            r.exif.exposureProgram = u16(*c.program);
        if (c.exposureMode)
            r.exif.exposureMode = u16(*c.exposureMode);
        PictText out;
        EXPECT_EQ(Get_ExposureMode(out, c.maker, r.exif, r.user), c.index) << c.text;
        EXPECT_STREQ(out, c.text);
    }
}

// The sources are added from the weakest to the strongest and never removed, so each new text also
// proves that its source overrides those set before it.
TEST(PictInfoString, LensFromTheLensModelTheMakerNameTheLensInfoOrFocalLengths) {
    Records r;
    PictText out;
    r.user.shortFocalLength = u16(240);
    r.user.longFocalLength = u16(1050);
    // Focal lengths are divided by the units: 240/10 and 1050/10 give 24-105mm.
    r.user.focalUnits = u16(10);
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "24-105mm");
    // Equal ends mean a fixed focal length, which is written once and followed by the open
    // aperture. A zoom range is written without one.
    r.user.longFocalLength = u16(240);
    r.user.openApertureValue = u16(100);
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "24mm f/2.8");

    r.lens.lensInfoFlag = 1;
    // The four rationals are the shortest and longest focal length and the lowest F number at
    // each. The copy needs the record's array to have this same layout of 32-bit pairs.
    const std::uint32_t prime[4][2] = {{50, 1}, {50, 1}, {14, 10}, {14, 10}};
    std::memcpy(r.lens.lensInfo, prime, sizeof prime);
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "50mm f/1.4");
    const std::uint32_t zoom[4][2] = {{24, 1}, {105, 1}, {4, 1}, {4, 1}};
    std::memcpy(r.lens.lensInfo, zoom, sizeof zoom);
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "24-105mm");

    r.lens.makerLensNameFlag = 1;
    // A tab inside the maker's lens name comes out as a space.
    std::strcpy(r.lens.makerLensName, "TZ\t50mm");
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "TZ 50mm");
    r.lens.lensModelFlag = 1;
    std::strcpy(r.lens.lensModel, "EF 50mm f/1.8");
    Get_FocalLengthWideTeleAv(out, r.lens, r.user);
    EXPECT_STREQ(out, "EF 50mm f/1.8");
}

TEST(PictInfoString, TablesHoldEveryRow) {
    // The search takes the first fitting threshold, so the values must rise strictly or a row
    // could never be reached. An array declared longer than its rows would end in zeros and fail
    // here too. Thresholds and texts share one index, and row 0 is left out of the text check.
    for (std::size_t i = 1; i < std::size(TvApexTable1); ++i) {
        EXPECT_LT(TvApexTable1[i - 1], TvApexTable1[i]) << i;
        EXPECT_STRNE(TvApexTable0[i], "") << i;
    }
    for (std::size_t i = 1; i < std::size(AvApexTable1); ++i) {
        EXPECT_LT(AvApexTable1[i - 1], AvApexTable1[i]) << i;
        EXPECT_STRNE(AvApexTable0[i], "") << i;
    }
    for (std::size_t i = 1; i < std::size(WhiteBaranceList); ++i) {
        EXPECT_STRNE(WhiteBaranceList[i], "") << i;
    }
    for (std::size_t i = 1; i < std::size(PictureStyleList); ++i) {
        EXPECT_STRNE(PictureStyleList[i], "") << i;
    }
}

} // namespace
} // namespace qmk::model
