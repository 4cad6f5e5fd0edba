// The favourite records' validity rules and small queries.
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/PrintHistoryInfoData.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmk::model::favorite {
namespace {

TEST(FavoriteRecords, PartsFollowTheirValidityRules) {
    // Each check is stored as a function and run in the loop, so a failure is reported together
    // with the row's description.
    struct Case {
        const char* what;
        std::function<bool()> valid;
        bool expected;
    };
    // The rows pin down two rules: the id must not be -1, and a name is required only while the
    // quality is marked as existing. The flag is set after construction because the braces fill
    // just the id and the name.
    const auto quality = [](int32_t id, const char* name, bool existing) {
        PrintQualityInfoData q{id, name};
        q.isExisting = existing;
        return q.isValid();
    };
    // At least one kind of mark must be in use and the offset must be set, where INT_MIN means
    // unset and 0 is a real offset. Corner marks need a type other than -1 as well; the other two
    // kinds ignore it.
    const auto marks = [](bool corner, int32_t type, bool center, bool inner, int32_t offset) {
        RegistrationMarksData m;
        m.isUsingCornerMarks = corner;
        m.currentCornerMarksType = type;
        m.isUsingCenterMarks = center;
        m.isUsingInnerCornerMarks = inner;
        m.offsetPosition = offset;
        return m.isValid();
    };
    // Size matters only for custom paper. There 0 x 0 fails but 100 x 0 passes, so a single side
    // other than zero is enough.
    const auto paper = [](bool custom, int32_t w, int32_t h) {
        return PaperSizeDataData{{"custom", "Custom"}, custom, {w, h}}.isValid();
    };
    // The mode and method names are fixed, so only the ids and the profile decide a row. Mode 1 is
    // valid with neither a profile nor a method, while mode 0 needs a method and a usable profile.
    const auto color = [](int32_t mode, ProfileDataData profile, int32_t matching) {
        ColorManagementData c;
        c.currentColorMode = {mode, "Mode"};
        c.currentProfile = profile;
        c.currentMatchingMethod = {matching, "Method"};
        return c.isValid();
    };
    const Case cases[] = {
        {"quality 3 unnamed, not existing", [&] { return quality(3, "", false); }, true},
        {"quality 3 unnamed, existing", [&] { return quality(3, "", true); }, false},
        {"quality -1 named, not existing", [&] { return quality(-1, "Fine", false); }, false},
        {"no marks in use", [&] { return marks(false, -1, false, false, 0); }, false},
        {"centre marks, offset 0", [&] { return marks(false, -1, true, false, 0); }, true},
        {"centre marks, offset unset", [&] { return marks(false, -1, true, false, INT_MIN); },
         false},
        {"inner corner marks, offset 3", [&] { return marks(false, -1, false, true, 3); }, true},
        {"corner marks type 0, offset unset", [&] { return marks(true, 0, false, false, INT_MIN); },
         false},
        {"corner marks type 0, offset 0", [&] { return marks(true, 0, false, false, 0); }, true},
        {"corner marks without type", [&] { return marks(true, -1, false, false, 0); }, false},
        {"custom paper 0 x 0", [&] { return paper(true, 0, 0); }, false},
        {"standard paper 0 x 0", [&] { return paper(false, 0, 0); }, true},
        {"custom paper 100 x 0", [&] { return paper(true, 100, 0); }, true},
        {"monochrome contrast -1 named",
         [] {
             // Unlike the print quality, a contrast with the id -1 is valid as long as it has a
             // name.
             return MonochromeContrastyDataData{-1, "Soft"}.isValid();
         },
         true},
        {"driver matching without profile", [&] { return color(1, {}, -1); }, true},
        {"ICC with automatic profile",
         [&] {
             return color(0, {true, "", ""}, 1);
         },
         true},
        {"ICC with automatic profile, no method",
         [&] {
             return color(0, {true, "", ""}, -1);
         },
         false},
        {"ICC with a file name only",
         [&] {
             // The automatic flag makes up for empty profile strings in the rows above; without
             // it, a file name on its own is not enough.
             return color(0, {false, "a.icc", ""}, 1);
         },
         false},
        {"corrections unset", [] { return CorrectionSettingsData{}.isValid(); }, false},
        {"input bin without type",
         [] {
             return InputBinData{{"rear", "Rear"}, false, -1}.isValid();
         },
         false},
        {"frame size with only an identifier",
         [] {
             return GWFrameSizeInfoData{0, "8x10", "", {}, false}.isValid();
         },
         true},
        {"frame thickness of negative length",
         [] {
             return GWFrameThicknessInfoData{0, "Thin", -1, false}.isValid();
         },
         false},
        {"tone curves without anchors", [] { return ToneCurveSetData{}.isValid(); }, false},
        {"printer without serial",
         [] { return PrinterInfoData{"P", "", "usb", 2, 0, 0}.isValid(); }, false},
        {"unset rectangle", [] { return RectData().isValid(); }, false},
        {"rectangle with one value set",
         [] {
             // Zero counts as a value here: setting the width to 0 turns the unset rectangle into
             // a valid one, so "unset" must be something other than 0.
             RectData r;
             r.rect.width = 0;
             return r.isValid();
         },
         true},
        {"printer of port type -1",
         [] { return PrinterInfoData{"P", "S", "usb", -1, 0, 0}.isValid(); }, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.valid(), c.expected) << c.what;
    }
}

TEST(FavoriteRecords, AWholeRecordNeedsAFileNameAndTheLayoutOrTheGalleryWrap) {
    EXPECT_FALSE(FavoriteInfoData().isValid());
    // The valid record carries both a layout with pages and a complete gallery wrap. Taking away
    // one leaves it valid, and taking away both does not.
    FavoriteInfoData data = testing::validFavorite();
    EXPECT_TRUE(data.isValid());
    // Without pages the gallery wrap carries the record.
    data.layout.currentLayoutInfo.pages.clear();
    EXPECT_TRUE(data.isValid());
    // Emptying the image split's name is enough to make the gallery wrap incomplete, and with the
    // pages already gone nothing carries the record.
    data.galleryWrap.frameSetting.currentImageSplit.name.clear();
    EXPECT_FALSE(data.isValid());

    // Starts again from a complete record so that only the roll paper decides the next checks.
    data = testing::validFavorite();
    data.printSetting.isSupportedRollPaper = true; // with no roll paper option
    EXPECT_FALSE(data.isValid());
    EXPECT_FALSE(data.printSetting.isAvailableNesting());
    // The flag alone did not allow nesting; the flag together with a filled option does.
    data.printSetting.rollPaperOption = {{1, "Roll 329", 32900}, {0, "Auto cut"}, 0};
    EXPECT_TRUE(data.printSetting.isAvailableNesting());

    data = testing::validFavorite();
    // Layout and gallery wrap are both intact here, so the missing file name alone makes the
    // record invalid.
    data.fileName.clear();
    EXPECT_FALSE(data.isValid());
    print_history::PrintHistoryInfoData entry("20240131-001", "PrintHistory_20240131-001.xml");
    EXPECT_TRUE(entry.isPrintHistory());
    // Takes over the settings but keeps the entry's identity: the name stays "20240131-001" and is
    // not replaced by the favourite's.
    entry.setSettingDatas(testing::validFavorite());
    EXPECT_TRUE(entry.isValid());
    EXPECT_EQ(entry.getName(), "20240131-001");
    EXPECT_EQ(entry.printHistory.result, -1); // the print record is not copied
}

TEST(FavoriteRecords, ReducingToTheFirstPageEmptiesItAndSetsTheIndex) {
    LayoutInfoData info = testing::validFavorite().layout.currentLayoutInfo;
    // Makes sure there are several pages to remove, whatever the valid record brings along.
    info.pages.resize(3);
    info.removeAllPagesExceptFirstPage();
    ASSERT_EQ(info.pages.size(), 1u);
    EXPECT_TRUE(info.pages[0].imageSlots.empty());
    EXPECT_EQ(info.currentLayoutPageIndex, 0u);
    // With no page left to keep, the call must not create one, and the index becomes -1 instead of
    // 0. The cast lets the check read it as a signed number.
    info.pages.clear();
    info.removeAllPagesExceptFirstPage();
    EXPECT_EQ(static_cast<int32_t>(info.currentLayoutPageIndex), -1);
}

TEST(FavoriteRecords, KindsAndTheShownImageName) {
    // The kinds don't exclude each other: this record is a custom and a relation favourite at
    // once, yet not a print entry.
    FavoriteInfoData data("Custom", UserDataPath::getFavoriteCustomFileName(),
                          FavoriteInfoData::TypeCollabRelation);
    EXPECT_TRUE(data.isCustomFavorite());
    EXPECT_TRUE(data.isCollabRelationFavorite());
    EXPECT_FALSE(data.isPrintHistory());
    data.printHistory.imageFileName = "IMG_1.JPG";
    EXPECT_EQ(data.getImageFileNameForDisplay(), "IMG_1.JPG");
    // With the print record's image name cleared and no pages filled in, a gallery wrap record has
    // nothing to show, and the answer is an empty string.
    data.layoutCategoryType = {kCategoryGalleryWrap, "Gallery wrap"};
    data.printHistory.imageFileName.clear();
    EXPECT_EQ(data.getImageFileNameForDisplay(), "");
}

} // namespace
} // namespace qmk::model::favorite
