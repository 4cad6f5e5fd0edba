/*
 * Checks the image, text, rectangle and line draws that DrawContentsCreator makes from a small
 * two-page layout. Each test builds its own CreatorFixture, changes the layout where needed and
 * asks for draws through preview() or print(). Both build a new creator on the same layout, so
 * what a creator leaves in the slots can be seen by the next one. Pixels get into a draw only
 * through setImageData() in the tests, since the preview creator used here delivers none.
 */
#include "PrintJobImages.h"
#include "PrintJobLayout.h"

#include "qmk/common/FunctionalTask.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/TextDraw.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using testing::PrintJobImages;
using testing::PrintJobLayout;

// Hands out a task per request and cancels nothing.
struct QuietPreviewCreator : IPreviewImageCreator {
    // Gives back no task and never runs the callback.
    std::shared_ptr<common::ITask> createPreviewAsync(ImageCacheSystemID, const ImageID&, int,
                                                      uint32_t, uint32_t, PreviewCallback, void*,
                                                      std::shared_ptr<GWImageDataParam>) override {
        return nullptr;
    }
    void cancel(const ImageID&, common::ITask*) override {}
    bool getIsZoomScale(const ImageID&, int, RenderingMode) override { return false; }
};

// The spec is ten times the size of the pixels: pixelsOf(400, 300) stands for an image of 4000 x
// 3000, the size of image 1.
std::shared_ptr<ImageData> pixelsOf(uint32_t w, uint32_t h) {
    ImageDataSpec spec;
    spec.width = w * 10;
    spec.height = h * 10;
    return std::make_shared<ImageData>(spec, "/nonexistent.jpg", ImageSize{w, h}, ImageRect{});
}

struct CreatorFixture {
    PrintJobImages images;
    PrintJobLayout layout;
    std::shared_ptr<QuietPreviewCreator> previews = std::make_shared<QuietPreviewCreator>();

    CreatorFixture() {
        // Image 1 has a trim rectangle, which the first test expects back as the original source
        // rectangle; image 2 is added without one.
        images.add(1, 4000, 3000, 254, Rect(100, 200, 2000, 1000));
        images.add(2, 3000, 3000);
        // The first page holds image 1, a slot without image and image 2, the second page image 2
        // alone. The tests rely on these positions.
        layout.pages = {{PrintJobImages::slot(Rect(1000, 1000, 8000, 6000), 1),
                         PrintJobImages::slot(Rect(10000, 1000, 8000, 6000), 0),
                         PrintJobImages::slot(Rect(1000, 8000, 8000, 6000), 2)},
                        {PrintJobImages::slot(Rect(0, 0, 5000, 5000), 2)}};
        // Two text slots on the first page, the second of them turned by a quarter, and none on
        // the second page.
        layout.textPages = {{TextSlotInfo::create(Rect(0, 28000, 21000, 1000), 0, 1),
                             TextSlotInfo::create(Rect(0, 0, 1000, 20000), 1, 2)},
                            {}};
    }
    DrawContentsCreator preview() {
        return DrawContentsCreator(layout, previews, images, false, false);
    }
    DrawContentsCreator print() {
        return DrawContentsCreator(layout, previews, images, true, true);
    }
};

TEST(DrawContentsCreator, EverySlotGivesAnImageDrawAndOnlyImagesGetTheirTrimAndCreator) {
    CreatorFixture f;
    const auto draws = f.preview().createImageDrawContents({});
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(*draws[0]->getOriginalSrcRect(), Rect(100, 200, 2000, 1000));
    EXPECT_EQ(draws[0]->imageDataCreator(), f.previews);
    EXPECT_EQ(*draws[0]->getDstRect(), Rect(1000, 1000, 8000, 6000));
    EXPECT_EQ(draws[0]->getAlpha(), 255);
    EXPECT_EQ(draws[0]->getSrcRect(), nullptr);
    // The slot without image.
    EXPECT_EQ(draws[1]->getImageID(), nullptr);
    // Without an image there is nothing to load, so the draw has no creator and an empty trim.
    EXPECT_EQ(draws[1]->imageDataCreator(), nullptr);
    EXPECT_EQ(*draws[1]->getOriginalSrcRect(), Rect());
    EXPECT_EQ(draws[1]->getSrcRect(), nullptr);
    // The z indices follow the slot positions from 10 on, and the empty slot keeps its place: the
    // third slot has 12, not 11.
    EXPECT_EQ(draws[0]->getZIndex(), 10);
    EXPECT_EQ(draws[2]->getZIndex(), 12);
    // A preview draw is also remembered in its slot; the next test depends on that.
    EXPECT_EQ(f.layout.pages[0][1]->getImageDraw(), draws[1]);
}

// The list of previous draws is empty in both calls, so whatever is reused must come from the
// draws remembered in the slots.
TEST(DrawContentsCreator, PreviewReusesThePixelsOfTheSlotsLastDrawOfTheSameImage) {
    CreatorFixture f;
    auto creator = f.preview();
    const auto first = creator.createImageDrawContents({});
    first[0]->setImageData(pixelsOf(400, 300));
    first[0]->setSrcRect(Rect::create(10, 20, 200, 100));
    first[2]->setImageData(pixelsOf(300, 300));
    // Slot 2 now shows another image: nothing to reuse there.
    f.layout.pages[0][2]->setImageIDSet(std::make_shared<ImageIDSet>(ImageID(1, 0), 0));
    const auto second = creator.createImageDrawContents({});
    // Compares pointers: the very same pixels and source rectangle are handed on, not equal
    // copies.
    EXPECT_EQ(second[0]->getImageData(), first[0]->getImageData());
    EXPECT_EQ(second[0]->getSrcRect(), first[0]->getSrcRect());
    EXPECT_EQ(second[2]->getImageData(), nullptr);
    EXPECT_EQ(second[2]->getSrcRect(), nullptr);
}

// Draws passed in are matched by position and not by image: the second page's first slot shows
// image 2, yet takes over the pixels of the first draw shown, which belongs to image 1.
TEST(DrawContentsCreator, PreviousDrawsHandOnTheirPixelsPositionByPosition) {
    CreatorFixture f;
    auto creator = f.preview();
    const auto shown = creator.createImageDrawContents({});
    for (const auto& draw : shown) {
        draw->setImageData(pixelsOf(100, 100));
        draw->setSrcRect(Rect::create(0, 0, 100, 100));
    }
    ASSERT_TRUE(creator.setCurrentPage(1));
    const auto next = creator.createImageDrawContents(shown);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->getImageData(), shown[0]->getImageData());
    EXPECT_EQ(next[0]->getSrcRect(), shown[0]->getSrcRect());
}

// The preview comes first so that the slots hold remembered draws; the print creator works on the
// same slots and must neither use nor replace them.
TEST(DrawContentsCreator, PrintDrawsOnlyPrintedSlotsAndLeavesTheRememberedDrawsAlone) {
    CreatorFixture f;
    const auto preview = f.preview().createImageDrawContents({});
    preview[0]->setImageData(pixelsOf(400, 300));
    f.layout.pages[0][2]->setIsPrintTarget(false);
    const auto printed = f.print().createImageDrawContents({});
    // The empty slot has no item, slot 2 is not printed.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]->getImageID()->getId(), 1);
    // Print draws never take preview pixels.
    EXPECT_EQ(printed[0]->getImageData(), nullptr);
    // The slots still point to the preview draws, including those of the two slots that were not
    // printed.
    for (size_t k = 0; k < preview.size(); ++k) {
        EXPECT_EQ(f.layout.pages[0][k]->getImageDraw(), preview[k]) << k;
    }
    const auto texts = f.print().createTextDrawContents();
    // Two text slots; photo information only for printed slots with a photo slot.
    EXPECT_EQ(texts.size(), 2u);
}

// The layout has pages 0 and 1. A refused page leaves the current one unchanged, and the creator
// can still move to a valid page afterwards.
TEST(DrawContentsCreator, PagesBeyondTheLastAreRefused) {
    CreatorFixture f;
    auto creator = f.preview();
    EXPECT_FALSE(creator.setCurrentPage(2));
    EXPECT_EQ(creator.currentPage(), 0u);
    EXPECT_TRUE(creator.setCurrentPage(1));
    EXPECT_EQ(creator.createImageDrawContents({}).size(), 1u);
}

TEST(DrawContentsCreator, BlackBlankAreaGivesABackgroundAndWhiteMarks) {
    // rects is the number of background rectangles, expected the first one's area, and markColor
    // the red value of the mark lines.
    struct Case {
        bool black;
        Rect printable;
        size_t rects;
        Rect expected;
        int markColor;
    };
    // The printable area becomes the background only if it reaches past the page on both axes. In
    // the third row it spans -300 to 21300 by -300 to 30000 and is used; in the fourth it exceeds
    // the page's width but ends exactly at its height, so the page of 21000 x 29700 is used, as
    // for the smaller area in the second row.
    const std::vector<Case> cases = {
        {false, Rect(300, 300, 20400, 29100), 0, Rect(), 0},
        {true, Rect(300, 300, 20400, 29100), 1, Rect(0, 0, 21000, 29700), 255},
        {true, Rect(-300, -300, 21600, 30300), 1, Rect(-300, -300, 21600, 30300), 255},
        {true, Rect(-300, 0, 21600, 29700), 1, Rect(0, 0, 21000, 29700), 255},
    };
    for (const Case& c : cases) {
        CreatorFixture f;
        f.layout.blackBlankArea = c.black;
        f.layout.printable = Rect::create(c.printable);
        f.layout.usingMarks = true;
        f.layout.marks = RegistrationMarks::create();
        // Index 1 selects the second entry of this list, the type 1.
        f.layout.marks->setCornerMarksTypes({0, 1, 2});
        f.layout.marks->setCurrentCornerMarksTypeIndex(1);
        f.layout.marks->setIsUsingCornerMarks(true);
        auto creator = f.preview();
        const auto rects = creator.createRectDrawContents();
        ASSERT_EQ(rects.size(), c.rects);
        if (c.rects) {
            EXPECT_EQ(*rects[0]->getDstRect(), c.expected);
            EXPECT_EQ(rects[0]->getZIndex(), 5);
            EXPECT_EQ(rects[0]->getFill()->getRed(), 0);
            EXPECT_EQ(rects[0]->getStrokeThickness(), 1u);
        }
        const auto lines = creator.createLineDrawContents();
        // Two slots with images, eight corner lines each.
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[0]->getZIndex(), 300);
        EXPECT_EQ(lines[0]->getStroke()->getRed(), c.markColor);
        EXPECT_EQ(lines[0]->getStrokeThickness(), 10u);
    }
    // Centre marks are switched on in the marks themselves, but this layout's usingMarks is not
    // set, and that alone keeps the lines away.
    CreatorFixture off;
    off.layout.marks = RegistrationMarks::create();
    off.layout.marks->setIsUsingCenterMarks(true);
    EXPECT_TRUE(off.preview().createLineDrawContents().empty());
}

TEST(DrawContentsCreator, TextSlotsAndPhotoInformationTakeTheirOwnZIndices) {
    CreatorFixture f;
    // Photo information for the first slot; the empty slot's is left out.
    f.layout.pages[0][0] =
        PrintJobImages::slot(Rect(1000, 1000, 8000, 6000), 1, false, 0,
                             TextSlotInfo::create(Rect(1000, 7000, 8000, 500), 0, 0));
    // Has photo information but no image. Its text must not appear, which leaves two text slots
    // and one photo text, three in all.
    f.layout.pages[0][1] =
        PrintJobImages::slot(Rect(10000, 1000, 8000, 6000), 0, false, 0,
                             TextSlotInfo::create(Rect(1000, 7000, 8000, 500), 0, 0));
    const auto texts = f.preview().createTextDrawContents();
    ASSERT_EQ(texts.size(), 3u);
    // Text slots count up from 3001 and come first in the list.
    EXPECT_EQ(texts[0]->getZIndex(), 3001);
    EXPECT_EQ(texts[1]->getZIndex(), 3002);
    EXPECT_EQ(texts[1]->getRotate(), 1);
    EXPECT_EQ(texts[0]->getMaxLineCount(), 2u);
    // The slot's own rectangle object, not a copy.
    EXPECT_EQ(texts[0]->getDstRect(), f.layout.textPages[0][0]->getRect_100mm());
    EXPECT_EQ(texts[2]->getTextData(), "photo 1");
    // Photo information takes 10, the z index of the image draw in the first slot, and not one
    // from the text slots' range.
    EXPECT_EQ(texts[2]->getZIndex(), 10);
    EXPECT_EQ(texts[2]->getMaxLineCount(), 3u);
    EXPECT_EQ(texts[2]->getFontName(), "Serif");
    EXPECT_TRUE(texts[2]->getIsBold());
    EXPECT_TRUE(texts[2]->getIsFontFamily());
    EXPECT_EQ(texts[2]->getAlignment(), TextAlignment::Center);
    EXPECT_EQ(texts[2]->getColor()->getRed(), 255);
}

TEST(DrawContentsCreator, ATextSlotTurnedAQuarterSizesItsFontByItsHeight) {
    CreatorFixture f;
    // Asks the layout's font directly for the size at a given extent, with -1 if it has none, so
    // the test holds no fixed font sizes.
    const auto sizeFor = [&f](int extent) {
        const auto size = f.layout.texts.font->getSize(Size(extent, 0), 0);
        return size ? size->getFontSize() : -1.0;
    };
    // Makes sure that the font size depends on the extent at all; if it did not, the comparisons
    // below would pass whichever side was used.
    ASSERT_NE(sizeFor(1000), sizeFor(20000));
    const auto texts = f.preview().createTextDrawContents();
    ASSERT_GE(texts.size(), 2u);
    // The footer runs along the 21000 wide slot, the turned slot along its 20000 height.
    EXPECT_DOUBLE_EQ(texts[0]->getFontSize(), sizeFor(21000));
    // The turned slot is 1000 wide and 20000 high; using its width would give sizeFor(1000), which
    // the check above has shown to differ.
    EXPECT_DOUBLE_EQ(texts[1]->getFontSize(), sizeFor(20000));
}

} // namespace
} // namespace qmk::model
