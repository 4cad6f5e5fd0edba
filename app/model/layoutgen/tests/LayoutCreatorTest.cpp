/*
 * Runs the layout creators on fake print settings and checks the pages they produce. Each test
 * prepares an Environment, sets print flags before building the creator, and then reads pages,
 * slots and image numbers from layoutInfo. Images are numbered from 1, so a list of numbers shows
 * the filling order and 0 marks an empty slot. Other calls are compared with it: getPages for
 * fresh pages without images, and the prototype calls for the slot pattern behind them. Rectangles
 * are left, top, width and height in 1/100 mm.
 */
#include "FitRollEdge1in1LayoutCreator.h"
#include "IndexLayoutCreator.h"
#include "LayoutGenFakes.h"
#include "NestingLayoutCreator.h"
#include "NoEdgeLayoutCreator.h"
#include "PresetEdgeLayoutCreator.h"
#include "RegisterEdgeLayoutCreator.h"
#include "qmk/common/Margin100mm.h"
#include "qmk/common/Size100mm.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layoutgen/DefaultLayoutCreator.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using layoutgen_test::Box;
using layoutgen_test::box;
using layoutgen_test::Environment;

// Numbers start at 1 because imagesOf uses 0 for an empty slot. Sizes are recorded when a map is
// passed in, each as 4000 by 3000; otherwise the creator works without known sizes.
ImageIDSets makeImages(size_t count, ImageSizes* sizes = nullptr) {
    ImageIDSets sets;
    for (size_t i = 0; i < count; ++i) {
        const ImageID id(static_cast<int32_t>(i + 1), 0);
        sets.push_back(std::make_shared<ImageIDSet>(id, -1));
        if (sizes != nullptr) {
            sizes->emplace(id, ImageSize{4000, 3000});
        }
    }
    return sets;
}

// Image numbers of a page's slots, 0 for an empty slot.
std::vector<int32_t> imagesOf(const std::shared_ptr<LayoutPageInfo>& page) {
    std::vector<int32_t> ids;
    for (const auto& slot : page->getImageSlots()) {
        const auto set = slot->getImageIDSet();
        // An empty slot has no image set, so the pointer is tested before the number is read.
        ids.push_back(set ? set->getImageID().getId() : 0);
    }
    return ids;
}

// Counts the requests for a finished layout and returns null to them, which hands the work back to
// the creator. answerPrototype decides whether it claims to have supplied the prototype.
struct ProbeDelegate : ILayoutInfoCreatorDelegate {
    bool answerPrototype = false;
    int makeCalls = 0;
    bool
    layoutInfoCreatorGetPrototypeLayout(const LayoutInfoCreatorFrame&,
                                        std::shared_ptr<GeneratedLayoutPrototypeInfo>*) override {
        // The output pointer is left as it was, so answering true means "handled, with no
        // prototype".
        return answerPrototype;
    }
    std::shared_ptr<LayoutInfo> layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame&) override {
        ++makeCalls;
        return nullptr;
    }
    ILayoutInfoDelegate*
    layoutInfoCreatorGetLayoutInfoDelegate(const LayoutInfoCreatorFrame&) override {
        return nullptr;
    }
};

TEST(LayoutInfoCreatorFrame, CountsPagesWithinOneAndAHundredAndSizesUnknownImagesAsZero) {
    Environment env;
    DefaultLayoutCreator creator({}, {}, env.paperInfo(), &env.rotate90, &env.text);
    // No images still need one page; 9 images at 4 a page need 3, since two pages hold 8; 1000
    // single-image pages are held at 100.
    EXPECT_EQ(creator.getPageCount(0, 4), 1u);
    EXPECT_EQ(creator.getPageCount(9, 4), 3u);
    EXPECT_EQ(creator.getPageCount(1000, 1), 100u);
    const ImageSize unknown = creator.getImageSize(ImageID(77, 0));
    EXPECT_EQ(unknown.width, 0);
    EXPECT_EQ(unknown.height, 0);
    // This creator has no layout of its own to offer, so the result is null.
    EXPECT_EQ(creator.layoutInfo(), nullptr);

    // The printable area reaches 300 beyond each side of the 21000 by 29700 paper, which stands
    // for borderless printing and leaves no margin for the text.
    env.print->printable = Rect(-300, -300, 21600, 30300);
    DefaultLayoutCreator borderless({}, {}, env.paperInfo(), &env.rotate90, &env.text);
    EXPECT_EQ(box(borderless.calcTextInputInfoMargin()), (Box{0, 0, 0, 0}));
}

TEST(LayoutInfoCreatorFrame, DelegateAnswersFirstAndAnEmptyLayoutFallsBackToTheCreator) {
    Environment env;
    PresetEdgeLayoutCreator creator({}, makeImages(2), env.paperInfo(), env.rotate90, env.text,
                                    PresetLayoutFour, 1, env.print.get());
    ProbeDelegate delegate;
    creator.setDelegate(&delegate);
    delegate.answerPrototype = true;
    // The delegate claimed the prototype but set none. The creator accepts that answer and does
    // not fall back to its own pattern, so layoutInfo has nothing to build from.
    EXPECT_EQ(creator.getPrototypeLayout(), nullptr);
    EXPECT_EQ(creator.layoutInfo(), nullptr);
    delegate.answerPrototype = false;
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    // layoutInfo has been called twice, once without success, and the delegate was asked for a
    // finished layout two times.
    EXPECT_EQ(delegate.makeCalls, 2);
    EXPECT_EQ(layout->getLayoutPages().size(), 1u);
}

TEST(PresetEdgeLayoutCreator, FourAPageWithFiveImagesGivesTwoPagesInOrder) {
    Environment env;
    env.text.photoInfo = true;
    // Passing the map to both makeImages and the creator gives it the 4000 by 3000 size of each
    // image.
    ImageSizes sizes;
    PresetEdgeLayoutCreator creator(sizes, makeImages(5, &sizes), env.paperInfo(), env.rotate90,
                                    env.text, PresetLayoutFour, 1, env.print.get());
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    const auto pages = layout->getLayoutPages();
    // Five images at four a page round up to two pages, with image 5 in the first slot of the
    // second.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(imagesOf(pages[0]), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(imagesOf(pages[1]), (std::vector<int32_t>{5, 0, 0, 0}));
    // A new layout starts with its first page and that page's first slot selected.
    EXPECT_EQ(layout->getCurrentLayoutPageInfo(), pages[0]);
    EXPECT_EQ(layout->getCurrentImageSlotInfo(), pages[0]->getImageSlots()[0]);
    EXPECT_EQ(layout->getPaperOrient(), LayoutOrientationLandscape);
    // Three of these slots are empty, yet they carry the photo line and the inscribed flag like
    // the filled one.
    for (const auto& slot : pages[1]->getImageSlots()) {
        EXPECT_TRUE(slot->hasPhotoInfoSlot());
        EXPECT_TRUE(slot->getIsInscribed());
    }

    // The grid stays inside the printable area and clear of the photo line.
    const auto prototype = creator.getGeneratedPrototypeLayout();
    ASSERT_EQ(prototype->getSlotRects().size(), 4u);
    EXPECT_EQ(prototype->getTextInputCalcs().size(), 2u);
    const Rect first = *prototype->getSlotRects()[0];
    const Rect third = *prototype->getSlotRects()[2];
    // Rect 2 starts the second row. The distance from the bottom of the first row must leave at
    // least 480 for the photo line between them.
    EXPECT_GE(third.getTop() - first.getBottom(), 480);

    // Each call builds new page objects with equal geometry, so a caller may change one set
    // without affecting the other. It gives a single page even though the layout above has two.
    const auto a = creator.getPages();
    const auto b = creator.getPages();
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NE(a[0], b[0]);
    EXPECT_EQ(box(a[0]->getImageSlots()[1]->getRect_100mm()),
              box(b[0]->getImageSlots()[1]->getRect_100mm()));
}

TEST(PresetEdgeLayoutCreator, NoImagesGiveOnePageOfEmptySlots) {
    Environment env;
    PresetEdgeLayoutCreator creator({}, {}, env.paperInfo(), env.rotate90, env.text,
                                    PresetLayoutSix, 1, env.print.get());
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->getLayoutPages().size(), 1u);
    // Six zeros: the page keeps its full slot pattern although there is nothing to put in it.
    EXPECT_EQ(imagesOf(layout->getLayoutPages()[0]), (std::vector<int32_t>(6, 0)));
}

TEST(PresetEdgeLayoutCreator, TurnedPageFillsColumnsFromTheBottomUp) {
    Environment env;
    // The flag has to be set before the creator is built and asked, as it decides the order of the
    // slots.
    env.print->rotate90 = true;
    PresetEdgeLayoutCreator creator({}, makeImages(6), env.paperInfo(), env.rotate90, env.text,
                                    PresetLayoutSix, 1, env.print.get());
    const auto page = creator.layoutInfo()->getLayoutPages().at(0);
    const auto slots = page->getImageSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(imagesOf(page), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // Column by column from the left, each from the bottom up.
    for (size_t i = 1; i < slots.size(); ++i) {
        const Rect prev = *slots[i - 1]->getRect_100mm();
        const Rect cur = *slots[i]->getRect_100mm();
        // Each slot is either straight above the one before it, with an equal left edge and a
        // smaller top, or in a column further right.
        EXPECT_TRUE((cur.getLeft() == prev.getLeft() && cur.getTop() < prev.getTop()) ||
                    cur.getLeft() > prev.getLeft())
            << "slot " << i;
    }
    // The loop would also accept a single tall column, so this makes sure that there are at least
    // two.
    EXPECT_GT(slots[5]->getRect_100mm()->getLeft(), slots[0]->getRect_100mm()->getLeft());
}

// Supplies a pattern of two slots side by side, but no finished layout, so the creator still has
// to make the pages from that pattern.
struct TwoRectDelegate : ILayoutInfoCreatorDelegate {
    bool layoutInfoCreatorGetPrototypeLayout(
        const LayoutInfoCreatorFrame&,
        std::shared_ptr<GeneratedLayoutPrototypeInfo>* prototype) override {
        *prototype = std::make_shared<GeneratedLayoutPrototypeInfo>(
            std::vector<std::shared_ptr<Rect>>{Rect::create(100, 100, 5000, 5000),
                                               Rect::create(6000, 100, 5000, 5000)},
            false, true, LayoutOrientationLandscape, nullptr, nullptr);
        // True tells the creator to take the prototype just set instead of its own.
        return true;
    }
    std::shared_ptr<LayoutInfo> layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame&) override {
        return nullptr;
    }
    ILayoutInfoDelegate*
    layoutInfoCreatorGetLayoutInfoDelegate(const LayoutInfoCreatorFrame&) override {
        return nullptr;
    }
};

TEST(FitRollEdge1in1LayoutCreator, UsesOnlyTheFirstRectOfADelegatePattern) {
    Environment env;
    // Three images on a pattern of two slots would fit on two pages; three pages show that each
    // one takes a single image.
    FitRollEdge1in1LayoutCreator creator({}, makeImages(3), env.paperInfo(), env.rotate90, env.text,
                                         1);
    TwoRectDelegate delegate;
    creator.setDelegate(&delegate);
    const auto pages = creator.layoutInfo()->getLayoutPages();
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& page : pages) {
        ASSERT_EQ(page->getImageSlots().size(), 1u);
        // The rectangle at 6000 is left out on each page, while the first one is used as supplied.
        EXPECT_EQ(box(page->getImageSlots()[0]->getRect_100mm()), (Box{100, 100, 5000, 5000}));
    }
    FitRollEdge1in1LayoutCreator none({}, {}, env.paperInfo(), env.rotate90, env.text, 1);
    const auto empty = none.layoutInfo()->getLayoutPages();
    // Without images one page with one empty slot remains.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(imagesOf(empty[0]), (std::vector<int32_t>{0}));
}

TEST(NoEdgeLayoutCreator, OverSizedSlotRunsOffEveryPaperEdge) {
    Environment env;
    env.print->printable = Rect(-300, -300, 21600, 30300);
    env.print->borderless = true;
    const PresetLayoutSeed seed(PresetLayoutOne, true, &env.rotate90);
    NoEdgeLayoutCreator creator({}, makeImages(2), env.paperInfo(), seed, 1, env.print.get(),
                                env.rotate90, env.text);
    LayoutMargin over;
    creator.getEdgeOverSize(&over);
    // The printable area starts at -300 and is 21600 wide, so it runs 300 past the right edge at
    // 21000 too; top and bottom work out the same way with 30300 against 29700.
    EXPECT_EQ(box(over), (Box{300, 300, 300, 300}));
    const auto rects = creator.getPrototypeSlotRects();
    ASSERT_EQ(rects.size(), 1u);
    // The slot covers the printable area, not the paper: 300 + 21000 + 300 gives 21600.
    EXPECT_EQ(box(rects[0]), (Box{-300, -300, 21600, 30300}));
    // A borderless page has no place for an input text, so there is no calculator for one.
    EXPECT_EQ(creator.createTextInputCalculator(LayoutOrientationPortrait, 0, LayoutMargin{}),
              nullptr);

    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->getLayoutPages().size(), 2u);
    // Looks at the second page, so the properties hold for later pages as well. The image fills
    // the slot instead of being inscribed, and no photo line is attached.
    const auto slot = layout->getLayoutPages()[1]->getImageSlots().at(0);
    EXPECT_FALSE(slot->getIsInscribed());
    EXPECT_FALSE(slot->hasPhotoInfoSlot());
}

TEST(NoEdgeLayoutCreator, FreshPagesCarryTheRegisteredSlotRotations) {
    Environment env;
    env.print->printable = Rect(-300, -300, 21600, 30300);
    env.print->borderless = true;
    RegisteredLayoutSetting::Pages pages{RegisteredPageSetting::create()};
    std::vector<std::shared_ptr<RegisteredSlotSetting>> slots;
    // The third slot alone gets rotation 1, so a rotation that is carried over can be told from
    // the default of its neighbours.
    for (int i = 0; i < 4; ++i) {
        slots.push_back(RegisteredSlotSetting::create(true, i == 2 ? 1 : 0, false,
                                                      Rect::create(0, 0, 100, 100)));
    }
    pages[0]->setImageSlots(slots);
    auto registered = RegisteredLayoutSetting::create("A4", true, false, kCategoryStandard,
                                                      LayoutOrientationLandscape, pages);
    PresetLayoutSeed seed(PresetLayoutFour, true, &env.rotate90);
    NoEdgeLayoutCreator creator({}, {}, env.paperInfo(), seed, 1, registered, env.print.get(),
                                env.rotate90, env.text);
    // getPages applies the registered rotations slot by slot, which needs the same number of slots
    // in the registered page and in the preset of four.
    const auto fresh = creator.getPages();
    ASSERT_EQ(fresh.size(), 1u);
    const auto freshSlots = fresh[0]->getImageSlots();
    ASSERT_EQ(freshSlots.size(), 4u);
    EXPECT_EQ(freshSlots[2]->getRotate(), 1);
    EXPECT_EQ(freshSlots[1]->getRotate(), 0);
    // Pages from layoutInfo do not take them over: the third slot has the same rotation as its
    // neighbour.
    const auto made = creator.layoutInfo()->getLayoutPages()[0]->getImageSlots();
    EXPECT_EQ(made[2]->getRotate(), made[1]->getRotate());
}

TEST(FitRollEdge1in1LayoutCreator, OnePagePerImageWithTheSlotOnThePrintableArea) {
    Environment env;
    FitRollEdge1in1LayoutCreator creator({}, makeImages(150), env.paperInfo(), env.rotate90,
                                         env.text, 1);
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    const auto pages = layout->getLayoutPages();
    // 150 images would need 150 pages, but the count stops at 100. The last page holds image 100,
    // and images 101 to 150 get no page.
    ASSERT_EQ(pages.size(), 100u);
    EXPECT_EQ(imagesOf(pages[2]), (std::vector<int32_t>{3}));
    EXPECT_EQ(imagesOf(pages[99]), (std::vector<int32_t>{100}));
    // The printable area lies 300 inside each paper edge: 21000 less 600 is 20400, and 29700 less
    // 600 is 29100.
    EXPECT_EQ(box(pages[0]->getImageSlots()[0]->getRect_100mm()), (Box{300, 300, 20400, 29100}));
    EXPECT_FALSE(pages[0]->getImageSlots()[0]->getIsInscribed());
}

TEST(IndexLayoutCreator, SevenByThreeWithFortyFiveImagesGivesThreePages) {
    Environment env;
    IndexLayoutCreator creator({}, makeImages(45), env.paperInfo(), env.rotate90, *env.print,
                               env.text, 7, 3, false, LayoutOrientationPortrait, 100);
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    const auto pages = layout->getLayoutPages();
    // A page holds 7 times 3, or 21 images. Two full pages take 42, so the third starts with image
    // 43, holds three images and has 18 empty slots.
    ASSERT_EQ(pages.size(), 3u);
    const auto last = imagesOf(pages[2]);
    ASSERT_EQ(last.size(), 21u);
    EXPECT_EQ(std::count(last.begin(), last.end(), 0u), 18);
    EXPECT_EQ(last[0], 43u);
    // This creator offers no pattern through getPrototypeLayout; its grid is read through
    // getPrototypeLayoutCore, as the next test does.
    EXPECT_EQ(creator.getPrototypeLayout(), nullptr);
    EXPECT_EQ(creator.getPages().at(0)->getImageSlots().size(), 21u);

    // 3000 images would fill 143 pages. With the count held at 100, the last slot shows image
    // 2100, which is 100 times 21.
    IndexLayoutCreator many({}, makeImages(3000), env.paperInfo(), env.rotate90, *env.print,
                            env.text, 7, 3, false, LayoutOrientationPortrait, 100);
    const auto manyPages = many.layoutInfo()->getLayoutPages();
    ASSERT_EQ(manyPages.size(), 100u);
    EXPECT_EQ(imagesOf(manyPages[99]).back(), 2100u);
}

TEST(IndexLayoutCreator, RowsAndColumnsFollowOrientationRotationAndRollPreview) {
    struct Case {
        LayoutOrientation orientation;
        bool rotate90;
        bool rollPreview;
        unsigned rows;
        unsigned columns;
    } const cases[] = {
        {LayoutOrientationPortrait, false, false, 7, 3},
        {LayoutOrientationLandscape, false, false, 3, 7},
        {LayoutOrientationLandscape, true, false, 7, 3},
        {LayoutOrientationLandscape, false, true, 7, 3},
        {LayoutOrientationPortrait, true, true, 7, 3},
    };
    // Landscape alone exchanges rows and columns. Landscape with a turned page or with the roll
    // preview returns to 7 rows by 3 columns, and portrait keeps them even with both flags set.
    for (const auto& c : cases) {
        Environment env;
        env.print->rotate90 = c.rotate90;
        IndexLayoutCreator creator({}, {}, env.paperInfo(), env.rotate90, *env.print, env.text, 7,
                                   3, c.rollPreview, c.orientation, 100);
        const auto rects = creator.getPrototypeLayoutCore()->getSlotRects();
        ASSERT_EQ(rects.size(), 21u);
        // Count the distinct columns by the left edges.
        std::vector<int32_t> lefts;
        for (const auto& r : rects) {
            if (std::find(lefts.begin(), lefts.end(), r->getLeft()) == lefts.end()) {
                lefts.push_back(r->getLeft());
            }
        }
        // Slots in one column share their left edge, so distinct edges count the columns. With 21
        // slots in total this settles the rows too: 3 columns mean 7 rows, 7 columns mean 3.
        EXPECT_EQ(lefts.size(), c.columns) << "orientation " << c.orientation << " rotate90 "
                                           << c.rotate90 << " roll " << c.rollPreview;
    }
}

// Builds a registered layout of two equal pages with four slots each, eight places in all, for the
// tests that fill or exceed it.
std::shared_ptr<RegisteredLayoutSetting> twoPagesOfFour(TypeID category, bool borderless) {
    RegisteredLayoutSetting::Pages pages;
    for (int p = 0; p < 2; ++p) {
        auto page = RegisteredPageSetting::create();
        std::vector<std::shared_ptr<RegisteredSlotSetting>> slots;
        for (int i = 0; i < 4; ++i) {
            // The left edges are 1000, 6000, 11000 and 16000. The last slot ends at 20000, inside
            // the paper width of 21000, so none is dropped for lying outside.
            slots.push_back(RegisteredSlotSetting::create(
                true, 0, true, Rect::create(1000 + 5000 * i, 2000, 4000, 3000)));
        }
        page->setImageSlots(slots);
        pages.push_back(page);
    }
    return RegisteredLayoutSetting::create("A4", borderless, false, category,
                                           LayoutOrientationPortrait, pages);
}

TEST(RegisterEdgeLayoutCreator, TenImagesOnTwoRegisteredPagesOfFourAddAThirdPage) {
    Environment env;
    RegisterEdgeLayoutCreator creator({}, makeImages(10), env.paperInfo(), env.print.get(),
                                      env.rotate90, env.text, 100,
                                      twoPagesOfFour(kCategoryArrange, false));
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    const auto pages = layout->getLayoutPages();
    // The two registered pages take eight images, and a further page is added for images 9 and 10.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(imagesOf(pages[0]), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(imagesOf(pages[1]), (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(imagesOf(pages[2]), (std::vector<int32_t>{9, 10, 0, 0}));
    // The added page has the registered slot positions: its second slot starts at 1000 + 5000,
    // which is 6000.
    EXPECT_EQ(box(pages[2]->getImageSlots()[1]->getRect_100mm()), (Box{6000, 2000, 4000, 3000}));

    RegisterEdgeLayoutCreator six({}, makeImages(6), env.paperInfo(), env.print.get(), env.rotate90,
                                  env.text, 100, twoPagesOfFour(kCategoryArrange, false));
    const auto sixPages = six.layoutInfo()->getLayoutPages();
    // Six images fit into the eight registered places, so no page is added and the rest of the
    // second page stays empty.
    ASSERT_EQ(sixPages.size(), 2u);
    EXPECT_EQ(imagesOf(sixPages[1]), (std::vector<int32_t>{5, 6, 0, 0}));
}

TEST(RegisterEdgeLayoutCreator, SlotsOffThePaperAreLeftOutButTouchingOnesStay) {
    Environment env;
    auto page = RegisteredPageSetting::create();
    // The paper is 21000 wide. A slot at 30000 lies outside, one starting exactly at 21000 touches
    // the edge and counts as on the paper, and the one at 0 is inside.
    page->setImageSlots(
        {RegisteredSlotSetting::create(true, 0, true, Rect::create(30000, 0, 100, 100)),
         RegisteredSlotSetting::create(true, 0, true, Rect::create(21000, 0, 100, 100)),
         RegisteredSlotSetting::create(true, 0, true, Rect::create(0, 0, 100, 100))});
    auto setting = RegisteredLayoutSetting::create("A4", false, false, kCategoryArrange,
                                                   LayoutOrientationPortrait, {page});
    RegisterEdgeLayoutCreator creator({}, makeImages(2), env.paperInfo(), env.print.get(),
                                      env.rotate90, env.text, 100, setting);
    const auto pages = creator.layoutInfo()->getLayoutPages();
    ASSERT_EQ(pages.size(), 1u);
    // The dropped slot was the first in the list, so the images move up: 1 and 2 go to the two
    // that remain.
    EXPECT_EQ(imagesOf(pages[0]), (std::vector<int32_t>{1, 2}));
    // getPages returns the registered page with all three slots, including the one beyond the
    // paper.
    EXPECT_EQ(creator.getPages().at(0)->getImageSlots().size(), 3u);
}

TEST(RegisterEdgeLayoutCreator, TurnedPaperKeepsSlotsOnTheExchangedPaperAndTurnsThem) {
    Environment env;
    env.print->rotate90 = true;
    auto page = RegisteredPageSetting::create();
    // Beyond the width of the unturned paper, inside the turned one.
    page->setImageSlots(
        {RegisteredSlotSetting::create(true, 0, true, Rect::create(25000, 1000, 3000, 2000))});
    auto setting = RegisteredLayoutSetting::create("A4", false, false, kCategoryArrange,
                                                   LayoutOrientationPortrait, {page});
    ImageSizes sizes;
    const auto images = makeImages(1, &sizes);
    RegisterEdgeLayoutCreator creator(sizes, images, env.paperInfo(), env.print.get(), env.rotate90,
                                      env.text, 100, setting);
    const auto slots = creator.layoutInfo()->getLayoutPages().at(0)->getImageSlots();
    ASSERT_EQ(slots.size(), 1u);
    // The turned slot no longer has its registered rectangle; the image here is 4000 by 3000 and
    // not square.
    EXPECT_NE(box(slots[0]->getRect_100mm()), (Box{25000, 1000, 3000, 2000}));

    // A square image with print sizes based on the image is not turned.
    env.print->basedOnImage = true;
    ImageSizes square;
    // Uses the id of the existing image, so the second creator finds the square size for the same
    // image list.
    square.emplace(images[0]->getImageID(), ImageSize{3000, 3000});
    RegisterEdgeLayoutCreator kept(square, images, env.paperInfo(), env.print.get(), env.rotate90,
                                   env.text, 100, setting);
    const auto keptSlots = kept.layoutInfo()->getLayoutPages().at(0)->getImageSlots();
    ASSERT_EQ(keptSlots.size(), 1u);
    // The slot is still kept on the turned paper, but its rectangle stays exactly as registered.
    EXPECT_EQ(box(keptSlots[0]->getRect_100mm()), (Box{25000, 1000, 3000, 2000}));
}

TEST(RegisterEdgeLayoutCreator, FirstPageOffThePaperAddsNoEmptyPages) {
    Environment env;
    auto page = RegisteredPageSetting::create();
    // The single slot starts at 40000, far outside the paper, and is dropped, which leaves the
    // page with no places.
    page->setImageSlots(
        {RegisteredSlotSetting::create(true, 0, true, Rect::create(40000, 0, 100, 100))});
    auto setting = RegisteredLayoutSetting::create("A4", false, false, kCategoryArrange,
                                                   LayoutOrientationPortrait, {page});
    RegisterEdgeLayoutCreator creator({}, makeImages(5), env.paperInfo(), env.print.get(),
                                      env.rotate90, env.text, 100, setting);
    const auto pages = creator.layoutInfo()->getLayoutPages();
    // Adding pages modelled on an empty one could not place any of the five images, so the result
    // stays at one page without slots.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0]->getImageSlots().empty());
}

// The two size methods return different sizes, 1000 by 1000 and 5000 by 3000, so a test can read
// from a slot which of them was used.
struct FakeSlotSizes : ISlotSizeSettingsAccessor {
    // Both nesting tests keep this setting, under which the last used slot size is taken if it is
    // not empty.
    DefaultSlotSizeType type = DefaultSlotSizeLast;
    bool inscribed = false;
    DefaultSlotSizeType getDefaultSlotSizeType() const override { return type; }
    std::shared_ptr<Size100mm> defaultSlotSize(TypeID, const ILayoutAccessor&,
                                               const IPrintSettingAccessor&,
                                               const IRotate90AngleCalculator*) const override {
        return Size100mm::create(1000, 1000);
    }
    std::shared_ptr<Size100mm> calcSlotSize(TypeID, const ILayoutAccessor&,
                                            const IPrintSettingAccessor&,
                                            const IRotate90AngleCalculator*,
                                            const Size100mm*) const override {
        return Size100mm::create(5000, 3000);
    }
    bool isInscribed() const override { return inscribed; }
    SlotSizeItemType getSlotSizeItemType() const override { return 0; }
    // Leaves the output arguments untouched, so callers keep whatever they initialised.
    void getPaperSizeData(std::string*, std::string*, bool*, Size100mm*) const override {}
    Margin100mm getSlotMargin() const override { return Margin100mm(); }
};

// Holds the last used slot size and inscribe flag as plain fields, so a test can empty the size
// and still see the flag take effect.
struct FakeLastSlotSize : ILastSlotSizeSettingAccessor {
    Size100mm size{12700, 17800};
    bool inscribed = true;
    // Either output pointer may be null when the caller wants just the other value.
    void getSlotSizeSetting(bool* isInscribed, Size100mm* out) const override {
        if (isInscribed != nullptr) {
            *isInscribed = inscribed;
        }
        if (out != nullptr) {
            *out = size;
        }
    }
};

TEST(NestingLayoutCreator, HundredThirtyImagesGiveAHundredSlotsAtTheOrigin) {
    Environment env;
    FakeSlotSizes slotSizes;
    FakeLastSlotSize last;
    NestingLayoutCreator creator({}, makeImages(130), env.paperInfo(), 100, env.text, nullptr,
                                 env.print.get(), &slotSizes, nullptr, &last);
    auto layout = creator.layoutInfo();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->getLayoutPages().size(), 1u);
    const auto slots = layout->getLayoutPages()[0]->getImageSlots();
    // All images share one page, and the limit applies to its slots: 130 images give 100.
    ASSERT_EQ(slots.size(), 100u);
    for (const auto& slot : slots) {
        // Each slot starts at the origin with the last used size; spreading them out is not part
        // of this step.
        EXPECT_EQ(box(slot->getRect_100mm()), (Box{0, 0, 12700, 17800}));
        EXPECT_TRUE(slot->getIsInscribed());
    }
    EXPECT_FALSE(layout->getIsPageAddEnable());
    EXPECT_FALSE(layout->getIsGotoNextPageEnable());
    // There is no fixed grid to show without images, so both the fresh pages and the pattern are
    // empty.
    EXPECT_TRUE(creator.getPages().empty());
    EXPECT_TRUE(creator.getPrototypeLayout()->getSlotRects().empty());
}

TEST(NestingLayoutCreator, EmptyLastSizeFallsBackToTheSlotSizeRulesWithTheStoredInscribeFlag) {
    Environment env;
    FakeSlotSizes slotSizes;
    FakeLastSlotSize last;
    // A size of 0 by 0 counts as "none stored" and triggers the fallback to the slot size rules.
    last.size = Size100mm(0, 0);
    last.inscribed = false;
    // Set opposite to the stored flag, so the slot shows which of the two was followed.
    slotSizes.inscribed = true;
    // A layout without paper or roll fit.
    const auto layoutAccessor = Layout::create();
    // The creator receives plain pointers to the layout and the settings, so these locals are kept
    // until after its last use.
    NestingLayoutCreator creator({}, makeImages(1), env.paperInfo(), 100, env.text,
                                 layoutAccessor.get(), env.print.get(), &slotSizes, nullptr, &last);
    // The creator is a temporary, gone after this statement; the layout stays valid through its
    // own pointer.
    auto empty = NestingLayoutCreator({}, {}, env.paperInfo(), 100, env.text, nullptr,
                                      env.print.get(), &slotSizes, nullptr, &last)
                     .layoutInfo();
    ASSERT_EQ(empty->getLayoutPages().size(), 1u);
    // Unlike the grid layouts, which keep empty slots, a page without images has no slots here.
    EXPECT_TRUE(empty->getLayoutPages()[0]->getImageSlots().empty());
    // The page is selected, no slot.
    EXPECT_EQ(empty->getCurrentLayoutPageInfo(), empty->getLayoutPages()[0]);
    EXPECT_EQ(empty->getCurrentImageSlotInfo(), nullptr);
    const auto slot = creator.layoutInfo()->getLayoutPages()[0]->getImageSlots().at(0);
    EXPECT_FALSE(slot->getIsInscribed());
    // The size is that of calcSlotSize, not the 1000 by 1000 of defaultSlotSize, while the false
    // inscribe flag above came from the stored setting.
    EXPECT_EQ(box(slot->getRect_100mm()), (Box{0, 0, 5000, 3000}));
}

} // namespace
} // namespace qmk::model
