// The print queries on a context of their own: a page list and settings the
// test builds, without a layout document.
#include "FakeImages.h"

#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutPrintQueries.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Asks LayoutPrintQueries about pages, printability and contrast images through a LayoutContext
// that the fixture fills by hand. The context holds an image root pointer and two callbacks that
// return the page list and the settings. The queries read these at each question, so a test can
// swap the page list, turn the page or remove the root and ask the same object again.
struct PrintQueriesFixture {
    ImagesRoot images;
    FakePrintSetting printSetting;
    FakeCategory category;
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    LayoutContext context;
    // Must stay declared after context, because members are initialised in declaration order. The
    // context is still empty at this point and is filled in the constructor body.
    LayoutPrintQueries queries{context};

    // One page per entry, each with one slot showing the image of that
    // number and item 0 (0 for none).
    explicit PrintQueriesFixture(const std::vector<int32_t>& shown) {
        // The pages refer to these images by number: 1 is the plain one, 2 the one with contrast.
        // The hasUseCRPImage expectations rest on that order.
        images.add({0});
        images.add({0}, /*contrast=*/true);
        setting->initializeAtStartup(&images, &printSetting, &category, nullptr);
        LayoutInfo::Pages pages;
        for (int32_t image : shown) {
            auto slot = ImageSlotInfo::create(
                Rect::create(1000, 1000, 5000, 4000), true, 0, true,
                image == 0 ? nullptr : std::make_shared<ImageIDSet>(ImageID(image, 0), 0), nullptr);
            pages.push_back(LayoutPageInfo::create(1, {slot}, {}));
        }
        info->setLayoutPages(pages);
        // The shown list needs at least one entry, since front() on an empty vector is undefined.
        info->setCurrentLayoutPageInfo(pages.front());
        context.imageRoot = &images;
        // The callbacks capture this and return the member's value at the time of the call.
        // Replacing info is therefore seen at once, but a copied fixture would still read the
        // pages of the one it was copied from.
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }
    void useRollFit() {
        printSetting.fitRoll = true;
        setting->synchronizePrintSetting();
    }
};

TEST(LayoutPrintQueries, AnswerFromThePageListAndSettingsOfTheContext) {
    PrintQueriesFixture f({1, 0, 2});
    EXPECT_EQ(f.queries.printablePageCount(), 3u);
    EXPECT_EQ(f.queries.currentPageIndex(), 0u);
    // Page numbers count from 1 and skip the page without an image, so {1, 0, 2} gives 1 and 3,
    // while the page count above includes all three.
    EXPECT_EQ(f.queries.printablePageNumbers(), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(f.queries.isPrintable());
    EXPECT_TRUE(f.queries.hasUseCRPImage(f.images));
    ASSERT_TRUE(f.queries.firstImageIDOfAllPages());
    EXPECT_EQ(*f.queries.firstImageIDOfAllPages(), ImageID(1, 0));

    // A page list the context reads later is the one asked.
    f.info = LayoutInfo::create();
    EXPECT_EQ(f.queries.printablePageCount(), 0u);
    // The new page list has no current page, which the unsigned index reports as its highest
    // value.
    EXPECT_EQ(f.queries.currentPageIndex(), 0xFFFFFFFFu);
    EXPECT_FALSE(f.queries.isPrintable());
}

TEST(LayoutPrintQueries, RollFitInTheStandardCategoryLooksAtTheCurrentPageOnly) {
    PrintQueriesFixture f({1, 2});
    f.useRollFit();
    ASSERT_TRUE(f.queries.isBasedOnImageSize());
    EXPECT_EQ(f.queries.printablePageNumbers(), (std::vector<uint32_t>{1}));
    // Page 2 shows the contrast image, but only page 1 is looked at until gotoPageAt, which also
    // counts from 1, moves on.
    EXPECT_FALSE(f.queries.hasUseCRPImage(f.images));
    ASSERT_TRUE(f.info->gotoPageAt(2));
    EXPECT_EQ(f.queries.printablePageNumbers(), (std::vector<uint32_t>{2}));
    EXPECT_TRUE(f.queries.hasUseCRPImage(f.images));
}

TEST(LayoutPrintQueries, AnEmptyContextAnswersNothingAndChangesNothing) {
    LayoutContext empty;
    const LayoutPrintQueries queries(empty);
    ImagesRoot root;
    root.add({0}, true, 16);
    EXPECT_EQ(queries.printablePageCount(), 0u);
    EXPECT_FALSE(queries.isValidPage(0));
    EXPECT_FALSE(queries.isPrintable());
    EXPECT_FALSE(queries.isBlackBlankArea());
    EXPECT_FALSE(queries.registrationMarks());
    EXPECT_FALSE(queries.hasUseCRPImage(root));
    // This answer comes from the root passed in, so it is true even though the context has no
    // pages.
    EXPECT_TRUE(queries.isNecessaryToProcessWith16Bits(root));
    auto document = Layout::create();
    const PrintValidator validator(*document);
    // Nothing is asserted after these two calls: the test passes when both return without a page
    // list or settings to work on.
    queries.updateIsExistEffectivePage(validator);
    queries.synchronizePrintSetting();
}

TEST(LayoutPrintQueries, WithoutAnImageRootNoPageIsValid) {
    PrintQueriesFixture f({1});
    // The queries are already built, so this also shows that they follow later changes to the
    // context.
    f.context.imageRoot = nullptr;
    EXPECT_FALSE(f.queries.isValidPage(0));
    EXPECT_TRUE(f.queries.printablePageNumbers().empty());
}

TEST(LayoutPrintQueries, TheLayoutAsksItsOwnPagesAlsoBeforeItsStartUp) {
    PrintQueriesFixture f({1, 0});
    auto layout = Layout::create();
    layout->setCurrentLayoutInfo(f.info);
    EXPECT_EQ(layout->printablePageCount(), 2u);
    EXPECT_EQ(layout->context().pages(), f.info);
    // The layout answers with its own settings object, not the fixture's, although it was given
    // the fixture's page list.
    EXPECT_EQ(layout->context().setting(), layout->getSetting());
}

} // namespace
} // namespace qmk::model
