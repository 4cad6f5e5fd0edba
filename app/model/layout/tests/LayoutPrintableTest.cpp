// What printing asks of the layout: which pages are valid, the printable page
// numbers, whether anything is printable and what the image pipeline must
// prepare, all through the layout's printable interface.
#include "FakeImages.h"

#include "qmk/layout/RegistrationMarks.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// What one page's single slot shows: the image number (0 for none) and item.
struct Shown {
    int32_t image = 0;
    int32_t item = 0;
    // Cleared to show that an image alone does not make a page valid: the slot must also be marked
    // for printing.
    bool printTarget = true;
};

// Builds on a root with three known images, numbered from 1 in the order they are added. Tests
// name them by that number, so adding, removing or reordering an entry changes what nearly every
// test below means.
struct PrintableFixture : ImagesFixture {
    PrintableFixture() {
        // Image 1 is plain and has items 0 and 1, image 2 has contrast reproduction on, and image
        // 3 holds 16-bit data. Image 9, used further down, therefore does not exist, and neither
        // does item 5 of image 1.
        images.add({0, 1});
        images.add({0}, /*contrast=*/true);
        images.add({0}, false, /*bitsPerChannel=*/16);
    }
    const IPrintable& printable() const { return *layout; }

    // One page per entry, each with one slot.
    void usePages(const std::vector<Shown>& pages) {
        // Pages are added but never taken away. A second call with as many entries refills the
        // same pages, which the roll fit tests rely on to keep their current page; a shorter list
        // would leave the later pages as they were.
        while (info()->getLayoutPages().size() < pages.size()) {
            info()->addLastPage(Rect(1000, 1000, 5000, 4000));
        }
        // Fetched after the loop above so that the pages just added are in it; an older list could
        // be too short for the indexes below.
        const auto list = info()->getLayoutPages();
        for (size_t i = 0; i < pages.size(); ++i) {
            auto slot = list[i]->getImageSlot(0);
            // The null set matters when a page is filled a second time, as it clears what the slot
            // showed before.
            slot->setImageIDSet(
                pages[i].image == 0
                    ? nullptr
                    : std::make_shared<ImageIDSet>(ImageID(pages[i].image, 0), pages[i].item));
            slot->setIsPrintTarget(pages[i].printTarget);
        }
    }
    // The flag is first changed in the fake print settings and then pulled into the layout setting
    // by the synchronisation. Both steps are needed, since writing the fake's field notifies
    // nobody.
    void useRollFit(bool on) {
        printSetting->fitRoll = on;
        layout->getSetting()->synchronizePrintSetting();
    }
};

TEST(LayoutPrintable, NumbersTheValidPagesFromOne) {
    PrintableFixture f;
    // Page 2 is empty, so the numbers come out as 1 and 3. They are positions in the document
    // counted from one, not a running count of the printable pages.
    f.usePages({{1, 0}, {}, {2, 0}});
    EXPECT_EQ(f.printable().printablePageCount(), 3u);
    EXPECT_EQ(f.printable().printablePageNumbers(), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(f.printable().isPrintable());
    EXPECT_FALSE(f.printable().isPrintOnlyCurrentPageSetting());
}

TEST(LayoutPrintable, EmptyPagesAreCountedButNotPrintable) {
    PrintableFixture f;
    f.usePages({{}, {}});
    // The count covers the pages that exist, valid or not, so a caller can't take a count above
    // zero as proof that something will print.
    EXPECT_EQ(f.printable().printablePageCount(), 2u);
    EXPECT_TRUE(f.printable().printablePageNumbers().empty());
    EXPECT_FALSE(f.printable().isPrintable());
}

TEST(LayoutPrintable, APageIsValidOnlyWithAPrintTargetShowingAnImageTheRootStillHas) {
    struct Case {
        // One row fails each condition in turn: the image must still be in the root, the item must
        // still be in that image, the slot must be a print target and it must show something. The
        // first row uses item 1 to prove that items after the first are looked up too.
        const char* name;
        Shown shown;
        bool valid;
    };
    for (const Case c :
         {Case{"image and item present", {1, 1}, true},
          Case{"image removed from the root", {9, 0}, false},
          Case{"image item gone", {1, 5}, false}, Case{"not a print target", {1, 0, false}, false},
          Case{"no image", {}, false}}) {
        SCOPED_TRACE(c.name);
        PrintableFixture f;
        f.usePages({c.shown});
        EXPECT_EQ(f.printable().isValidPage(0), c.valid);
        // With a single page, the answer for the document has to equal the answer for that page.
        EXPECT_EQ(f.printable().isPrintable(), c.valid);
    }
}

TEST(LayoutPrintable, IndexesOutsideThePagesAreNotValid) {
    PrintableFixture f;
    f.usePages({{1, 0}, {1, 0}});
    // The index counts from zero here, unlike the printable page numbers: of two pages, index 1 is
    // the last and index 2 is already one past the end.
    EXPECT_TRUE(f.printable().isValidPage(1));
    EXPECT_FALSE(f.printable().isValidPage(-1));
    EXPECT_FALSE(f.printable().isValidPage(2));
}

TEST(LayoutPrintable, RollFitInTheStandardCategoryPrintsOnlyTheCurrentPage) {
    // With pages 1 and 3 filled and page 2 empty, the current page alone decides. Standing on page
    // 2 gives no numbers although its neighbours could print, and standing on page 3 gives 3, not
    // a renumbered 1.
    struct Case {
        unsigned currentPage;
        std::vector<uint32_t> numbers;
    };
    for (const Case& c : {Case{1, {1}}, Case{2, {}}, Case{3, {3}}}) {
        SCOPED_TRACE(c.currentPage);
        PrintableFixture f;
        f.usePages({{1, 0}, {}, {2, 0}});
        f.useRollFit(true);
        // The page to go to is counted from one while the current page index is counted from zero,
        // hence the subtraction two lines below.
        ASSERT_TRUE(f.info()->gotoPageAt(c.currentPage));
        EXPECT_TRUE(f.printable().isPrintOnlyCurrentPageSetting());
        EXPECT_EQ(f.printable().currentPageIndex(), c.currentPage - 1);
        EXPECT_EQ(f.printable().printablePageNumbers(), c.numbers);
        EXPECT_EQ(f.printable().isPrintable(), !c.numbers.empty());
    }
    // Without a current page there is nothing to print.
    {
        PrintableFixture f;
        f.usePages({{1, 0}, {2, 0}});
        f.useRollFit(true);
        f.info()->setCurrentLayoutPageInfo(nullptr);
        // The highest 32-bit value marks "no current page". It is what 0 - 1 gives in unsigned
        // arithmetic, so callers must check for it before using the index to reach a page.
        EXPECT_EQ(f.printable().currentPageIndex(), 0xFFFFFFFFu);
        EXPECT_TRUE(f.printable().printablePageNumbers().empty());
        EXPECT_FALSE(f.printable().isPrintable());
    }
    // In another category roll fit prints every page.
    PrintableFixture f;
    f.usePages({{1, 0}, {}, {2, 0}});
    // The category is changed at its source and then taken over by the setting, before roll fit is
    // switched on. The current-page rule needs both roll fit and the standard category.
    f.category->category = kCategoryArrange;
    f.layout->getSetting()->synchronizeLayoutCategory();
    f.useRollFit(true);
    EXPECT_FALSE(f.printable().isPrintOnlyCurrentPageSetting());
    EXPECT_EQ(f.printable().printablePageNumbers(), (std::vector<uint32_t>{1, 3}));
}

TEST(LayoutPrintable, WithoutPagesEverythingAnswersEmpty) {
    auto layout = Layout::create();
    const IPrintable& printable = *layout;
    ImagesRoot root;
    // The root does hold an image with contrast reproduction and 16-bit data, so the negative
    // answer below comes from having no pages and not from an empty root.
    root.add({0}, true, 16);
    EXPECT_EQ(layout->getTotalPageCount(), 0u);
    EXPECT_EQ(printable.printablePageCount(), 0u);
    EXPECT_FALSE(printable.isPrintable());
    EXPECT_TRUE(printable.printablePageNumbers().empty());
    EXPECT_FALSE(printable.isValidPage(0));
    EXPECT_FALSE(printable.firstImageIDOfAllPages());
    EXPECT_FALSE(printable.hasUseCRPImage(root));
    EXPECT_TRUE(layout->getImageIDSetsOnCurrentPage().empty());
    const PrintValidator validator(printable);
    // The update must also run through on a layout that has no page to flag.
    layout->updateIsExistEffectivePage(validator);
    EXPECT_FALSE(validator.isAnyPrintablePage());
}

TEST(LayoutPrintable, TheFirstImageIsSearchedPageByPage) {
    PrintableFixture f;
    // The page order decides, not the image number: page 1 is empty and skipped, page 2 answers
    // with image 2, and image 1 on page 3 is not reached.
    f.usePages({{}, {2, 0}, {1, 0}});
    const auto first = f.printable().firstImageIDOfAllPages();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, ImageID(2, 0));
    // The printable interface and the layout's own getter have to agree.
    EXPECT_EQ(*f.layout->getFirstImageIDOfAllPages(), ImageID(2, 0));
}

TEST(LayoutPrintable, SixteenBitProcessingLooksAtTheCurrentPageOrAtEveryShownImage) {
    PrintableFixture f;
    // Image 3 holds 16-bit data and image 2 has contrast reproduction on,
    // whether placed or not.
    f.usePages({{1, 0}, {}});
    // Neither image 2 nor image 3 is on a page here, yet the answer is true: without the
    // current-page restriction the whole root is examined.
    EXPECT_TRUE(f.printable().isNecessaryToProcessWith16Bits(f.images));

    f.useRollFit(true);
    // Under roll fit the question narrows to what the current page shows. Page 2 shows nothing and
    // page 1 shows the plain image 1, so both answers are false although the root is unchanged.
    ASSERT_TRUE(f.info()->gotoPageAt(2));
    EXPECT_FALSE(f.printable().isNecessaryToProcessWith16Bits(f.images));
    ASSERT_TRUE(f.info()->gotoPageAt(1));
    EXPECT_FALSE(f.printable().isNecessaryToProcessWith16Bits(f.images));
    // Refilling keeps page 1 current, so the 16-bit image 3 is now the one being looked at.
    f.usePages({{3, 0}, {}});
    EXPECT_TRUE(f.printable().isNecessaryToProcessWith16Bits(f.images));

    // Images without items do not count.
    ImagesRoot plain;
    // The first image has an item but needs no 16 bits; the second would need them twice over but
    // has no items. Switching roll fit off makes the search cover both.
    plain.add({0});
    plain.add({}, true, 16);
    f.useRollFit(false);
    EXPECT_FALSE(f.printable().isNecessaryToProcessWith16Bits(plain));
}

TEST(LayoutPrintable, ContrastReproductionIsLookedForOnThePagesThatWouldBePrinted) {
    PrintableFixture f;
    f.usePages({{1, 0}, {2, 0}});
    // Unlike the 16-bit question, this one goes through the images placed on pages: image 2 on
    // page 2 gives the true answer.
    EXPECT_TRUE(f.printable().hasUseCRPImage(f.images));

    f.useRollFit(true);
    ASSERT_TRUE(f.info()->gotoPageAt(1));
    EXPECT_FALSE(f.printable().hasUseCRPImage(f.images));
    ASSERT_TRUE(f.info()->gotoPageAt(2));
    EXPECT_TRUE(f.printable().hasUseCRPImage(f.images));

    // An image the root no longer has uses nothing.
    f.usePages({{1, 0}, {9, 0}});
    EXPECT_FALSE(f.printable().hasUseCRPImage(f.images));
}

// Says no page exists and leaves the other answers to the document.
struct Overruling : IPrintValidatorDelegate {
    bool printValidatorGetEffectivePages(const PrintValidator&,
                                         std::vector<uint32_t>&) const override {
        return false;
    }
    // The return value says whether the delegate has decided, and the reference carries the
    // decision. Returning true with false in the reference therefore means "decided: no page",
    // while returning false, as the two other methods do, hands the question back to the document.
    bool printValidatorEffectivePageExists(const PrintValidator&, bool& exists) const override {
        exists = false;
        return true;
    }
    bool printValidatorShuldPrintOnlyCurrentPage(const PrintValidator&, bool&) const override {
        return false;
    }
};

TEST(LayoutPrintable, TheEffectivePageFlagTakesTheValidatorsAnswer) {
    PrintableFixture f;
    f.usePages({{1, 0}});
    // The first update has to set the flag to true, so that the second one visibly turns it off
    // for the same, unchanged page.
    f.layout->updateIsExistEffectivePage(PrintValidator(f.printable()));
    EXPECT_TRUE(f.info()->getIsExistEffectivePage());

    // Declared before the validator that receives its address, so it is destroyed after it.
    const Overruling delegate;
    const PrintValidator overruled(f.printable(), &delegate);
    f.layout->updateIsExistEffectivePage(overruled);
    EXPECT_FALSE(f.info()->getIsExistEffectivePage());
    // The delegate settled just the existence question. The page numbers are asked for separately
    // and still come from the document, so the two answers may disagree.
    EXPECT_EQ(overruled.getPrintablePageNumbers(), f.printable().printablePageNumbers());
}

TEST(LayoutPrintable, BlankAreaAndRegistrationMarksComeFromTheLayoutSettings) {
    PrintableFixture f;
    auto setting = f.layout->getSetting();
    setting->setIsBlackBlankArea(true);
    EXPECT_TRUE(f.printable().isBlackBlankArea());
    auto marks = RegistrationMarks::create();
    setting->setRegistrationMarks(marks);
    // The very same object is expected, not an equal copy, so later changes to the marks are seen
    // by printing as well.
    EXPECT_EQ(f.printable().getRegistrationMarksAccessor(), marks);
    EXPECT_EQ(f.printable().getTextSettingAccessor(), f.text.get());
}

} // namespace
} // namespace qmk::model
