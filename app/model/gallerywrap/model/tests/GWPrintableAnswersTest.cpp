// The print road's questions answered from a frame set, a current image id
// and a frame setting, each of which may be missing.
#include "qmk/gallerywrap/GWPrintableAnswers.h"

#include "FakeFrameSetting.h"
#include "FakeImageRoot.h"
#include "qmk/gallerywrap/GWFrameInfoCreator.h"
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"
#include "qmk/image/GWImageInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

// Holds real images; an image's id number is its position + 1.
struct AnswerImages : FakeImageRoot {
    std::vector<std::shared_ptr<Image>> images;

    // The id is taken from the list's size before the image is appended, so the first image gets
    // 1. Pages refer to images by that number, which makes the order of the add calls part of each
    // test.
    void add(bool contrast, bool sixteenBits) {
        ImageSpec spec;
        spec.dataSpec.width = 4000;
        spec.dataSpec.height = 3000;
        spec.dataSpec.bitDepth = sixteenBits ? BitDepth::Bits16 : BitDepth::Bits8;
        auto image =
            Image::create(ImageID(static_cast<int32_t>(images.size() + 1), 0), spec, false);
        image->addImageItem();
        image->setFilterState(kImageFilterContrastReproduction, contrast);
        images.push_back(image);
    }
    // Searches by id and answers null when nothing matches, which is the case the last image test
    // relies on.
    std::shared_ptr<Image> getImage(const ImageID& id) const override {
        for (const auto& image : images) {
            if (image->getId() && *image->getId() == id) {
                return image;
            }
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return images; }
};

// The second part is 0 in every numbered id built here, so ids differ by their number alone.
std::shared_ptr<ImageID> idOf(int32_t number) {
    return std::make_shared<ImageID>(number, 0);
}

// Three frames in a row holding image `number` split in three, of which the
// parts in `printed` print.
std::shared_ptr<GWFrameSet> threeFrames(int32_t number, std::vector<bool> printed) {
    testing::FakeFrameSetting setting;
    setting.columns = 3;
    const GWFrameSizeCalculator calculator(setting);
    auto set =
        GWFrameSet::create(calculator, GWFrameInfoCreator::createFrameInfos(setting, calculator));
    auto image = std::make_shared<GWImageInfo>();
    image->initialize(ImageID(number, 0), "photo", 0, ImageSize{4000, 3000});
    // The image must be split before its parts can be marked, and into as many parts as the
    // setting has columns. For the same reason printed may have at most three entries.
    image->changeSplitCount(3, false);
    for (size_t i = 0; i < printed.size(); ++i) {
        image->splitImageInfoAt(static_cast<int32_t>(i))->setPrintTarget(printed[i]);
    }
    // The image goes in with its marks already set. 10000 x 7500 keeps the 4 : 3 shape of its 4000
    // x 3000 pixels.
    set->changeImage(Size(10000, 7500), image);
    return set;
}

TEST(GWPrintableAnswers, WithoutAFrameSetNothingIsPrintableAndThereIsNoCurrentPage) {
    // A valid current id is passed on purpose: without frames it is not enough to make anything
    // printable.
    const GWPrintableAnswers answers(nullptr, idOf(1), nullptr);
    EXPECT_EQ(answers.currentPageIndex(), GWPrintableAnswers::kNoPageIndex);
    EXPECT_EQ(answers.printablePageCount(), 0u);
    EXPECT_TRUE(answers.printablePageNumbers().empty());
    EXPECT_FALSE(answers.isValidPage(0));
    EXPECT_EQ(answers.totalPageCount(), 0u);
    EXPECT_FALSE(answers.isUsingRegistrationMarks());
    EXPECT_FALSE(answers.getRegistrationMarksAccessor());
    AnswerImages images;
    EXPECT_FALSE(answers.hasUseCRPImage(images));
}

TEST(GWPrintableAnswers, OnlyAValidCurrentImageMakesTheMarkedPartsPrintable) {
    // Parts 0 and 2 are marked, which come out as page numbers 1 and 3.
    const auto set = threeFrames(1, {true, false, true});
    struct Case {
        const char* name;
        std::shared_ptr<ImageID> current;
        std::vector<uint32_t> pages;
    };
    // A missing id and a default-constructed one must behave alike, although only the first is a
    // null pointer.
    const Case cases[] = {
        {"no current image", nullptr, {}},
        {"an invalid id", std::make_shared<ImageID>(), {}},
        {"a valid id", idOf(1), {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame set goes in as a plain pointer, so the shared pointer that owns it must
        // outlive the answers.
        const GWPrintableAnswers answers(set.get(), c.current, nullptr);
        EXPECT_EQ(answers.printablePageNumbers(), c.pages);
        EXPECT_EQ(answers.printablePageCount(), c.pages.size());
        EXPECT_EQ(answers.firstImageIDOfAllPages() != nullptr, !c.pages.empty());
        // The total counts frames whether or not they print, so it is 3 even in the cases with no
        // printable page.
        EXPECT_EQ(answers.totalPageCount(), 3u);
        // isValidPage takes an index from 0, unlike the page numbers above, which start at 1. Of
        // three pages 2 is therefore the last valid index and 3 is already outside.
        EXPECT_TRUE(answers.isValidPage(2));
        EXPECT_FALSE(answers.isValidPage(3));
        EXPECT_FALSE(answers.isValidPage(-1));
    }
}

TEST(GWPrintableAnswers, SixteenBitsAndContrastReproductionComeFromTheImageRoot) {
    AnswerImages images;
    // Gives image 1 contrast reproduction at 8 bits, image 2 16 bits without it, and image 3
    // neither, so each cause can be seen on its own.
    images.add(true, false);
    images.add(false, true);
    images.add(false, false);
    // Contrast reproduction works in 16 bits.
    const auto first = threeFrames(1, {true, true, true});
    const GWPrintableAnswers contrast(first.get(), idOf(1), nullptr);
    EXPECT_TRUE(contrast.hasUseCRPImage(images));
    // The image itself has only 8 bits; the filter alone brings about this answer.
    EXPECT_TRUE(contrast.isNecessaryToProcessWith16Bits(images));

    const auto third = threeFrames(3, {true, true, true});
    const GWPrintableAnswers plain(third.get(), idOf(3), nullptr);
    EXPECT_FALSE(plain.hasUseCRPImage(images));
    EXPECT_FALSE(plain.isNecessaryToProcessWith16Bits(images));

    const auto second = threeFrames(2, {true, true, true});
    const GWPrintableAnswers deep(second.get(), idOf(2), nullptr);
    EXPECT_FALSE(deep.hasUseCRPImage(images));
    // The reverse case: the image's own depth asks for 16 bits while no contrast reproduction is
    // used.
    EXPECT_TRUE(deep.isNecessaryToProcessWith16Bits(images));

    // An image the root does not hold.
    const auto missing = threeFrames(9, {true, true, true});
    const GWPrintableAnswers gone(missing.get(), idOf(9), nullptr);
    // The frames mark every part as printable, yet the root answers null for id 9. Both questions
    // must take that as no.
    EXPECT_FALSE(gone.hasUseCRPImage(images));
    EXPECT_FALSE(gone.isNecessaryToProcessWith16Bits(images));
}

} // namespace
} // namespace qmk::model
