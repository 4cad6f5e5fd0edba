/*
 * Checks which property changes a render announces when its draw lists are refilled or cleared,
 * and what it carries over while image creation is suspended. The announcement tests attach a
 * logging observer and compare the ids it receives; a stub creator with fixed lists lets a test
 * refill the render with identical objects. The pixel test runs the real creator over a layout of
 * two pages instead.
 */
#include "PrintJobImages.h"
#include "PrintJobLayout.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/RectDraw.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/TextDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qmk::model {
namespace {

using testing::PrintJobImages;
using testing::PrintJobLayout;

// Yields the lists it holds, always the same objects.
struct FixedDrawContents : IDrawContentsCreator {
    ImageDrawList images;
    TextDrawList texts;
    RectDrawList rects;
    LineDrawList lines;
    // The list received by the latest call; mutable because the method that stores it is const.
    mutable ImageDrawList lastPrevious;

    bool setCurrentPage(unsigned long) override { return true; }
    ImageDrawList createImageDrawContents(const ImageDrawList& previous) const override {
        lastPrevious = previous;
        return images;
    }
    RectDrawList createRectDrawContents() const override { return rects; }
    LineDrawList createLineDrawContents() const override { return lines; }
    TextDrawList createTextDrawContents() const override { return texts; }
};

class RenderLog : public Observer {
public:
    // Ids in order of arrival with repeats kept, so comparing the whole vector also catches an
    // extra or repeated announcement.
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    long count(PropertyId id) const { return std::count(ids.begin(), ids.end(), id); }
};

TEST(Render, RefillingWithTheSameDrawsAnnouncesOnlyAnEmptyImageList) {
    FixedDrawContents contents;
    contents.texts = {TextDraw::create()};
    contents.rects = {RectDraw::create(Rect(0, 0, 1, 1), 1, RgbaColor(), 5)};
    auto render = Render::create();
    render->createDrawContents(contents);
    RenderLog log;
    // Attached after the first fill, so the log holds only what the refill announces.
    render->addObserver(&log);
    render->createDrawContents(contents);
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::Render_ImageDrawContents}));

    // Going from no image to one is a change of its own, so the log is cleared after that fill and
    // only the next, identical one is judged.
    contents.images = {ImageDraw::create()};
    render->createDrawContents(contents);
    log.ids.clear();
    render->createDrawContents(contents);
    EXPECT_TRUE(log.ids.empty());
    // New objects of equal content count as a change.
    contents.texts = {TextDraw::create()};
    render->createDrawContents(contents);
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::Render_TextDrawContents}));
    // The log is declared after the render and so destroyed before it; it has to be detached while
    // it still exists.
    render->removeObserver(&log);
}

// The render was never filled, so the image list is announced although it was empty already.
TEST(Render, RemovingAllStillAnnouncesTheImageList) {
    auto render = Render::create();
    RenderLog log;
    render->addObserver(&log);
    render->removeAllDrawContents();
    EXPECT_EQ(log.ids, (std::vector<PropertyId>{pid::Render_ImageDrawContents}));
    render->removeObserver(&log);
}

TEST(Render, WhileCreationIsSuspendedNewDrawsShowTheOldPixels) {
    PrintJobImages images;
    images.add(1, 4000, 3000);
    images.add(2, 3000, 3000);
    PrintJobLayout layout;
    layout.pages = {{PrintJobImages::slot(Rect(0, 0, 8000, 6000), 1)},
                    {PrintJobImages::slot(Rect(0, 0, 8000, 6000), 2)}};
    layout.textPages = {{}, {}};
    DrawContentsCreator creator(layout, nullptr, images, false, false);
    auto render = Render::create();
    render->createDrawContents(creator);
    ImageDataSpec spec;
    spec.width = 4000;
    spec.height = 3000;
    const auto pixels =
        std::make_shared<ImageData>(spec, "/nonexistent.jpg", ImageSize{400, 300}, ImageRect{});
    // Gives the first page's draw pixels that can be recognised later by their pointer.
    render->getImageDrawContents()[0]->setImageData(pixels);

    ASSERT_TRUE(creator.setCurrentPage(1));
    // Must come before the refill, because the old draws are handed to the creator during that
    // call.
    render->setIsSuspendCreateImage(true);
    render->createDrawContents(creator);
    EXPECT_EQ(render->getImageDrawContents()[0]->getImageData(), pixels);
    // The id of the second page's image shows that the draw is new and only its pixels are old.
    EXPECT_EQ(render->getImageDrawContents()[0]->getImageID()->getId(), 2);
}

TEST(Render, OnlyASuspendedRenderHandsItsDrawsToTheCreator) {
    FixedDrawContents contents;
    contents.images = {ImageDraw::create()};
    auto render = Render::create();
    render->createDrawContents(contents);
    render->createDrawContents(contents);
    // The render already held a draw at the second fill, so the empty list comes from not being
    // suspended and not from having nothing to hand over.
    EXPECT_TRUE(contents.lastPrevious.empty());
    render->setIsSuspendCreateImage(true);
    render->createDrawContents(contents);
    EXPECT_EQ(contents.lastPrevious, contents.images);
}

} // namespace
} // namespace qmk::model
