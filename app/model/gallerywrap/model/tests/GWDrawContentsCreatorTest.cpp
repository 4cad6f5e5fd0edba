// The draw items of a gallery-wrap page: which image parts each side effect
// draws and where, the colour rectangle, fold and registration marks, the
// whole preview, and the reuse of the last draws' pixels.
#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"

#include "qmk/gallerywrap/GridPos.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printjob/RegistrationMarksDrawContentsCreator.h"

#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "qmk/image/ImageData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

// Replaces the angle calculation with a flag. The base gets null for both arguments, and the
// override answers without using them.
class DrawRotateCalculator : public Rotate90AngleCalculator {
public:
    DrawRotateCalculator()
        : Rotate90AngleCalculator(nullptr, nullptr) {}
    bool isActualRotate90Angle() const override { return rotated; }
    bool rotated = false;
};

// One id for the whole run, so the photo put into the frame set and the draws made from it can be
// compared.
const ImageID& drawPhotoID() {
    static const auto id = ImageID::create(3);
    return *id;
}

// Each call makes a new object, so comparing pointers tells whose pixels a draw carries, although
// the sizes are equal.
std::shared_ptr<ImageData> drawPixels() {
    ImageDataSpec spec;
    spec.width = 60;
    spec.height = 40;
    return std::make_shared<ImageData>(spec, "/nonexistent.jpg", ImageSize{60, 40}, ImageRect{});
}

// One frame 20000 x 25000 with sides 3000 + 1000 (outer 28000 x 33000) on a
// printable area of 30000 x 40000, the front face at (5000, 7500); a photo
// of 6000 x 4000 under it.
struct DrawCase {
    testing::FakeFrameSetting setting;
    testing::FakeFrameSet frames;
    fakes::FakePrintSetting print;
    std::shared_ptr<LayoutSetting> layout = LayoutSetting::create();
    DrawRotateCalculator calculator;

    // Both rectangles lie centred on the printable area. The face starts at (30000 - 20000) / 2 =
    // 5000 and (40000 - 25000) / 2 = 7500, the outer frame at (30000 - 28000) / 2 = 1000 and
    // (40000 - 33000) / 2 = 3500. Most expected values below come from these four numbers.
    DrawCase() {
        print.printable = Rect(0, 0, 30000, 40000);
        frames.frames.push_back(GWFrameInfo::create(
            1, *GridPos::create(0, 0), Rect(4000, 4000, 20000, 25000), Size(28000, 33000)));
        frames.outer = Size(28000, 33000);
        frames.imageArea = Rect(0, 0, 28000, 33000);
        frames.image = std::make_shared<GWImageInfo>();
        frames.image->initialize(drawPhotoID(), "photo", 0, ImageSize{6000, 4000});
        // The point (3000, 2000) is the middle of the 6000 x 4000 photo.
        frames.image->changeFrameSetPosition(0.12, Point(3000, 2000));
    }
    // The side lengths in the setting and the outer size in the frame must change together; the
    // outer size then equals the face. The size of the frame set itself stays 28000 x 33000.
    void withoutSides() {
        setting.thickness = 0;
        setting.folding = 0;
        frames.frames[0]->setOuterSize_100mm(Size::create(20000, 25000));
    }
    // Makes a new creator over the case's present state. The frame set goes in twice, as reader
    // and as store for the draws. The parameter print hides the member of that name, hence
    // this->print.
    GWDrawContentsCreator creator(bool print = false, bool whole = false) {
        return GWDrawContentsCreator(setting, frames, frames, this->print, layout, nullptr,
                                     calculator, print, false, whole);
    }
};

TEST(GWDrawContents, EachSideEffectDrawsItsImagePartsOnTheFrame) {
    using E = GWFrameSideEffectType;
    struct Row {
        E effect;
        bool sides;
        bool outerWider;
        std::vector<int> zs;
    };
    // The last column holds the expected z-indexes in draw order: 11 is the main part on the face,
    // 10 the back part over the outer frame. Image and MirrorImage with sides need just the back
    // part, the blurred effects both, and the plain colours just the face.
    const Row rows[] = {
        {E::Image, false, true, {11}},        {E::MirrorImage, false, true, {11}},
        {E::Image, true, true, {10}},         {E::MirrorImage, true, true, {10}},
        {E::BlurImage, true, true, {11, 10}}, {E::BlurMirrorImage, true, true, {11, 10}},
        {E::BlurImage, true, false, {11}},    {E::White, true, true, {11}},
        {E::Black, true, true, {11}},         {E::Black, false, true, {11}},
    };
    for (const auto& row : rows) {
        DrawCase c;
        c.setting.effect = row.effect;
        if (!row.sides) {
            c.withoutSides();
        } else if (!row.outerWider) {
            // Still taller than the face, 33000 against 25000, but no wider. The blurred effect is
            // expected to drop its back part here, so extra height alone doesn't bring it.
            c.frames.frames[0]->setOuterSize_100mm(Size::create(20000, 33000));
        }
        const auto draws = c.creator().createImageDrawContents({});
        const auto label = "effect " + std::to_string(int(row.effect)) +
                           (row.sides ? " with sides" : "") + (row.outerWider ? "" : " narrow");
        // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
        ASSERT_EQ(draws.size(), row.zs.size()) << label;
        for (size_t i = 0; i < draws.size(); ++i) {
            const auto& draw = *draws[i];
            EXPECT_EQ(draw.getZIndex(), row.zs[i]) << label;
            ASSERT_TRUE(draw.gwImageDataParam()) << label;
            EXPECT_EQ(draw.gwImageDataParam()->frameSideEffectType(), row.effect) << label;
            EXPECT_TRUE(draw.getImageID()->isEqual(drawPhotoID()));
            if (draw.getZIndex() == 11) {
                EXPECT_EQ(draw.gwImageDataParam()->imageType(), GWImageType::Main) << label;
                EXPECT_EQ(*draw.getDstRect(), Rect(5000, 7500, 20000, 25000)) << label;
            } else {
                // The face grown by half of outer width minus frame width.
                EXPECT_EQ(draw.gwImageDataParam()->imageType(), GWImageType::Back) << label;
                // With numbers: (28000 - 20000) / 2 = 4000, so the face (5000, 7500) moves to
                // (1000, 3500) and both sizes grow by 8000.
                EXPECT_EQ(*draw.getDstRect(), Rect(1000, 3500, 28000, 33000)) << label;
            }
        }
        // The list handed to the frame set holds the same draws that were returned; the reuse of
        // pixels builds on this.
        EXPECT_EQ(c.frames.kept, draws) << label;
        const auto rects = c.creator().createRectDrawContents();
        // A plain colour gives a rectangle only where there are sides to colour, so Black without
        // sides expects none.
        const bool plain = row.effect == E::White || row.effect == E::Black;
        EXPECT_EQ(rects.size(), plain && row.sides ? 1u : 0u) << label;
    }
}

TEST(GWDrawContents, PlainSidesLieOnAColouredRectangleUnderTheWholeOuterFrame) {
    DrawCase c;
    c.setting.effect = GWFrameSideEffectType::Black;
    const auto rects = c.creator().createRectDrawContents();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(*rects[0]->getDstRect(), Rect(1000, 3500, 28000, 33000));
    // Below 10 and 11, the z-indexes of the image parts, so the photo on the face covers the
    // middle of the rectangle.
    EXPECT_EQ(rects[0]->getZIndex(), 7);
    EXPECT_EQ(rects[0]->getStrokeThickness(), 1u);
    for (const auto& color : {rects[0]->getStroke(), rects[0]->getFill()}) {
        ASSERT_TRUE(color);
        EXPECT_EQ(color->getAlpha(), 255);
        EXPECT_EQ(color->getRed(), 0);
        EXPECT_EQ(color->getBlue(), 0);
    }
    c.setting.effect = GWFrameSideEffectType::White;
    const auto white = c.creator().createRectDrawContents();
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0]->getFill()->getGreen(), 255);
    EXPECT_EQ(white[0]->getFill()->getAlpha(), 255);
}

TEST(GWDrawContents, FoldLineGivesSixteenMarksAndRegistrationMarksFollowThem) {
    DrawCase c;
    c.setting.foldLine = true;
    const auto lines = c.creator().createLineDrawContents();
    ASSERT_EQ(lines.size(), 16u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The sixteen marks take 300 to 315, so whatever follows them starts at 316.
        EXPECT_EQ(lines[i]->getZIndex(), 300 + int(i));
        EXPECT_EQ(lines[i]->getStrokeThickness(), 40u);
        EXPECT_EQ(lines[i]->getStroke()->getAlpha(), 255);
    }
    // Fold area: outer grown by 1500 = (-500, 2000, 31000, 36000); the first
    // mark runs down from its top at main.left - thickness.
    EXPECT_EQ(*lines[0]->getStartPoint_100mm(), Point(2000, 2000));
    // The mark is 1000 long, the fold line length of the setting. Its x is the face's left edge
    // less the thickness, 5000 - 3000 = 2000; the folding amount doesn't count here.
    EXPECT_EQ(*lines[0]->getEndPoint_100mm(), Point(2000, 3000));
    // The partner at the bottom edge, 2000 + 36000 = 38000, runs up into the area by the same
    // 1000.
    EXPECT_EQ(*lines[1]->getStartPoint_100mm(), Point(2000, 38000));
    EXPECT_EQ(*lines[1]->getEndPoint_100mm(), Point(2000, 37000));
    // The sideways marks start at index 8, at the area's left edge and at the face's top less the
    // thickness, 7500 - 3000 = 4500.
    EXPECT_EQ(*lines[8]->getStartPoint_100mm(), Point(-500, 4500));
    // The right edge is -500 + 31000 = 30500, and the mark ends 1000 inside it.
    EXPECT_EQ(*lines[9]->getEndPoint_100mm(), Point(29500, 4500));

    auto marks = RegistrationMarks::create();
    marks->setCornerMarksTypes({0, 1, 2});
    marks->setCurrentCornerMarksTypeIndex(1);
    // The marks have a switch of their own besides usingMarks in the setting; the case turns on
    // both.
    marks->setIsUsingCornerMarks(true);
    c.setting.marks = marks;
    c.setting.usingMarks = true;
    const auto withMarks = c.creator().createLineDrawContents();
    // The expected marks come from the shared marks creator itself, so the test pins down what it
    // is given: the fold area as rectangle and 316 as first z-index.
    const auto expectedAfterFold =
        RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
            Rect(-500, 2000, 31000, 36000), marks, 316, RgbaColor::create(0, 0, 0, 255), 10);
    // An empty list would let the size check pass with fold marks alone and leave no element 16 to
    // read.
    ASSERT_FALSE(expectedAfterFold.empty());
    ASSERT_EQ(withMarks.size(), 16u + expectedAfterFold.size());
    EXPECT_EQ(withMarks[16]->getZIndex(), 316);
    EXPECT_EQ(*withMarks[16]->getStartPoint_100mm(), *expectedAfterFold[0]->getStartPoint_100mm());

    // Without the fold line the marks lie around the outer rectangle from 300.
    c.setting.foldLine = false;
    const auto marksOnly = c.creator().createLineDrawContents();
    const auto expected = RegistrationMarksDrawContentsCreator::getRegistrationMarksDrawContents(
        Rect(1000, 3500, 28000, 33000), marks, 300, RgbaColor::create(0, 0, 0, 255), 10);
    ASSERT_EQ(marksOnly.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(marksOnly[i]->getZIndex(), 300 + int(i));
        EXPECT_EQ(*marksOnly[i]->getStartPoint_100mm(), *expected[i]->getStartPoint_100mm());
        EXPECT_EQ(*marksOnly[i]->getEndPoint_100mm(), *expected[i]->getEndPoint_100mm());
    }
    // Without image only the fold marks remain.
    c.setting.foldLine = true;
    c.frames.image = nullptr;
    // The registration marks are still switched on, yet they depend on the image; the fold marks
    // need only the frame.
    EXPECT_EQ(c.creator().createLineDrawContents().size(), 16u);
}

TEST(GWDrawContents, WholePreviewShowsTheFrameSetAndOnlyAPrintDrawsItsLines) {
    DrawCase c;
    c.setting.foldLine = true;
    c.setting.effect = GWFrameSideEffectType::White;
    const auto preview = c.creator(false, true);
    // The fold line and a plain colour with sides are both set, so a page preview would have lines
    // and a rectangle. The whole preview leaves out both.
    EXPECT_TRUE(preview.createLineDrawContents().empty());
    EXPECT_TRUE(preview.createRectDrawContents().empty());
    const auto draws = preview.createImageDrawContents({});
    ASSERT_EQ(draws.size(), 1u);
    // Starts at the origin instead of being centred on the paper. No separate faces are set, so
    // the fake gives the outer size for them.
    EXPECT_EQ(*draws[0]->getDstRect(), Rect(0, 0, 28000, 33000));
    EXPECT_EQ(draws[0]->getZIndex(), 10);
    EXPECT_EQ(draws[0]->gwImageDataParam()->imageType(), GWImageType::Whole);
    // Same whole view, but as a print: the fold marks are back.
    EXPECT_EQ(c.creator(true, true).createLineDrawContents().size(), 16u);

    // Without an image the whole preview holds a placeholder without image.
    c.frames.image = nullptr;
    const auto empty = c.creator(false, true).createImageDrawContents({});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0]->getImageID());
    EXPECT_EQ(*empty[0]->getDstRect(), Rect(0, 0, 28000, 33000));
}

// The frame set's faces smaller than its outer size (the sides around
// them): the whole preview draws over the faces the part of the photo that
// the page preview puts on the front face, nothing of the sides.
TEST(GWDrawContents, TheWholePreviewCoversTheFacesWithThePhotosPartOnThem) {
    DrawCase c;
    // As large as the single front face, so the whole preview and the main part of the page show
    // the same area, one at (0, 0) and the other at (5000, 7500).
    c.frames.faces = Size(20000, 25000);
    c.setting.effect = GWFrameSideEffectType::BlurImage;
    const auto page = c.creator().createImageDrawContents({});
    ASSERT_EQ(page.size(), 2u);
    ASSERT_EQ(page[0]->gwImageDataParam()->imageType(), GWImageType::Main);
    const auto whole = c.creator(false, true).createImageDrawContents({});
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(*whole[0]->getDstRect(), Rect(0, 0, 20000, 25000));
    // Both source rectangles are pointers and must be there before the next line compares their
    // values.
    ASSERT_TRUE(whole[0]->getOriginalSrcRect() && page[0]->getOriginalSrcRect());
    EXPECT_EQ(*whole[0]->getOriginalSrcRect(), *page[0]->getOriginalSrcRect());
}

TEST(GWDrawContents, UnchangedPartsCarryTheLastPreviewPixelsAlsoAfterAPrint) {
    DrawCase c;
    c.setting.effect = GWFrameSideEffectType::BlurImage;
    const auto first = c.creator().createImageDrawContents({});
    ASSERT_EQ(first.size(), 2u);
    const auto mainPixels = drawPixels();
    const auto backPixels = drawPixels();
    // These draws are the very ones the frame set keeps, so the pixels set here are what the next
    // preview finds as its last draws.
    first[0]->setImageData(mainPixels);
    first[0]->setSrcRect(Rect::create(0, 0, 60, 40));
    first[1]->setImageData(backPixels);

    // A print in between keeps its draws to itself.
    const int stores = c.frames.stores;
    const auto printed = c.creator(true).createImageDrawContents({});
    ASSERT_EQ(printed.size(), 2u);
    // The print doesn't take over the preview's pixels either, though its parts are the same.
    EXPECT_FALSE(printed[0]->getImageData());
    EXPECT_EQ(c.frames.stores, stores);
    EXPECT_EQ(c.frames.kept, first);

    const auto second = c.creator().createImageDrawContents({});
    ASSERT_EQ(second.size(), 2u);
    // The draw is a new object; just its pixels and the source rectangle belonging to them are
    // carried over.
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(second[0]->getImageData(), mainPixels);
    ASSERT_TRUE(second[0]->getSrcRect());
    EXPECT_EQ(*second[0]->getSrcRect(), Rect(0, 0, 60, 40));
    EXPECT_EQ(second[1]->getImageData(), backPixels);

    // Another effect is another image: nothing is reused.
    c.setting.effect = GWFrameSideEffectType::BlurMirrorImage;
    // The sizes and places are the same as before, so the effect alone must keep the old pixels
    // out.
    const auto third = c.creator().createImageDrawContents({});
    ASSERT_EQ(third.size(), 2u);
    EXPECT_FALSE(third[0]->getImageData());
    EXPECT_FALSE(third[1]->getImageData());
}

TEST(GWDrawContents, ATurnedPageAndATurnedImageEachTurnThePartsOneQuarterBack) {
    DrawCase c;
    c.calculator.rotated = true;
    c.frames.image->setRotate(1);
    const auto page = c.creator().createImageDrawContents({});
    ASSERT_EQ(page.size(), 1u);
    // The image's own quarter turn and the page's turn back cancel out: 1 - 1 = 0.
    EXPECT_EQ(page[0]->getRotate(), 0);
    // The face lies turned on the page.
    EXPECT_EQ(*page[0]->getDstRect(), Rect(-1500, 6000, 33000, 28000));
    c.setting.imageRotate90 = true;
    // The turned image takes off one more quarter: 1 - 1 - 1 = -1, which wraps round to 3.
    EXPECT_EQ(c.creator().createImageDrawContents({})[0]->getRotate(), 3);

    // The page preview's whole view never turns; the image keeps its own turn.
    const auto whole = c.creator(false, true).createImageDrawContents({});
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0]->getRotate(), 1);
    EXPECT_EQ(*whole[0]->getDstRect(), Rect(0, 0, 28000, 33000));
}

TEST(GWDrawContents, WithoutImageOrValidFrameNothingIsDrawnAndPagesStayInTheFrames) {
    DrawCase c;
    c.setting.foldLine = true;
    c.setting.effect = GWFrameSideEffectType::Black;
    // This one creator is kept while the image is taken away below, so the checks also show that
    // it reads the frame set at each call.
    auto creator = c.creator();
    EXPECT_EQ(creator.currentPage(), 0u);
    // There is one frame, so page 0 is the only valid one; a refused page leaves the current one
    // in place.
    EXPECT_FALSE(creator.setCurrentPage(1));
    EXPECT_EQ(creator.currentPage(), 0u);
    EXPECT_TRUE(creator.createTextDrawContents().empty());

    c.frames.image = nullptr;
    // Puts an old draw in the store first, so that the empty list afterwards proves the creator
    // stored its empty result over it.
    c.frames.kept = {ImageDraw::create()};
    EXPECT_TRUE(creator.createImageDrawContents({}).empty());
    EXPECT_TRUE(c.frames.kept.empty());
    EXPECT_TRUE(creator.createRectDrawContents().empty());

    // No current frame: no page to draw, whatever else is set.
    c.frames.frames.clear();
    const auto none = c.creator();
    EXPECT_TRUE(none.createImageDrawContents({}).empty());
    EXPECT_TRUE(none.createLineDrawContents().empty());
    EXPECT_TRUE(none.createRectDrawContents().empty());
    // The placeholder for a lacking image needs a valid frame too, so here even the whole preview
    // is empty.
    EXPECT_TRUE(c.creator(false, true).createImageDrawContents({}).empty());
}

} // namespace
} // namespace qmk::model
