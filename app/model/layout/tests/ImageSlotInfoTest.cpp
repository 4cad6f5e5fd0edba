// Image slots: aspect ratio, quarter turns, moves, scaling, copies and the
// photo-information slot.
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"

#include "LayoutTestUtil.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/TextSlotInfo.h"

#include <gtest/gtest.h>

using namespace qmk::model;

namespace {

// Counts announcements of whatever property, so a test can tell an ignored edit (0) from an
// announced one (1). It lives on the test's stack and is removed from the slot before it goes out
// of scope.
struct SlotCountingObserver : Observer {
    int count = 0;
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override { ++count; }
};

// Puts the photo-information text below the slot.
struct BelowCalculator : ImageTextSlotRectCalculator {
    // The strip is as wide as the slot, 500 high, and starts at its bottom edge: slot (0, 0, 100,
    // 100) gives (0, 100, 100, 500).
    bool calculateIfNeededWithRotate90Angle(bool, const Rect& slot, const ImageID&, int,
                                            Rect& out) const override {
        out = Rect(slot.getLeft(), slot.getBottom(), slot.getWidth(), 500);
        return true;
    }
    // The copies test reads this 2 back as the rotation of the attached text slot.
    SlotContentRotate getSlotContentRotateWithRotate90Angle(bool) const override { return 2; }
};

// The same turn is passed for both rotation arguments, so a new slot starts with a relative
// rotation of 0.
std::shared_ptr<ImageSlotInfo> slot(const Rect& r, bool fixed = true, ImageRotate initial = 0) {
    return ImageSlotInfo::create(Rect::create(r), fixed, initial, initial, false, nullptr, nullptr);
}

} // namespace

TEST(ImageSlotInfo, AspectRatioFollowsTheFixedFlag) {
    // With the ratio fixed, a slot of zero width reports 1.0, not the quotient 0 / 100.
    EXPECT_DOUBLE_EQ(slot(Rect(0, 0, 0, 100))->getAspectRatio(), 1.0);
    auto s = slot(Rect(0, 0, 3000, 2000), false);
    // A free slot reports 0.0 whatever its sides; fixing it brings out 3000 / 2000 = 1.5. The
    // second identical change returns false because the flag already has that value.
    EXPECT_DOUBLE_EQ(s->getAspectRatio(), 0.0);
    EXPECT_TRUE(s->changeIsAspectRatioFixed(true));
    EXPECT_DOUBLE_EQ(s->getAspectRatio(), 1.5);
    EXPECT_FALSE(s->changeIsAspectRatioFixed(true));
}

TEST(ImageSlotInfo, QuarterTurnsCountFromTheInitialRotation) {
    auto s = slot(Rect(0, 0, 100, 100), true, 3);
    // Turns wrap at four: 3 + 1 gives 0, while the relative count goes from 0 to 1.
    s->rotateImage(kRotateClockwise);
    EXPECT_EQ(s->getRotate(), 0);
    EXPECT_EQ(s->getRelativeRotate(), 1);
    s->rotateImage(kRotateCounterClockwise);
    EXPECT_EQ(s->getRotate(), 3);
    EXPECT_EQ(s->getRelativeRotate(), 0);
    // Two half turns come back to the start: 3 + 2 + 2 = 7, which wraps to 3.
    s->addRotate(2);
    s->addRotate(2);
    EXPECT_EQ(s->getRotate(), 3);
    // The first argument is the new initial turn and the second the relative one: 1 + 3 wraps to
    // 0. changeRotate then counts from that initial turn, so 1 + 2 = 3.
    s->initializeRotate(1, 3);
    EXPECT_EQ(s->getRotate(), 0);
    s->changeRotate(2);
    EXPECT_EQ(s->getRotate(), 3);
}

TEST(ImageSlotInfo, MoveToItsOwnOriginStillAnnouncesAndPrintsAgain) {
    auto s = slot(Rect(10, 20, 100, 100));
    // Cleared first so that the check after the move shows the move itself setting the flag again.
    s->setIsPrintTarget(false);
    SlotCountingObserver observer;
    s->addObserver(&observer);
    EXPECT_TRUE(s->moveTo(Point(10, 20)));
    EXPECT_EQ(observer.count, 1);
    EXPECT_TRUE(s->isPrintTarget());
    s->removeObserver(&observer);
    // A slot created without arguments refuses the move and returns false.
    EXPECT_FALSE(ImageSlotInfo::create()->moveTo(Point(1, 1)));
}

TEST(ImageSlotInfo, SettingAnEqualRectangleIsIgnoredUnlessForced) {
    auto s = slot(Rect(10, 20, 100, 100));
    SlotCountingObserver observer;
    s->addObserver(&observer);
    // The rectangle is a new object with the same numbers, so the comparison is by value and not
    // by pointer.
    s->setRect_100mm(Rect::create(10, 20, 100, 100));
    EXPECT_EQ(observer.count, 0);
    s->placeRect_100mm(Rect::create(10, 20, 100, 100), false);
    EXPECT_EQ(observer.count, 1);
    s->removeObserver(&observer);
}

TEST(ImageSlotInfo, ScalesBySimilarityKeepingTheFixedRatio) {
    auto s = slot(Rect(100, 100, 1000, 500));
    // Left and top take their own factors (100 x 1.5 = 150, 100 x 2.0 = 200). The fixed ratio
    // makes the height follow the width's factor: 500 x 1.5 = 750, not 1000.
    s->scaleBySimilarity(1.5, 2.0);
    EXPECT_EQ(*s->getRect_100mm(), Rect(150, 200, 1500, 750));
    auto free = slot(Rect(100, 100, 1000, 500), false);
    // The hook sees the rectangle after scaling and its result is stored as it is: had 999 been
    // scaled afterwards, the height would be 1998.
    free->scaleBySimilarity(
        1.5, 2.0, [](const Rect& r) { return Rect(r.getLeft(), r.getTop(), r.getWidth(), 999); });
    EXPECT_EQ(*free->getRect_100mm(), Rect(150, 200, 1500, 999));
}

TEST(ImageSlotInfo, ImageQueries) {
    auto s = slot(Rect(0, 0, 10, 10));
    EXPECT_EQ(s->getImageItemID(), -1);
    EXPECT_EQ(s->getImageID(), nullptr);
    // An item number of -1 stands for no item, so even a query with the very same id and item
    // finds nothing.
    s->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), -1));
    EXPECT_FALSE(s->hasImage(ImageID(7, 0), -1));
    EXPECT_FALSE(s->hasImageItem());
    s->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 2));
    // The ids differ in their second number (5 against 0) and still match; the first number and
    // the item decide.
    EXPECT_TRUE(s->hasImage(ImageID(7, 5), 2));
    EXPECT_TRUE(s->hasImageItem());
    EXPECT_TRUE(s->hasValidImage(
        [](const ImageID& id, int32_t item) { return id.getId() == 7 && item == 2; }));
}

TEST(ImageSlotInfo, CopiesShareOrDuplicateTheImageAndText) {
    BelowCalculator calculator;
    auto s = slot(Rect(0, 0, 100, 100));
    s->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    s->attachPhotoInfoSlotWithRotate90Angle(false, Rect(0, 0, 100, 100), ImageID(1, 0), 0,
                                            &calculator);
    ASSERT_TRUE(s->hasPhotoInfoSlot());
    EXPECT_EQ(s->getPhotoInfoSlot()->getRotate(), 2);

    // A slot created from another one shares its image set and text slot by pointer, so a change
    // made through one is seen in the other.
    auto shared = ImageSlotInfo::create(*s);
    EXPECT_EQ(shared->getImageIDSet(), s->getImageIDSet());
    EXPECT_EQ(shared->getPhotoInfoSlot(), s->getPhotoInfoSlot());

    // This copy drops the image but gets a text slot and a rectangle of its own, equal in value to
    // the source's.
    auto empty = s->copyAtSlotInfo();
    EXPECT_FALSE(empty->hasImage());
    ASSERT_TRUE(empty->hasPhotoInfoSlot());
    EXPECT_NE(empty->getPhotoInfoSlot(), s->getPhotoInfoSlot());
    EXPECT_EQ(*empty->getPhotoInfoSlot()->getRect_100mm(), *s->getPhotoInfoSlot()->getRect_100mm());
    EXPECT_NE(empty->getRect_100mm(), s->getRect_100mm());

    // The union of the slot (0 to 100) and the strip below it (100 to 600) is 600 high.
    EXPECT_EQ(*s->getContainsTextSlotRect_100mm(), Rect(0, 0, 100, 600));
    EXPECT_EQ(ImageSlotInfo::createPhotoInfoSlot(Rect(0, 0, 1, 1), nullptr), nullptr);
}
