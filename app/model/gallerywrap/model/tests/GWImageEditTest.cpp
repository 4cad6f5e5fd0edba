// The image edit: what it can edit, the minimum covered size, and the scale
// and centre that follow the covered rectangle.
#include "qmk/gallerywrap/GWImageEdit.h"
#include "qmk/common/Rect.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/image/ImageID.h"
#include "qmk/printjob/ImageDraw.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::model {
namespace {

// Checks how an image edit keeps its covered rectangle, scale and centre in step. Each test
// creates an edit over a photo with a base size, a first rectangle and a scale, then drives it
// through resize, move or a direct update. The scale follows as base width divided by covered
// width, and the centre is the middle of the rectangle. This observer counts announcements of the
// rectangle, which shows which calls really change it.
class EditCounter : public Observer {
public:
    // Other properties are announced through the same callback, so the id has to be filtered or
    // they would be counted too.
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        if (id == pid::GWImageEdit_EdittableRect_px) {
            ++changes;
        }
    }
    int changes = 0;
};

// Static, so the returned reference stays valid for the whole run and every photo here carries the
// same id.
const ImageID& editPhotoID() {
    static const auto id = ImageID::create(7);
    return *id;
}

GWImageInfo editPhoto(uint32_t width, uint32_t height) {
    GWImageInfo info;
    info.initialize(editPhotoID(), "photo", 0, ImageSize{width, height});
    return info;
}

SizeDouble sizeOf(double width, double height) {
    SizeDouble size;
    size.setWidth(width);
    size.setHeight(height);
    return size;
}

// The rectangle arguments are left, top, width and height. 4000 x 3000 and the base size 720 x 540
// are both 4 : 3, and 720 / 4000 gives the scale of 0.18 passed in. The rectangle stays the same
// whatever the image size, so only a 6000 x 4000 image holds it entirely.
std::shared_ptr<GWImageEdit> editOf(uint32_t width, uint32_t height) {
    return GWImageEdit::create(editPhoto(width, height), nullptr, ImageSize{width, height},
                               sizeOf(720, 540), RectDouble(1000, 500, 4000, 3000), 0.18);
}

TEST(GWImageEdit, AnImageTenPixelsHighCannotBeEditedButIsStillShown) {
    const auto edit = editOf(4000, 10);
    EXPECT_FALSE(edit->getCanEdit());
    const auto draw = edit->getImageDraw_px();
    ASSERT_TRUE(draw);
    // The drawing covers the whole image, since there is no covered rectangle to draw from.
    EXPECT_EQ(*draw->getDstRect(), Rect(0, 0, 4000, 10));
    EXPECT_TRUE(draw->getIsInscribed());
    ASSERT_TRUE(draw->getImageID());
    EXPECT_TRUE(draw->getImageID()->isEqual(editPhotoID()));
    // The rectangle passed at creation is not taken over when the image cannot be edited, so
    // callers get null here and a scale of 0.
    EXPECT_FALSE(edit->getEdittableRect_px());
    EXPECT_EQ(edit->getImageScale(), 0.0);

    // Resize and move must cope with the missing rectangle and must not create one.
    edit->resize(RectDouble(0, 0, 100, 2), CornerEdge::BottomRight, PointDouble(50, 1));
    edit->move(PointDouble(5, 5));
    EXPECT_FALSE(edit->getEdittableRect_px());
    // Eleven pixels either way are enough.
    EXPECT_TRUE(editOf(11, 11)->getCanEdit());
}

TEST(GWImageEdit, CoveredRectangleGivesTheScaleAndTheCentreFromCreationOn) {
    const auto edit = editOf(6000, 4000);
    ASSERT_TRUE(edit->getCanEdit());
    ASSERT_TRUE(edit->getEdittableRect_px());
    EXPECT_EQ(*edit->getEdittableRect_px(), RectDouble(1000, 500, 4000, 3000));
    EXPECT_DOUBLE_EQ(edit->getImageScale(), 0.18);
    // Left plus half the width: 1000 + 4000 / 2 = 3000. Downwards it is 500 + 3000 / 2 = 2000.
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getX(), 3000);
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getY(), 2000);
    EXPECT_DOUBLE_EQ(edit->getBaseSize_px().getWidth(), 720);

    // The window's Clear announces the new rectangle and moves scale and centre.
    EditCounter counter;
    edit->addObserver(&counter);
    // The rectangle is taken as given, even though its bottom at 4500 lies below the 4000 pixel
    // high image. The scale becomes 720 / 6000 = 0.12 and the centre 6000 / 2 by 4500 / 2.
    edit->updateEdittableRect_px(RectDouble(0, 0, 6000, 4500));
    EXPECT_EQ(counter.changes, 1);
    EXPECT_DOUBLE_EQ(edit->getImageScale(), 0.12);
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getX(), 3000);
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getY(), 2250);
    // The counter is declared after the edit and so is destroyed before it; it has to be taken off
    // the list while it still exists.
    edit->removeObserver(&counter);
}

TEST(GWImageEdit, ResizingStopsAtATenthOfTheCoveringSizeAndKeepsTheAspect) {
    const auto edit = editOf(6000, 4000);
    // 400 x 300 is a tenth of the 4000 x 3000 rectangle given at creation.
    EXPECT_DOUBLE_EQ(edit->getMinimumSize().getWidth(), 400);
    EXPECT_DOUBLE_EQ(edit->getMinimumSize().getHeight(), 300);

    // Dragging the bottom-right corner almost onto the top-left one.
    edit->resize(RectDouble(1000, 500, 4000, 3000), CornerEdge::BottomRight,
                 PointDouble(1010, 505));
    const auto small = edit->getEdittableRect_px();
    ASSERT_TRUE(small);
    // The corner opposite the dragged one stays put. The pointer alone would give a rectangle of
    // 10 x 5, so the minimum size applies instead, and the scale rises to 720 / 400 = 1.8.
    EXPECT_DOUBLE_EQ(small->getLeft(), 1000);
    EXPECT_DOUBLE_EQ(small->getTop(), 500);
    EXPECT_DOUBLE_EQ(small->getWidth(), 400);
    EXPECT_DOUBLE_EQ(small->getHeight(), 300);
    EXPECT_DOUBLE_EQ(edit->getImageScale(), 1.8);

    // Dragging far beyond the image keeps the rectangle inside it at 4 : 3.
    edit->resize(RectDouble(1000, 500, 4000, 3000), CornerEdge::BottomRight,
                 PointDouble(20000, 20000));
    const auto large = edit->getEdittableRect_px();
    ASSERT_TRUE(large);
    // With the top-left corner at (1000, 500) the height runs out first: 3500 pixels remain, which
    // at 4 : 3 allow a width of about 4667, still short of the right edge.
    EXPECT_LE(large->getRight(), 6000.0);
    EXPECT_LE(large->getBottom(), 4000.0);
    EXPECT_DOUBLE_EQ(large->getWidth() / large->getHeight(), 720.0 / 540.0);
}

TEST(GWImageEdit, MovingStaysOnTheImageAndSelectOrMoveAndResizeChangeNothing) {
    const auto edit = editOf(6000, 4000);
    // Driven as the mouse handlers do, through the editor interface.
    ISelectedAreaEditor& editor = *edit;
    // The point is not an offset: adding -200 to the top of 500 would give 300, while the result
    // is 0. The left side stops at 6000 - 4000 = 2000, so the size is kept and only the position
    // is limited.
    editor.move(PointDouble(5000, -200));
    const auto moved = edit->getEdittableRect_px();
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, RectDouble(2000, 0, 4000, 3000));
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getX(), 4000);
    EXPECT_DOUBLE_EQ(edit->getFrameSetCenter_px().getY(), 1500);

    EditCounter counter;
    edit->addObserver(&counter);
    editor.select(RectDouble(0, 0, 10, 10), CornerEdge::TopLeft, true);
    editor.moveAndResize(RectDouble(0, 0, 10, 10), PointDouble(0, 0), PointDouble(5, 5),
                         PointDouble(1, 1));
    EXPECT_EQ(counter.changes, 0);
    // Compares pointers, so even replacing the rectangle by an equal one would fail.
    EXPECT_EQ(edit->getEdittableRect_px(), moved);
    edit->removeObserver(&counter);
}

} // namespace
} // namespace qmk::model
