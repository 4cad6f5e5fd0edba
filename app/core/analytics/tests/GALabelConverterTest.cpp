// The report texts of enumerated values: the tables, the values without a
// text (which leave the output as it was) and the marks.
#include "qmk/serviceanalytics/GALabelConverter.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::common {
namespace {

// The text a converter wrote, or "(none)" with the output left untouched.
template <typename Convert> std::string labelOrNone(Convert&& convert) {
    // A marker none of the cases expects, so a converter that returns true without writing shows
    // up as "untouched" and fails its case.
    std::string out = "untouched";
    if (!convert(out)) {
        // Returning false is not enough: the output must also be unchanged, or the case gets a
        // text that no row expects.
        return out == "untouched" ? "(none)" : "(changed on false)";
    }
    return out;
}

// Each row runs one converter on one raw number, wrapped in the converter's own type where it
// takes one, so rows can also use numbers that have no text.
TEST(GALabelConverter, GivesTheTableTextsAndNothingForValuesWithoutOne) {
    using C = GALabelConverter;
    struct Case {
        const char* what;
        std::string got;
        const char* want;
    };
    // The converters run here, while the array is being filled; the loop further down only
    // compares texts.
    const Case cases[] = {
        {"roll 0",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::RollMediaWidth(0), o); }), "8in"},
        {"roll 23",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::RollMediaWidth(23), o); }),
         "custom"},
        {"roll 35",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::RollMediaWidth(35), o); }),
         "jis_b3_b4"},
        {"roll 36",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::RollMediaWidth(36), o); }),
         "(none)"},
        {"colour mono",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::PrintColorMode(1), o); }),
         "mono"},
        {"pattern mono", labelOrNone([](auto& o) {
             // Colour mode 1 again, but the pattern print converter gives "mono_xy" where the
             // plain one gives "mono".
             return C::DPParamToGAParamPatternPrint(dp::PrintColorMode(1), o);
         }),
         "mono_xy"},
        {"clear coat 3",
         labelOrNone([](auto& o) { return C::DPParamToGAParam(dp::ClearCoat(3), o); }),
         "exception_white"},
        {"purpose 0", labelOrNone([](auto& o) {
             return C::DPParamToGAParamPrintPurpose(dp::PrintPurpose(0), o);
         }),
         "photo"},
        {"purpose 1", labelOrNone([](auto& o) {
             // Purposes 0 and 3 have a text while 1 between them has none, so a check on the range
             // alone would not do.
             return C::DPParamToGAParamPrintPurpose(dp::PrintPurpose(1), o);
         }),
         "(none)"},
        {"purpose 3", labelOrNone([](auto& o) {
             return C::DPParamToGAParamPrintPurpose(dp::PrintPurpose(3), o);
         }),
         "fluorescence"},
        {"category 3", labelOrNone([](auto& o) { return C::convertTypeID(3, o); }), "GalleryWrap"},
        {"category 4", labelOrNone([](auto& o) { return C::convertTypeID(4, o); }), "(none)"},
        {"split 8", labelOrNone([](auto& o) { return C::convertGWImageSplitType(8, o); }), "3x3"},
        {"preview 1", labelOrNone([](auto& o) { return C::convertPreviweTypeID(1, o); }),
         "RollPaper"},
        {"gw preview 0", labelOrNone([](auto& o) { return C::convertGWPreviewType(0, o); }),
         "GWFinish"},
        {"side effect 3", labelOrNone([](auto& o) {
             return C::convertGWFrameSideEffectType(model::GWFrameSideEffectType(3), o);
         }),
         "MirrorBlur"},
        {"alignment 3", labelOrNone([](auto& o) { return C::convertGWCenterAlignmentType(3, o); }),
         "Horizontally"},
        {"alignment -1",
         labelOrNone([](auto& o) { return C::convertGWCenterAlignmentType(-1, o); }), "(none)"},
        {"position 1",
         labelOrNone([](auto& o) { return C::convertHeaderFooterPositionType(1, o); }), "short"},
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(GALabelConverter, MarksACustomizedFrameWhateverItsTypeAndAlwaysMarksThicknessAndFoldLine) {
    using C = GALabelConverter;
    // Type and customizing flag vary separately here, so the pairs below show which of the two
    // decides the mark.
    const auto frame = [](int type, bool customizing) {
        return labelOrNone([&](auto& o) {
            return C::convertGWFrameSizeTypeIdentifierMark(model::GWFrameSizeType(type),
                                                           customizing, o);
        });
    };
    EXPECT_EQ(frame(1, true), "c");
    EXPECT_EQ(frame(1, false), "i");
    EXPECT_EQ(frame(0, false), "p");
    // Type 7 has no mark of its own, yet customizing still gives "c"; with the flag off the same
    // type gives nothing. The flag must therefore take precedence over the type.
    EXPECT_EQ(frame(7, true), "c");
    EXPECT_EQ(frame(7, false), "(none)");
    // Unlike the frame size mark, a false flag still yields a text here: "p" for thickness and,
    // further down, "0" for the fold line.
    EXPECT_EQ(
        labelOrNone([](auto& o) { return C::convertGWFrameThicknessToIdentifierMark(true, o); }),
        "c");
    EXPECT_EQ(
        labelOrNone([](auto& o) { return C::convertGWFrameThicknessToIdentifierMark(false, o); }),
        "p");
    EXPECT_EQ(labelOrNone([](auto& o) { return C::convertFoldLineToIdentifierMark(true, o); }),
              "1");
    EXPECT_EQ(labelOrNone([](auto& o) { return C::convertFoldLineToIdentifierMark(false, o); }),
              "0");
}

} // namespace
} // namespace qmk::common
