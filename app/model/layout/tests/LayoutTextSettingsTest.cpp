// The layout's header, footer and photo-information switches and the edge
// and page direction derived from paper and orientation.
#include "BandCalc.h"
#include "LayoutFixture.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Checks the layout's text switches through two results: the text slots found on the current page
// and the values that reach the fake text settings. Each test starts with no text slot attached,
// so a slot seen later was put there by the call under test. Tests often write straight to the
// fake settings to prepare a state without waking the layout, then call the layout and see whether
// it refreshed the page. The edge and direction tests work the other way round: they set paper,
// rotation and orientation and read back the derived numbers.
struct TextFixture : Fixture {
    TextFixture() {
        info()->setTextInputCalcs({std::make_shared<BandCalc>(kLayoutPositionHeader),
                                   std::make_shared<BandCalc>(kLayoutPositionFooter)});
        // Both slots come off again so that kinds() starts empty; the tests that expect an empty
        // list before a refresh depend on this.
        info()->detachTextInputSlot(kTextSlotHeader);
        info()->detachTextInputSlot(kTextSlotFooter);
    }
    // The kinds of the current page's text slots, in order.
    std::vector<TextSlotTypeID> kinds() const {
        std::vector<TextSlotTypeID> out;
        for (const auto& slot : layout->getTextSlots()) {
            out.push_back(slot->getTextSlotType());
        }
        return out;
    }
    // Paper and rotation are written to the print setting first, because synchronizePrintSetting()
    // is what carries them into the layout's setting. The orientation takes another way and is set
    // on the page list itself.
    void usePaper(Rect paper, bool rotated, LayoutOrientation orientation) {
        printSetting->paper = paper;
        printSetting->rotate90 = rotated;
        layout->getSetting()->synchronizePrintSetting();
        info()->setPaperOrient(orientation);
    }
};

TEST(LayoutTextSettings, HeaderAndFooterSwitchesAttachAndDetachTheirSlots) {
    TextFixture f;
    f.layout->setIsPrintHeaderSettings(true);
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotHeader});
    f.layout->setIsPrintFooterSettings(true);
    EXPECT_EQ(f.kinds(), (std::vector<TextSlotTypeID>{kTextSlotHeader, kTextSlotFooter}));
    f.layout->setIsPrintHeaderSettings(false);
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotFooter});

    // A header the situation does not allow stays off the pages.
    f.text->canPrintHeader = false;
    f.layout->setIsPrintHeaderSettings(true);
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotFooter});
    // The wish is stored even though no slot appears, so the switch and its effect on the page are
    // two separate things.
    EXPECT_TRUE(f.text->printHeader);
}

TEST(LayoutTextSettings, AnUnchangedHeaderFlagStillRecomputesTheAvailability) {
    TextFixture f;
    // Written to the fake directly, so the flag is already on while no header slot is attached.
    // The call below then brings no change of the flag.
    f.text->printHeader = true;
    const int before = f.text->updateCalls;

    // The availability did not change: the slots are left as they are.
    f.layout->setIsPrintHeaderSettings(true);
    EXPECT_EQ(f.text->updateCalls, before + 1);
    // A refresh would have attached the header here, since its flag is on; an empty list shows
    // that none took place.
    EXPECT_TRUE(f.kinds().empty());

    // It changed: the slots follow.
    f.text->availabilityChanges = true;
    f.layout->setIsPrintHeaderSettings(true);
    EXPECT_EQ(f.text->updateCalls, before + 2);
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotHeader});
}

TEST(LayoutTextSettings, ABorderlessLayoutTakesItsHeaderAndFooterOffThePagesAndBack) {
    TextFixture f;
    f.text->availabilityFollowsBorderless = true;
    f.layout->setIsPrintHeaderSettings(true);
    f.layout->setIsPrintFooterSettings(true);
    ASSERT_EQ(f.kinds(), (std::vector<TextSlotTypeID>{kTextSlotHeader, kTextSlotFooter}));

    // Counted only after both switches are set, because setting them may ask for the availability
    // too.
    const int before = f.text->updateCalls;
    f.layout->getSetting()->setIsBorderlessLayout(true);
    EXPECT_EQ(f.text->updateCalls, before + 1) << "the availability was not asked again";
    EXPECT_TRUE(f.kinds().empty());
    // The user's choices are kept for the page with borders.
    EXPECT_TRUE(f.text->printHeader);
    EXPECT_TRUE(f.text->printFooter);

    f.layout->getSetting()->setIsBorderlessLayout(false);
    // Both slots return without the switches being touched again, which works only because the two
    // flags were kept.
    EXPECT_EQ(f.kinds(), (std::vector<TextSlotTypeID>{kTextSlotHeader, kTextSlotFooter}));
}

TEST(LayoutTextSettings, PhotoInformationCarriesTheAlignmentAvailabilityWithIt) {
    TextFixture f;
    f.layout->setIsPrintPhotoInfo(true);
    EXPECT_TRUE(f.text->printPhotoInfo);
    EXPECT_TRUE(f.text->canAlignPhotoInfo);
    f.layout->setIsPrintPhotoInfo(false);
    EXPECT_FALSE(f.text->canAlignPhotoInfo);
}

TEST(LayoutTextSettings, TextsAndEdgeAreStoredOnlyWhenTheyChange) {
    TextFixture f;
    // With the flag set behind the layout's back, a header slot on the page serves as the sign
    // that a refresh happened.
    f.text->printHeader = true;
    f.layout->setHeaderText("");
    EXPECT_TRUE(f.kinds().empty()); // unchanged: no refresh
    f.layout->setHeaderText("Summer");
    EXPECT_EQ(f.text->headerText, "Summer");
    EXPECT_EQ(f.kinds(), std::vector<TextSlotTypeID>{kTextSlotHeader});

    // The footer text is stored although the footer switch was not turned on in this test.
    f.layout->setFooterText("2026");
    EXPECT_EQ(f.text->footerText, "2026");
    f.layout->setHeaderFooterPosition(HeaderFooterPositionShortEdge);
    EXPECT_EQ(f.text->position, HeaderFooterPositionShortEdge);
    f.layout->setIsAlignPhotoInfoWithHFPosition(false);
    EXPECT_FALSE(f.text->alignPhotoInfo);
}

TEST(LayoutTextSettings, WithoutTextSettingsTheSwitchesDoNothing) {
    Fixture f;
    f.layout->setTextSetting(nullptr);
    f.layout->setIsPrintHeaderSettings(true);
    f.layout->setHeaderText("x");
    f.layout->updatePhotoInfoLayout();
    // Zero is the answer when there are no text settings to take a header and footer position
    // from.
    EXPECT_EQ(f.layout->pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(), 0);
    EXPECT_TRUE(f.layout->getTextSlots().empty());
}

TEST(LayoutTextSettings, EdgeAndPageDirectionFollowPaperOrientationAndRotation) {
    const Rect tall(0, 0, 21000, 29700), wide(0, 0, 29700, 21000), square(0, 0, 20000, 20000);
    // Landscape gives the opposite edge of portrait for the same paper, and a square paper counts
    // as tall. Rotation turns a wide paper into a tall one but leaves the edge of a tall one as it
    // was: wide and portrait gives 0, rotated 1, while tall gives 1 both ways. The long-edge
    // direction equals the edge except for the tall, rotated portrait row, where it is 0. Without
    // an orientation all three are 0.
    struct Row {
        Rect paper;
        bool rotated;
        LayoutOrientation orientation;
        HeaderFooterPositionID edge;
        // The page direction for the long edge, then for the short edge.
        PreviewOrientID directionLong, directionShort;
    } rows[] = {
        {tall, false, LayoutOrientationPortrait, 1, 1, 0},
        {wide, false, LayoutOrientationPortrait, 0, 0, 1},
        {square, false, LayoutOrientationPortrait, 1, 1, 0},
        {wide, true, LayoutOrientationPortrait, 1, 1, 0},
        {tall, true, LayoutOrientationPortrait, 1, 0, 0},
        {tall, false, LayoutOrientationLandscape, 0, 0, 1},
        {wide, false, LayoutOrientationLandscape, 1, 1, 0},
        {square, false, LayoutOrientationLandscape, 0, 0, 1},
        {wide, true, LayoutOrientationLandscape, 0, 0, 1},
        {tall, true, LayoutOrientationLandscape, 0, 0, 0},
        {wide, false, LayoutOrientationNone, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.paper.getWidth() << "x" << row.paper.getHeight() << " rotated "
                     << row.rotated << " orientation " << row.orientation);
        // A new fixture for each row keeps the paper and position of one row from reaching the
        // next.
        TextFixture f;
        f.usePaper(row.paper, row.rotated, row.orientation);
        EXPECT_EQ(f.layout->headerFooterPositionBasedOnPaperSizeAndOrientation(), row.edge);
        // The position is changed on the fake between the two calls, so the direction has to be
        // worked out anew at each call.
        f.text->position = HeaderFooterPositionLongEdge;
        EXPECT_EQ(f.layout->pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(),
                  row.directionLong);
        f.text->position = HeaderFooterPositionShortEdge;
        EXPECT_EQ(f.layout->pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(),
                  row.directionShort);
    }
}

TEST(LayoutTextSettings, WithoutAPageListEdgeAndDirectionAreZero) {
    Fixture f;
    f.layout->setCurrentLayoutInfo(nullptr);
    EXPECT_EQ(f.layout->headerFooterPositionBasedOnPaperSizeAndOrientation(), 0);
    EXPECT_EQ(f.layout->pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition(), 0);
    f.layout->setCurrentPageDirection(1); // no page list: nothing to set
    // Asking for the slots of page 0 gives an empty list when there is no page list.
    EXPECT_TRUE(f.layout->getTextSlots(0).empty());
}

TEST(LayoutTextSettings, PageDirectionIsSetOnThePageList) {
    TextFixture f;
    f.layout->setCurrentPageDirection(1);
    EXPECT_EQ(f.info()->getCurrentPageDirection(), 1);
}

} // namespace
} // namespace qmk::model
