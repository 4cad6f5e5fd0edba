// The trim window's model: the starting rectangle, the slot turned into the
// image's orientation, the minimum size on release, Clear and the fixed
// ratio, an image too small to trim, and an announcement for every step of
// a drag.
#include "qmk/color/TrimSetting.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ImageSlotInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

// Each test builds a TrimSetting from a slot, an image size in pixels and the paper kA4, then
// drives it with select, resize, move or moveAndResize and reads the current trimming rectangle
// back. Slot and paper are measured in hundredths of a millimetre, the trimming rectangle in
// pixels of the image. The trimming rectangle may be null, which differs from a rectangle of zero
// size, and the tests keep the two apart. Observers are attached only after the object is built,
// so the counts cover the calls of the test alone.
const Rect kA4(0, 0, 21000, 29700);

std::shared_ptr<ImageSlotInfo> slotAt(const Rect& rect, ImageRotate rotation,
                                      int32_t imageNumber = 41) {
    return ImageSlotInfo::create(Rect::create(rect), true, rotation, false,
                                 std::make_shared<ImageIDSet>(ImageID(imageNumber, 0), 0), nullptr);
}

// The slot is not rotated here, so slot and image share one orientation. An empty existing
// rectangle stands for a slot without a trim.
std::shared_ptr<TrimSetting> trimOf(uint32_t width, uint32_t height, const Rect& slot,
                                    bool trimRequired, const Rect& existing = Rect()) {
    return TrimSetting::create(slotAt(slot, 0), nullptr, ImageSize{width, height}, existing, kA4,
                               trimRequired);
}

// The assertion keeps a null rectangle from being dereferenced below. It leaves only this helper,
// so the calling test runs on after a failure.
void expectRect(const std::shared_ptr<RectDouble>& actual, const RectDouble& expected,
                const std::string& what) {
    ASSERT_TRUE(actual) << what;
    EXPECT_NEAR(actual->getLeft(), expected.getLeft(), 1e-6) << what;
    EXPECT_NEAR(actual->getTop(), expected.getTop(), 1e-6) << what;
    EXPECT_NEAR(actual->getWidth(), expected.getWidth(), 1e-6) << what;
    EXPECT_NEAR(actual->getHeight(), expected.getHeight(), 1e-6) << what;
}

// Counts the announcements of the trimming rectangle.
struct TrimRectCounter : Observer {
    int heard = 0;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        // Other properties may be announced through the same call, so only this id adds to the
        // count.
        heard += id == pid::TrimSetting_CurrentTrimRect_px ? 1 : 0;
    }
};

TEST(TrimSetting, StartsWithTheSlotsShapeCentredInTheImageOnlyWhenTrimmingIsRequired) {
    const auto required = trimOf(6000, 4000, Rect(500, 700, 10000, 10000), true);
    // The slot is 1 : 1, and the largest square in 6000 × 4000 has sides of 4000. Centring it
    // gives left (6000 - 4000) / 2 = 1000 and top 0; the slot's own position 500, 700 plays no
    // part.
    expectRect(required->getCurrentTrimRect_px(), {1000, 0, 4000, 4000}, "required");
    // The minimum is a tenth of the image along each side: 6000 / 10 = 600 and 4000 / 10 = 400.
    EXPECT_EQ(required->getMinimumTrimSize().getWidth(), 600.0);
    EXPECT_EQ(required->getMinimumTrimSize().getHeight(), 400.0);
    EXPECT_TRUE(required->getCanCreateTrim());
    EXPECT_TRUE(required->checkAvailableTrimRect());
    EXPECT_DOUBLE_EQ(required->getTrimAspectRatio(), 1.0);

    // Without a required trim there is no rectangle at all, not an empty one.
    EXPECT_FALSE(trimOf(6000, 4000, Rect(500, 700, 10000, 10000), false)->getCurrentTrimRect_px());

    // A trim the slot already has is taken as it is, with its own ratio.
    const auto existing =
        trimOf(6000, 4000, Rect(500, 700, 10000, 10000), true, Rect(100, 200, 3000, 1000));
    expectRect(existing->getCurrentTrimRect_px(), {100, 200, 3000, 1000}, "existing");
    // 3000 / 1000 = 3, although the slot is square.
    EXPECT_DOUBLE_EQ(existing->getTrimAspectRatio(), 3.0);
}

TEST(TrimSetting, DrawsTheWholeImageOfTheSlot) {
    const auto trim = trimOf(6000, 4000, Rect(0, 0, 10000, 10000), false);
    const auto draw = trim->getImageDraw_px();
    ASSERT_TRUE(draw);
    ASSERT_TRUE(draw->getDstRect());
    // The drawing covers the image in its own pixels; the slot's 10000 × 10000 does not enter.
    EXPECT_EQ(*draw->getDstRect(), Rect(0, 0, 6000, 4000));
    EXPECT_TRUE(draw->getIsInscribed());
    EXPECT_EQ(draw->getAlpha(), 255);
    EXPECT_EQ(draw->getRotate(), 0);
    EXPECT_EQ(draw->getImageItemId(), 0);
    EXPECT_FALSE(draw->getImageData());
    ASSERT_TRUE(draw->getImageID());
    // 41 is the default image number of slotAt, so the id has travelled from the slot into the
    // drawing.
    EXPECT_EQ(draw->getImageID()->getId(), 41);
}

TEST(TrimSetting, TurnsTheSlotIntoTheImagesOrientation) {
    // Slot (l, t, w, h) = (1000, 2000, 5000, 8000) on paper 21000 × 29700.
    struct Case {
        ImageRotate rotation;
        Rect slot;
        Rect paper;
        Rect overlap;
    };
    // With rotation 1 the slot's left becomes the old top, 2000, and its top 21000 - 1000 - 5000 =
    // 15000. Rotation 2 mirrors both: 21000 - 1000 - 5000 = 15000 and 29700 - 2000 - 8000 = 19700.
    // Rotation 3 has left 29700 - 2000 - 8000 = 19700 and the old left as top. Odd rotations also
    // swap the sides of slot and paper. The overlap is measured from the slot's own corner, hence
    // 0, 0.
    const Case cases[] = {
        {0, {1000, 2000, 5000, 8000}, {0, 0, 21000, 29700}, {0, 0, 5000, 8000}},
        {1, {2000, 15000, 8000, 5000}, {0, 0, 29700, 21000}, {0, 0, 8000, 5000}},
        {2, {15000, 19700, 5000, 8000}, {0, 0, 21000, 29700}, {0, 0, 5000, 8000}},
        {3, {19700, 1000, 8000, 5000}, {0, 0, 29700, 21000}, {0, 0, 8000, 5000}},
    };
    for (const auto& c : cases) {
        const auto trim = TrimSetting::create(slotAt(Rect(1000, 2000, 5000, 8000), c.rotation),
                                              nullptr, ImageSize{6000, 4000}, Rect(), kA4, false);
        const std::string what = "rotation " + std::to_string(c.rotation);
        EXPECT_EQ(trim->getImageSlotRect_100mm(), c.slot) << what;
        EXPECT_EQ(trim->getPaperSizeRect_100mm(), c.paper) << what;
        EXPECT_EQ(trim->getPaperRectOverlaped(), c.overlap) << what;
    }

    // A slot hanging over the paper's right edge: only its part on the paper.
    const auto over = TrimSetting::create(slotAt(Rect(18000, 1000, 5000, 4000), 0), nullptr,
                                          ImageSize{6000, 4000}, Rect(), kA4, false);
    // The paper ends at 21000 and the slot starts at 18000, so 3000 of its 5000 width remain.
    EXPECT_EQ(over->getPaperRectOverlaped(), Rect(0, 0, 3000, 4000));
}

TEST(TrimSetting, ASelectionBelowTheMinimumDisappearsOnReleaseButStaysWhileDragging) {
    const auto trim = trimOf(6000, 4000, Rect(0, 0, 10000, 10000), false);
    // The minimum is 600 × 400, so the width of 500 alone makes this selection too small. The last
    // argument says that the drag is still going on.
    trim->select({1000, 1000, 500, 500}, CornerEdge::TopLeft, true);
    expectRect(trim->getCurrentTrimRect_px(), {1000, 1000, 500, 500}, "dragging");
    EXPECT_FALSE(trim->checkAvailableTrimRect());
    trim->select({1000, 1000, 500, 500}, CornerEdge::TopLeft, false);
    EXPECT_FALSE(trim->getCurrentTrimRect_px());

    // Both sides now reach the minimum, 700 against 600 and 450 against 400, so the release keeps
    // the rectangle.
    trim->select({1000, 1000, 700, 450}, CornerEdge::TopLeft, false);
    expectRect(trim->getCurrentTrimRect_px(), {1000, 1000, 700, 450}, "large enough");
    EXPECT_TRUE(trim->checkAvailableTrimRect());
}

TEST(TrimSetting, ClearLeavesTheEmptyRectangleAndFixingTheRatioThenTakesTheSlots) {
    // A 2 : 1 slot, a 1 : 1 trim.
    const auto trim = trimOf(6000, 4000, Rect(0, 0, 10000, 5000), false, Rect(0, 0, 1000, 1000));
    // The ratio comes from the trim, 1000 / 1000, while there is one with a size.
    trim->updateTrimAspectRatio(true);
    EXPECT_DOUBLE_EQ(trim->getTrimAspectRatio(), 1.0);

    trim->onClear();
    // Clear leaves a rectangle of zero size, unlike a release below the minimum, which leaves
    // null.
    expectRect(trim->getCurrentTrimRect_px(), {0, 0, 0, 0}, "cleared");
    trim->updateTrimAspectRatio(false);
    trim->updateTrimAspectRatio(true);
    // A cleared rectangle has no ratio of its own, so the slot's 10000 / 5000 = 2 is taken.
    EXPECT_DOUBLE_EQ(trim->getTrimAspectRatio(), 2.0);

    // A rectangle drawn now keeps the slot's ratio.
    trim->setIsFixedAspectRatio(true);
    // The selection asks for 1 : 1, so a result of 2 : 1 can only come from the fixed ratio. The
    // exact size is left open.
    trim->select({1000, 1000, 2000, 2000}, CornerEdge::TopLeft, false);
    ASSERT_TRUE(trim->getCurrentTrimRect_px());
    EXPECT_NEAR(trim->getCurrentTrimRect_px()->getWidth() /
                    trim->getCurrentTrimRect_px()->getHeight(),
                2.0, 1e-9);

    // Moving the cleared rectangle does nothing.
    trim->onClear();
    trim->move({100, 100});
    trim->moveAndResize({0, 0, 0, 0}, {0, 0}, {10, 10}, {0, 0});
    expectRect(trim->getCurrentTrimRect_px(), {0, 0, 0, 0}, "cleared, then moved");
}

TEST(TrimSetting, AnImageOfTenPixelsOrLessAlongASideCannotBeTrimmed) {
    // The width of 10 is already too small, however long the other side is. Even a required trim
    // then gives no starting rectangle.
    const auto trim = trimOf(10, 4000, Rect(0, 0, 10000, 10000), true);
    EXPECT_FALSE(trim->getCanCreateTrim());
    EXPECT_FALSE(trim->getCurrentTrimRect_px());
    trim->select({0, 0, 5, 1000}, CornerEdge::TopLeft, true);
    trim->resize({0, 0, 5, 1000}, CornerEdge::BottomRight, {8, 2000});
    EXPECT_FALSE(trim->getCurrentTrimRect_px());

    // Here the height is the short side. The trim handed in is kept although it cannot be changed,
    // so all four kinds of drag must leave it alone without an announcement.
    const auto existing = trimOf(4000, 10, Rect(0, 0, 10000, 10000), true, Rect(100, 0, 1000, 10));
    TrimRectCounter counter;
    existing->addObserver(&counter);
    existing->select({0, 0, 500, 5}, CornerEdge::TopLeft, true);
    existing->resize({100, 0, 1000, 10}, CornerEdge::Right, {3000, 5});
    existing->move({200, 0});
    existing->moveAndResize({100, 0, 1000, 10}, {500, 5}, {600, 5}, {500, 5});
    // The counter is declared after the setting and so is destroyed first; it has to be taken off
    // before that.
    existing->removeObserver(&counter);
    EXPECT_EQ(counter.heard, 0);
    expectRect(existing->getCurrentTrimRect_px(), {100, 0, 1000, 10}, "unchanged");
}

TEST(TrimSetting, EveryStepOfADragIsANewRectangleAndAnnounced) {
    const auto trim =
        trimOf(6000, 4000, Rect(0, 0, 10000, 10000), false, Rect(1000, 1000, 1000, 1000));
    TrimRectCounter counter;
    trim->addObserver(&counter);

    // Resizing from the bottom-right handle, above the minimum size.
    trim->resize({1000, 1000, 1000, 1000}, CornerEdge::BottomRight, {2500, 1800});
    expectRect(trim->getCurrentTrimRect_px(), {1000, 1000, 1500, 800}, "resized");
    // The drag's starting rectangle is passed again, not the last result. The pointer asks for 100
    // × 100, which is held at 600 × 400.
    trim->resize({1000, 1000, 1000, 1000}, CornerEdge::BottomRight, {1100, 1100});
    expectRect(trim->getCurrentTrimRect_px(), {1000, 1000, 600, 400}, "held at the minimum");

    // Moving keeps the rectangle inside the image.
    trim->move({5800, -50});
    expectRect(trim->getCurrentTrimRect_px(), {5400, 0, 600, 400}, "moved into the image");

    // The same place twice is still a new rectangle.
    const auto before = trim->getCurrentTrimRect_px();
    trim->move({5400, 0});
    // The first check compares the pointers, the second the values behind them.
    EXPECT_NE(trim->getCurrentTrimRect_px(), before);
    EXPECT_EQ(*trim->getCurrentTrimRect_px(), *before);

    trim->removeObserver(&counter);
    // Two resizes and two moves make four, including the move that changed no value.
    EXPECT_EQ(counter.heard, 4);
}

TEST(TrimSetting, ADragAgainstTheBorderIsSqueezedAndGrowsBackStepByStep) {
    // 3000 × 2000: the minimum is 300 × 200; the trim's ratio 1.25 is kept.
    const RectDouble start(1000, 500, 1000, 800);
    const auto trim =
        trimOf(3000, 2000, Rect(0, 0, 10000, 10000), false, Rect(1000, 500, 1000, 800));
    trim->setIsFixedAspectRatio(true);
    struct Step {
        PointDouble point;
        RectDouble expected;
    };
    // The grip lies in the middle of the start rectangle. At 600 the rectangle just shifts by
    // -900. At 300 a plain shift would give left -200, so the width shrinks to 600, twice the
    // distance to the border, and the height to 600 / 1.25 = 480, centred on 900. At 100 the width
    // would be 200 and is held at 300. At 1000 the full size is back with its bottom-right corner
    // at the pointer, and at 1500 the start is reached again.
    const Step steps[] = {
        {{600, 900}, {100, 500, 1000, 800}},   {{300, 900}, {0, 660, 600, 480}},
        {{100, 900}, {0, 780, 300, 240}},      {{1000, 900}, {0, 100, 1000, 800}},
        {{1500, 900}, {1000, 500, 1000, 800}},
    };
    const PointDouble grip(1500, 900);
    TrimRectCounter counter;
    trim->addObserver(&counter);
    for (const auto& step : steps) {
        // Start and grip stay the same through the drag and only the pointer moves. All steps go
        // to one object, in order.
        trim->moveAndResize(start, grip, step.point, grip);
        expectRect(trim->getCurrentTrimRect_px(), step.expected, std::to_string(step.point.getX()));
    }
    trim->removeObserver(&counter);
    EXPECT_EQ(counter.heard, 5);
}

} // namespace
} // namespace qmk::model
