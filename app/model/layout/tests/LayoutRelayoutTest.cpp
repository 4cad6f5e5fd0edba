// The layout following a change of the layout category, the text settings and
// the imported images.
#include "BandCalc.h"
#include "FakeImages.h"
#include "LayoutFixture.h"

#include "qmk/layout/MarginAlignment.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// The new category goes into the fake first, because the update reads it from there. The layout is
// then left to compare it with the category it had before, which decides what is swapped or reset.
void changeCategory(Fixture& f, TypeID category) {
    f.category->category = category;
    f.layout->updateLayoutByLayoutCategoryChanged();
}

TEST(LayoutRelayout, HeaderAndFooterTradePlacesOnceWhenNestingIsLeftOrEntered) {
    struct Case {
        const char* name;
        TypeID from;
        TypeID to;
        // True when exactly one side of the change is nesting; changes among the other categories
        // leave the texts where they are.
        bool swapped;
    };
    for (const Case c :
         {Case{"nesting to standard", kCategoryNesting, kCategoryStandard, true},
          Case{"standard to nesting", kCategoryStandard, kCategoryNesting, true},
          Case{"standard to arrange", kCategoryStandard, kCategoryArrange, false},
          Case{"arrange to gallery wrap", kCategoryArrange, kCategoryGalleryWrap, false}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Reaching the starting category can itself swap the texts, as it does for nesting. The
        // counter and the texts are therefore set up afterwards, and the update count is read as a
        // baseline instead of being assumed to be zero.
        changeCategory(f, c.from);
        f.text->swapCalls = 0;
        f.text->printHeader = true;
        f.text->headerText = "head";
        f.text->printFooter = false;
        f.text->footerText.clear();
        f.text->alignPhotoInfo = false;
        const int updates = f.text->updateCalls;

        changeCategory(f, c.to);
        EXPECT_EQ(f.layout->getSetting()->getLayoutCategoryType(), c.to);
        // Exactly one swap is required, because a second would put the texts back. From header
        // "head" and an empty footer, one swap gives footer "head" and printing on; two would look
        // like none.
        EXPECT_EQ(f.text->swapCalls, c.swapped ? 1 : 0);
        EXPECT_EQ(f.text->printFooter, c.swapped);
        EXPECT_EQ(f.text->footerText, c.swapped ? "head" : "");
        // Photo information alignment was switched off above, so finding it on shows that it
        // changed along with the swap.
        EXPECT_EQ(f.text->alignPhotoInfo, c.swapped);
        // The texts are told to update once per category change, whether or not they were swapped.
        EXPECT_EQ(f.text->updateCalls, updates + 1);
    }
}

TEST(LayoutRelayout, ACategoryChangeBuildsTheNewCategorysDefaultPreset) {
    Fixture f;
    // Starts from a chosen preset of four, which must not be carried over into the new category.
    f.usePreset(PresetLayoutFour);
    changeCategory(f, kCategoryArrange);
    const auto type = f.layout->getCurrentLayoutTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->getIsEqualPreset(f.layout->getSetting()->getDefaultPresetLayoutType()));
    // The layout must be built for the new category, so the setting has to take the category over
    // before the factory is asked.
    EXPECT_EQ(f.factory.calls.back().category, kCategoryArrange);
}

// The reset happens when gallery wrap is on either side of the change, so both directions are
// tried, with one change that does not involve it as the counterpart.
TEST(LayoutRelayout, GalleryWrapEnteredOrLeftResetsTheApplyingAndBlankAreaChoices) {
    struct Case {
        TypeID from;
        TypeID to;
        bool reset;
    };
    for (const Case c : {Case{kCategoryStandard, kCategoryGalleryWrap, true},
                         Case{kCategoryGalleryWrap, kCategoryStandard, true},
                         Case{kCategoryStandard, kCategoryArrange, false}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        Fixture f;
        changeCategory(f, c.from);
        auto setting = f.layout->getSetting();
        // Each value is the opposite of what the reset gives, so a forgotten one shows up: all
        // images goes to off, all pages to on, the black blank area to off and the margin
        // alignment to the first item.
        setting->setIsApplyingAllImages(true);
        setting->setIsApplyingAllPages(false);
        setting->setIsBlackBlankArea(true);
        const auto margins = setting->getMarginAlignments();
        // Stops the test before the second item is used from a list that is too short.
        ASSERT_GE(margins.size(), 2u);
        setting->setCurrentMarginAlignment(margins[1]);

        changeCategory(f, c.to);
        EXPECT_EQ(setting->getIsApplyingAllImages(), !c.reset);
        EXPECT_EQ(setting->getIsApplyingAllPages(), c.reset);
        EXPECT_EQ(setting->getIsBlackBlankArea(), !c.reset);
        // The pointers were taken before the change, so this also requires the setting to keep its
        // alignment objects rather than build new ones.
        EXPECT_EQ(setting->getCurrentMarginAlignment(), c.reset ? margins[0] : margins[1]);
    }
}

TEST(LayoutRelayout, WithoutTextSettingsACategoryChangeStillRebuildsThePages) {
    Fixture f;
    // Going from standard to nesting is a change that swaps header and footer, so the update
    // passes the point where it would need the text settings and has to go on without them.
    f.layout->setTextSetting(nullptr);
    const auto info = f.info();
    changeCategory(f, kCategoryNesting);
    // A different page information object shows that the pages were rebuilt and not merely
    // relabelled.
    EXPECT_NE(f.info(), info);
    EXPECT_EQ(f.layout->getSetting()->getLayoutCategoryType(), kCategoryNesting);
}

TEST(LayoutRelayout, TextSettingChangesAttachAndDetachTheTextSlots) {
    Fixture f;
    // One band calculation for each position gives both texts a place on the page; the text
    // settings then decide which of them become slots.
    f.info()->setTextInputCalcs({std::make_shared<BandCalc>(kLayoutPositionHeader),
                                 std::make_shared<BandCalc>(kLayoutPositionFooter)});
    // Keeps the order of the slots, so the comparisons below check header before footer as well as
    // which slots exist.
    auto kinds = [&f] {
        std::vector<TextSlotTypeID> out;
        for (const auto& slot : f.layout->getTextSlots()) {
            out.push_back(slot->getTextSlotType());
        }
        return out;
    };
    f.text->printHeader = true;
    f.text->printFooter = true;
    f.layout->updateLayoutInfoOnTextSettingChanged();
    EXPECT_EQ(kinds(), (std::vector<TextSlotTypeID>{kTextSlotHeader, kTextSlotFooter}));
    // Switching the header off must take away its slot and leave the footer's in place, without a
    // rebuild by the caller.
    f.text->printHeader = false;
    f.layout->updateLayoutInfoOnTextSettingChanged();
    EXPECT_EQ(kinds(), std::vector<TextSlotTypeID>{kTextSlotFooter});
}

TEST(LayoutRelayout, TheDefaultHeaderFooterEdgeAndDirectionFollowThePaper) {
    Fixture f;
    f.info()->setPaperOrient(LayoutOrientationPortrait);
    // The long edge and direction 1 are the opposite of the expected result, so both values must
    // have been written by the call below.
    f.text->position = HeaderFooterPositionLongEdge;
    f.info()->setCurrentPageDirection(1);
    // Upright A4: the texts run along the short edge and the page is not turned.
    f.layout->setDefaultHeaderFooterPositionBasedOnLayout();
    EXPECT_EQ(f.text->position, HeaderFooterPositionShortEdge);
    EXPECT_EQ(f.info()->getCurrentPageDirection(), 0);
}

TEST(LayoutRelayout, ImageChangesTakeOverTheShownImagesOnlyWithALayoutType) {
    ImagesFixture f;
    f.images.add({0});
    f.layout->updateLayoutByImageChanged();
    EXPECT_EQ(f.layout->getSetting()->getImages(), f.images.images);

    // The root now has two images, but without a layout type the update does not take them over:
    // the setting keeps the single image from the first update.
    f.images.add({0});
    f.layout->setCurrentLayoutTypeInfo(nullptr);
    f.layout->updateLayoutByImageChanged();
    EXPECT_EQ(f.layout->getSetting()->getImages().size(), 1u);
}

TEST(LayoutRelayout, ImageChangesWaitWhileAFavouriteIsApplied) {
    ImagesFixture f;
    f.images.add({0});
    // Restoring a favourite is bracketed by this call and its counterpart below. An image change
    // reported in between leaves the setting's list untouched, and the test reports it again once
    // the bracket is closed.
    f.layout->preDeserializeFavorite();
    f.layout->updateLayoutByImageChanged();
    EXPECT_TRUE(f.layout->getSetting()->getImages().empty());
    f.layout->postDeserializeFavorite();
    f.layout->updateLayoutByImageChanged();
    EXPECT_EQ(f.layout->getSetting()->getImages(), f.images.images);
}

TEST(LayoutRelayout, AnImageLeavingTheListEmptiesThePasteboard) {
    ImagesFixture f;
    f.images.add({0});
    // Brings image 1 into the setting's list, so that the later update is a real departure of an
    // image the layout knew.
    f.layout->updateLayoutByImageChanged();
    f.layout->getCurrentImageSlot()->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    f.layout->copyCurrentImageSlot();
    // Guards the final check: an empty pasteboard proves nothing unless something was copied
    // first.
    ASSERT_EQ(f.layout->getCopiedImageIDs().size(), 1u);

    f.images.images.clear();
    f.layout->updateLayoutByImageChanged();
    EXPECT_TRUE(f.layout->getCopiedImageIDs().empty());
}

TEST(LayoutRelayout, TheCurrentImageSlotInfoIsThatOfTheCurrentPage) {
    Fixture f;
    EXPECT_EQ(f.layout->getCurrentImageSlotInfo(), f.info()->getCurrentImageSlotInfo());
    EXPECT_TRUE(f.layout->getCurrentImageSlotInfo());
    // A layout without pages answers with nothing instead of failing, so callers have to check the
    // result.
    EXPECT_FALSE(Layout::create()->getCurrentImageSlotInfo());
}

} // namespace
} // namespace qmk::model
