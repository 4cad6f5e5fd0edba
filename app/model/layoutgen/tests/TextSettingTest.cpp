/*
 * Checks how TextSetting combines the print switches with the borderless state and the category.
 * updateTextInputSetting turns them into the getCan flags, and an isDisplay method is true only
 * where such a flag and its switch are both on, so the tests set switches, update, then read.
 * Later tests cover reset, swapping, favourites and the slot texts, which need a
 * TextSettingManager attached through initializeAtStartup.
 */
#include "qmk/layoutgen/TextSetting.h"

#include "FakeTextSources.h"
#include "FixedTextMetrics.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Both availability() and the case table fill this struct by position. All members are bool, so a
// changed order would still compile and compare the wrong flags.
struct Availability {
    bool photoInfo, header, footer, printSettings, position, align;
};

Availability availability(const TextSetting& t) {
    return {t.getCanPrintPhotoInfo(),
            t.getCanPrintHeaderSettings(),
            t.getCanPrintFooterSettings(),
            t.getCanPrintPrintSettings(),
            t.getCanHeaderFooterPositionSettings(),
            t.getCanAlignPhotoInfoWithHFPosition()};
}

TEST(TextSetting, StartsWithEverythingOffAndTextLimitsOf200) {
    auto t = TextSetting::create();
    EXPECT_FALSE(t->getIsPrintPrintSettings() || t->getIsPrintPhotoInfo() ||
                 t->getIsPrintHeaderSettings() || t->getIsPrintFooterSettings());
    EXPECT_EQ(t->getHeaderTextMaxLength(), 200u);
    EXPECT_EQ(t->getFooterTextMaxLength(), 200u);
    EXPECT_EQ(t->getCurrentHeaderFooterPositionIndex(), 0);
    EXPECT_TRUE(t->getIsAlignPhotoInfoWithHFPosition());
    // No manager is attached yet, so there is no content object at all and the line height is 0.
    EXPECT_FALSE(t->getContentForTextSlot(*TextSlotInfo::create()));
    EXPECT_EQ(t->getTextInputSlotLineHeight(20000, kTextSlotHeader), 0u);
}

TEST(TextSetting, AvailabilityFollowsCategoryBorderlessStateAndSwitches) {
    struct Case {
        bool borderless;
        TypeID category;
        bool header, footer, photo;
        Availability expected;
    };
    // Print settings need a carrier: the footer in standard and arrange, the header in nesting. So
    // the arrange row with only the header on expects false, as does the nesting row with the
    // header off. In standard, alignment needs the photo switch but neither header nor footer, as
    // the third row shows; the second nesting row refuses it although photo is on.
    const Case cases[] = {
        // standard and arrange, bordered
        {false, kCategoryStandard, false, true, true, {true, true, true, true, true, true}},
        {false, kCategoryArrange, true, false, false, {true, true, true, false, true, false}},
        {false, kCategoryStandard, false, false, true, {true, true, true, false, false, true}},
        // borderless standard: nothing
        {true, kCategoryStandard, true, true, true, {false, false, false, false, false, false}},
        // nesting, borderless or not: no footer; print settings with the header
        {true, kCategoryNesting, true, true, false, {true, true, false, true, true, false}},
        {false, kCategoryNesting, false, true, true, {true, true, false, false, false, false}},
        // gallery wrap: nothing
        {false, kCategoryGalleryWrap, true, true, true, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        auto t = TextSetting::create();
        t->setIsPrintHeaderSettings(c.header);
        t->setIsPrintFooterSettings(c.footer);
        t->setIsPrintPhotoInfo(c.photo);
        // This switch is on in every case, so isDisplayPrintPrintSettings must equal the
        // availability flag alone. The other three switches vary and are combined with their flags
        // below.
        t->setIsPrintPrintSettings(true);
        t->updateTextInputSetting(c.borderless, c.category);
        const Availability a = availability(*t);
        const Availability& e = c.expected;
        SCOPED_TRACE(::testing::Message()
                     << "category " << c.category << " borderless " << c.borderless);
        EXPECT_EQ(a.photoInfo, e.photoInfo);
        EXPECT_EQ(a.header, e.header);
        EXPECT_EQ(a.footer, e.footer);
        EXPECT_EQ(a.printSettings, e.printSettings);
        EXPECT_EQ(a.position, e.position);
        EXPECT_EQ(a.align, e.align);
        EXPECT_EQ(t->isDisplayPrintPrintSettings(), e.printSettings);
        EXPECT_EQ(t->isDisplayPrintHeader(), e.header && c.header);
        EXPECT_EQ(t->isDisplayPrintFooter(), e.footer && c.footer);
        EXPECT_EQ(t->isDisplayPrintPhotoInfo(), e.photoInfo && c.photo);
    }
}

TEST(TextSetting, UpdateReportsWhetherAnyFlagChanged) {
    auto t = TextSetting::create();
    // The first call must change at least one flag of a new object; the second repeats the same
    // inputs, so nothing is left to change.
    EXPECT_TRUE(t->updateTextInputSetting(false, kCategoryStandard));
    EXPECT_FALSE(t->updateTextInputSetting(false, kCategoryStandard));
}

TEST(TextSetting, ResetChoosesTheShortEdgeForTwoAndSixImagesAPage) {
    const std::pair<PresetLayoutType, int> cases[] = {
        {PresetLayoutOne, 0}, {PresetLayoutTwo, 1}, {PresetLayoutFour, 0}, {PresetLayoutSix, 1}};
    for (auto [type, position] : cases) {
        auto t = TextSetting::create();
        // These values differ from the defaults, so a field that the reset left untouched would
        // show. No separate update follows: the availability flags must be right after the reset
        // itself.
        t->setIsPrintFooterSettings(true);
        t->setHeaderText("H");
        t->setIsAlignPhotoInfoWithHFPosition(false);
        t->deserializeToDefault(false, kCategoryStandard, type);
        EXPECT_EQ(t->getCurrentHeaderFooterPositionIndex(), position);
        EXPECT_FALSE(t->getIsPrintFooterSettings());
        EXPECT_EQ(t->getHeaderText(), "");
        EXPECT_TRUE(t->getIsAlignPhotoInfoWithHFPosition());
        EXPECT_TRUE(t->getCanPrintFooterSettings());
    }
}

TEST(TextSetting, SwappingHeaderAndFooterTwiceRestoresTheFirstState) {
    auto t = TextSetting::create();
    // Only the header is switched on and the two texts differ, so a swap that moved a text without
    // its switch would fail.
    t->setIsPrintHeaderSettings(true);
    t->setHeaderText("head");
    t->setFooterText("foot");
    t->swapHeaderAndFooterSetting();
    EXPECT_FALSE(t->getIsPrintHeaderSettings());
    EXPECT_TRUE(t->getIsPrintFooterSettings());
    EXPECT_EQ(t->getHeaderText(), "foot");
    EXPECT_EQ(t->getFooterText(), "head");
    t->swapHeaderAndFooterSetting();
    EXPECT_TRUE(t->getIsPrintHeaderSettings());
    EXPECT_EQ(t->getHeaderText(), "head");
}

TEST(TextSetting, RoundTripsThroughAFavourite) {
    auto source = TextSetting::create();
    source->setIsPrintFooterSettings(true);
    source->setIsPrintPrintSettings(true);
    source->setIsPrintPhotoInfo(true);
    source->setFooterText("Holiday");
    source->setHeaderText("Top");
    // A new object holds index 0 and true for the alignment, so the target can't pass by merely
    // keeping its defaults.
    source->setCurrentHeaderFooterPositionIndex(1);
    source->setIsAlignPhotoInfoWithHFPosition(false);
    // A favourite stores the availability flags as well as the switches, so they are computed
    // before saving. CanPrintPrintSettings becomes true because the footer is on.
    source->updateTextInputSetting(false, kCategoryStandard);
    favorite::TextData data;
    source->serializeFavorite(data);
    EXPECT_TRUE(data.CanPrintPrintSettings);
    EXPECT_EQ(data.FooterText, "Holiday");

    auto target = TextSetting::create();
    EXPECT_TRUE(target->deserializeFavorite(data, false, kCategoryStandard, true, true, true));
    favorite::TextData again;
    target->serializeFavorite(again);
    EXPECT_EQ(again.FooterText, "Holiday");
    EXPECT_EQ(again.HeaderText, "Top");
    EXPECT_EQ(again.CurrentHeaderFooterPositionIndex, 1);
    EXPECT_FALSE(again.IsAlignPhotoInfoWithHFPosition);
    EXPECT_TRUE(again.IsPrintPrintSettings && again.IsPrintPhotoInfo &&
                again.IsPrintFooterSettings);
    EXPECT_TRUE(again.CanPrintPrintSettings && again.CanPrintFooterSettings);
    EXPECT_TRUE(target->isDisplayPrintPrintSettings());
}

TEST(TextSetting, FavouriteOfAnotherSituationIsReportedOnlyWhenChecked) {
    auto source = TextSetting::create();
    // Photo information is never switched on here, so its reported loss below comes from the
    // availability, not from a switch. A result of true means that nothing asked about was lost.
    // One target takes all four calls, so each restore must stand apart from the state left by the
    // one before.
    source->setIsPrintFooterSettings(true);
    source->updateTextInputSetting(false, kCategoryStandard);
    favorite::TextData data;
    source->serializeFavorite(data);
    auto target = TextSetting::create();
    // Restored into a borderless layout: photo information is gone.
    EXPECT_TRUE(target->deserializeFavorite(data, true, kCategoryStandard, false, false, false));
    EXPECT_FALSE(target->deserializeFavorite(data, true, kCategoryStandard, true, false, false));
    // Into nesting: photo information stays, the footer is gone.
    EXPECT_TRUE(target->deserializeFavorite(data, false, kCategoryNesting, true, false, true));
    EXPECT_FALSE(target->deserializeFavorite(data, false, kCategoryNesting, true, true, false));
}

TEST(TextSetting, HeaderCarriesThePrintSettingsOnlyWhereNoFooterExists) {
    testing::FakePrintSettings settings;
    testing::FakeImages images;
    auto manager = TextSettingManager::create();
    manager->initializeAtStartup(settings, images, std::make_shared<testing::FixedFontGetter>(),
                                 std::make_shared<testing::FixedTextSizeGetter>());
    auto t = TextSetting::create();
    t->initializeAtStartup(manager);
    t->setIsPrintHeaderSettings(true);
    t->setIsPrintPrintSettings(true);
    t->setHeaderText("H");
    t->setFooterText("F");
    // The two slots differ only in the last argument, which selects header or footer content.
    const auto header = TextSlotInfo::create(Rect(0, 0, 100, 10), 0, kTextSlotHeader);
    const auto footer = TextSlotInfo::create(Rect(0, 0, 100, 10), 0, kTextSlotFooter);
    t->updateTextInputSetting(false, kCategoryNesting);
    EXPECT_EQ(t->getContentForTextSlot(*header)->getText().rfind("H Tenzo", 0), 0u);
    // Once the footer is available and on, the print settings move to it, and the header shrinks
    // from a text starting with "H Tenzo" to plain "H".
    t->setIsPrintFooterSettings(true);
    t->updateTextInputSetting(false, kCategoryStandard);
    EXPECT_EQ(t->getContentForTextSlot(*header)->getText(), "H");
    EXPECT_EQ(t->getContentForTextSlot(*footer)->getText().rfind("F Tenzo", 0), 0u);
    // With a manager attached, a default slot gets content with empty text instead of null.
    EXPECT_EQ(t->getContentForTextSlot(*TextSlotInfo::create())->getText(), "");
    EXPECT_EQ(t->getTextInputSlotLineCount(), 1u);
    EXPECT_GT(t->getTextInputSlotLineHeight(20000, kTextSlotFooter), 0u);
}

} // namespace
} // namespace qmk::model
