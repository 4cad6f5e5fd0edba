// The initial slot rotation of the layout info without rotation rules, on a
// bare page list.
#include "LayoutInfoRotations.h"

#include "BarePageListFixture.h"
#include "FakeImageRoot.h"
#include "qmk/image/ImageIDSet.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// One row of the table: the image size, the three switches in the order the initializer takes
// them, and the rotation the slot must end with.
struct RotationCase {
    Size image;
    bool squareUsesImageSize, onlySquare, useFixed;
    ImageRotate expected;
};

TEST(LayoutInfoRotations, InitializerTurnsImagesThatCrossTheirSlot) {
    FakeImageRoot root;
    // Slots of 5000 x 4000 (wide); the present rotation of each is 2.
    for (const RotationCase& c : {RotationCase{Size(2000, 3000), false, false, false, 1},
                                  RotationCase{Size(3000, 2000), false, false, false, 0},
                                  RotationCase{Size(2000, 3000), false, true, false, 2},
                                  RotationCase{Size(2000, 3000), false, false, true, 2}}) {
        BarePageList bare(1, 1);
        LayoutInfoRotations rotations(*bare.info, nullptr);
        auto slot = bare.slot(0, 0);
        // Starting from 2 keeps the outcomes apart: 1 means turned, 0 means set upright, and 2
        // means the slot was left as it was.
        slot->initializeRotate(2, 0);
        slot->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(7, 0), 0));
        // The fake root finds sizes by image id, so 7 must match the id put into the slot. The
        // tall 2000 x 3000 image crosses the wide slot and gives 1, but it keeps 2 when only
        // square images are treated or the rotation is fixed.
        root.sizes[7] = c.image;
        rotations.initializer(&root, c.squareUsesImageSize, c.onlySquare, c.useFixed)(slot);
        EXPECT_EQ(slot->getRotate(), c.expected)
            << c.image.getWidth() << " x " << c.image.getHeight() << " only square " << c.onlySquare
            << " fixed " << c.useFixed;
    }
}

TEST(LayoutInfoRotations, InitializerLeavesEmptySlotsAlone) {
    FakeImageRoot root;
    BarePageList bare(1, 1);
    LayoutInfoRotations rotations(*bare.info, nullptr);
    auto slot = bare.slot(0, 0);
    slot->initializeRotate(3, 0);
    rotations.initializer(&root, true, false, false)(slot);
    // A null slot is accepted and passed over.
    rotations.initializer(&root, true, false, false)(nullptr);
    EXPECT_EQ(slot->getRotate(), 3);
}

TEST(LayoutInfoRotations, TheRotationFunctionReadsThePaperOrientationWhenCalled) {
    BarePageList bare(1, 1);
    LayoutInfoRotations rotations(*bare.info, nullptr);
    const auto rotation = rotations.rotationFunction();
    const auto portrait = rotation(Size(100, 150), Size(150, 100), nullptr);
    // The orientation flips after the function was fetched, so a function that had stored the
    // earlier orientation could disagree with the fresh query below.
    bare.info->setPaperOrient(bare.info->getPaperOrient() == LayoutOrientationPortrait
                                  ? LayoutOrientationLandscape
                                  : LayoutOrientationPortrait);
    EXPECT_EQ(rotation(Size(100, 150), Size(150, 100), nullptr),
              rotations.getInitialISlotImageRotates(Size(100, 150), Size(150, 100), nullptr));
    EXPECT_EQ(portrait.first, 1);
    EXPECT_TRUE(isSquareSize(Size(5, 5)));
    // Equal sides are not enough: an empty size does not count as square.
    EXPECT_FALSE(isSquareSize(Size(0, 0)));
}

} // namespace
} // namespace qmk::model
