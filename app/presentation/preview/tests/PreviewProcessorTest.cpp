// The preview processors over the test preview: the factory's choice and
// backgrounds, the whole preview's information text and progress items,
// the default processor's empty page and a release with no press.
#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "PlainGalleryWrap.h"
#include "TestPreviewArea.h"

#include "qmk/common/InputEventData.h"
#include "qmk/common/Rect.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/DefaultPreviewProcessor.h"
#include "qmk/presentation/preview/GWPrintPreviewProcessor.h"
#include "qmk/presentation/preview/GWWholePreviewProcessor.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewProcessorFactory.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/ImageDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qmk::view_model {
namespace {

using previewtest::PlainGalleryWrap;
using previewtest::TestPreviewArea;

constexpr auto kMain = model::ImageCacheSystemID::Main;

enum class Kind { Default, Whole, Print };

// Finds the kind by casting, as the factory returns just the interface. What is neither whole nor
// print must be the default one; if that cast fails too, the test is marked as failed but goes on.
// A null processor would end there as well, which is why the caller asserts first.
Kind kindOf(const std::shared_ptr<IPreviewProcessor>& processor) {
    if (std::dynamic_pointer_cast<GWWholePreviewProcessor>(processor)) {
        return Kind::Whole;
    }
    if (std::dynamic_pointer_cast<GWPrintPreviewProcessor>(processor)) {
        return Kind::Print;
    }
    EXPECT_NE(std::dynamic_pointer_cast<DefaultPreviewProcessor>(processor), nullptr);
    return Kind::Default;
}

// The one test area serves as both accessor arguments of the processors. The owner is a real
// preview area that has not been given a category, so it has no processor of its own.
class PreviewProcessorTest : public presentationtest::PresentationTest {
protected:
    TestPreviewArea area;
    std::shared_ptr<PreviewAreaPresentationModel> owner =
        PreviewAreaPresentationModel::create(nullptr);
};

TEST_F(PreviewProcessorTest, TheFactoryChoosesByCategoryAndGalleryWrapPreviewType) {
    struct Case {
        const char* name;
        std::shared_ptr<IPreviewProcessor> processor;
        Kind kind;
        uint8_t grey;
    };
    // Wraps a bare type number the way the factory takes it. Of the numbers 0 to 3 used below,
    // just 3 leads to a gallery wrap processor.
    const auto category = [](model::TypeID id) {
        auto type = TypeInfoPresentationModel::create();
        type->setTypeID(id);
        return type;
    };
    // For createGWProcessor 0 gives the whole preview, and both 1 and 7 give the print preview, so
    // an unknown type falls to print. The grey goes with the kind: 38 for the whole preview, 140
    // for the others.
    const Case cases[] = {
        {"no category", PreviewProcessorFactory::create(kMain, nullptr, area, area, *owner),
         Kind::Default, 140},
        {"standard", PreviewProcessorFactory::create(kMain, category(0), area, area, *owner),
         Kind::Default, 140},
        {"arrange", PreviewProcessorFactory::create(kMain, category(1), area, area, *owner),
         Kind::Default, 140},
        {"nesting", PreviewProcessorFactory::create(kMain, category(2), area, area, *owner),
         Kind::Default, 140},
        {"gallery wrap", PreviewProcessorFactory::create(kMain, category(3), area, area, *owner),
         Kind::Whole, 38},
        {"whole preview", PreviewProcessorFactory::createGWProcessor(kMain, 0, area, area, *owner),
         Kind::Whole, 38},
        {"print preview", PreviewProcessorFactory::createGWProcessor(kMain, 1, area, area, *owner),
         Kind::Print, 140},
        {"any other type", PreviewProcessorFactory::createGWProcessor(kMain, 7, area, area, *owner),
         Kind::Print, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.processor, nullptr);
        EXPECT_EQ(kindOf(c.processor), c.kind);
        const auto color = c.processor->getBackgroundColor();
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->getAlpha(), 255);
        EXPECT_EQ(color->getRed(), c.grey);
        EXPECT_EQ(color->getGreen(), c.grey);
        EXPECT_EQ(color->getBlue(), c.grey);
        // Compares pointers: the processor hands out one colour object and does not make a new one
        // for each call.
        EXPECT_EQ(c.processor->getBackgroundColor(), color) << "the same colour each time";
    }
}

class WholePreviewTest : public PreviewProcessorTest {
protected:
    // Builds a gallery wrap preview out of fixture members. The area is given plain pointers to
    // them, so a test can change a member, such as the number of columns, and the processor sees
    // it at its next call.
    void SetUp() override {
        // Short texts with a leading word each, so a test can tell from the result which resource
        // was used and where it was put.
        harness.setString("IDS_PREVIEW_FRAME_SIZE", "size {0}");
        harness.setString("IDS_PREVIEW_FRAME_SPACE", "space {0}");
        harness.setString("IDS_PREVIEW_FINISHED_SIZE", "{0} / {1}");
        galleryWrap.frameSetting = &frameSetting;
        galleryWrap.frameSet = &frameSet;
        area.galleryWrap = &galleryWrap;
        // A plain pointer; the root member below keeps the object alive.
        area.imageRoot = root.get();
        area.layoutCategory = &category;
        // A frame of 200 by 250 mm with a thickness of 30 mm. The outer size of 60000 is as wide
        // as three such frames side by side.
        area.frameSize = Size100mmPresentationModel::create(20000, 25000);
        area.frameThickness = Length100mmPresentationModel::create(3000);
        frameSet.outer = model::Size(60000, 25000);
    }
    // Makes a new processor at each call, with the background grey the factory gives to a whole
    // preview.
    std::shared_ptr<GWWholePreviewProcessor> processor() {
        return std::make_shared<GWWholePreviewProcessor>(
            area, area, std::make_shared<CommonPreviewProcessor>(area, kMain), *owner,
            RgbaColorPresentationModel::create(255, 38, 38, 38));
    }

    PlainGalleryWrap galleryWrap;
    testing::FakeFrameSetting frameSetting;
    testing::FakeFrameSet frameSet;
    model::fakes::FakeCategory category;
    std::shared_ptr<model::ImageRoot> root = model::ImageRoot::create();
};

TEST_F(WholePreviewTest, OneFrameShowsItsSizeAndASplitTheFinishedSizeWithTheSpace) {
    const auto whole = processor();
    frameSetting.rows = 1;
    frameSetting.columns = 1;
    const std::string one = whole->createRightContent();
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // text begins with "size ".
    EXPECT_EQ(one.rfind("size ", 0), 0u) << one;
    EXPECT_EQ(one.find("space"), std::string::npos) << one;

    frameSetting.columns = 3;
    const std::string three = whole->createRightContent();
    // The finished size text is "{0} / {1}": the first place takes the same size text as for one
    // frame, the second "space " with the frame thickness. The same processor gives both results,
    // so it reads the columns anew each time.
    EXPECT_EQ(three, one + " / space " +
                         StringResourceCreator::createLengthResource(*area.frameThickness));

    area.frameThickness = nullptr;
    // The columns are still three here: with the thickness missing the size part is left out too,
    // and the whole text is empty.
    EXPECT_EQ(whole->createRightContent(), "") << "no thickness, no text";
}

TEST_F(WholePreviewTest, ProgressItemsTakeTheirZOrdersOnlyFromDrawsWithAnImage) {
    model::ImageSpec spec;
    spec.name = "held.jpg";
    spec.dataSpec =
        model::ImageDataSpec{model::ColorFormat::RGB, 100, 100, model::BitDepth::Bits8, {}};
    auto image = model::Image::create(*model::ImageID::create(1), spec, false);
    std::vector<std::shared_ptr<model::ImageDraw>> models;
    // Makes one draw, 1000 wide, at the given left edge and with an image id that may be null. The
    // model draw also goes into the list above, which keeps it for the whole test.
    const auto draw = [&](const std::shared_ptr<model::ImageID>& id, int32_t left) {
        models.push_back(model::ImageDraw::create(nullptr, model::Rect(), model::Rect(),
                                                  model::Rect(left, 0, 1000, 1000), false, 255, 0,
                                                  0, id, nullptr, 0));
        return ImageDrawPresentationModel::convert(models.back());
    };
    // The draw without an image is in the middle on purpose: at the end it could not show whether
    // it uses up a z-order.
    area.imageDraws = {draw(image->getId(), 0), draw(nullptr, 2000), draw(image->getId(), 4000)};
    const auto whole = processor();
    whole->updateImageAndDrawInfo();
    ASSERT_EQ(area.progressDraws.size(), 2u);
    // Three draws give two items with consecutive numbers. If the skipped draw were counted, the
    // second item would have 4053.
    EXPECT_EQ(area.progressDraws[0]->getZIndex(), 4051);
    EXPECT_EQ(area.progressDraws[1]->getZIndex(), 4052);

    // No draws: the items set before stay.
    area.imageDraws.clear();
    whole->updateImageAndDrawInfo();
    EXPECT_EQ(area.progressDraws.size(), 2u);
}

TEST_F(WholePreviewTest, AReleaseWithoutAnAcceptedPressDoesNothing) {
    const auto whole = processor();
    auto event = model::MouseEventData::create();
    event->setPosition(model::PointDouble::create(10, 10));
    // No press came before, so neither the release nor the end of a drag has anything to finish,
    // and no drag target is set.
    whole->onMouseUp(event);
    whole->onMouseDragEnd(event);
    EXPECT_EQ(area.dragTargetHandler, nullptr);
    // A press with no transform is ignored.
    area.affineTransform = nullptr;
    // The same event is now a proper single left click, so the missing transform is what makes the
    // press be ignored.
    event->setIsLeftButtonPressed(true);
    event->setClickCount(1);
    whole->onMouseClick(event);
    EXPECT_EQ(area.dragTargetHandler, nullptr);
}

// An enter makes the editing aids of a pointer over the page once; another
// enter before a leave, or one the views send while the aids are being set,
// makes nothing again.
TEST_F(PreviewProcessorTest, EnterAndLeaveMakeTheEditingAidsOnceEachAndNeverWithinEachOther) {
    const auto processor = std::make_shared<DefaultPreviewProcessor>(
        area, area, std::make_shared<CommonPreviewProcessor>(area, kMain), *owner,
        RgbaColorPresentationModel::create(255, 140, 140, 140));
    const auto event = model::MouseEventData::create();
    // Counts the answers from the views and stops them at 100, so a processor that let them
    // through would fail the counts below and not recurse without end.
    int nested = 0;
    // Plays the views: it runs while the aids are being set and both enters again and asks for the
    // aids directly. Neither may lead to a second set.
    area.onAuxiliaryDraws = [&] {
        if (++nested < 100) {
            processor->onMouseEnter(event);
            processor->createAuxiliaryDraws();
        }
    };
    processor->onMouseEnter(event);
    EXPECT_TRUE(area.auxiliaryDrawing);
    EXPECT_EQ(area.auxiliaryDrawSets, 1) << "the views' answers made the aids again";
    processor->onMouseEnter(event);
    EXPECT_EQ(area.auxiliaryDrawSets, 1);

    // The same from the other side: a leave and a direct request that arrive while the aids are
    // being taken away.
    area.onAuxiliaryDraws = [&] {
        if (++nested < 100) {
            processor->onMouseLeave(event);
            processor->createAuxiliaryDraws();
        }
    };
    processor->onMouseLeave(event);
    EXPECT_FALSE(area.auxiliaryDrawing);
    // The count runs on from the enter: one set to make the aids and one more to remove them.
    EXPECT_EQ(area.auxiliaryDrawSets, 2);
    processor->onMouseLeave(event);
    EXPECT_EQ(area.auxiliaryDrawSets, 2);
}

TEST_F(PreviewProcessorTest, APaperOfWidthZeroEmptiesTheTransformsAndTheAuxiliaryDraws) {
    const auto processor = std::make_shared<DefaultPreviewProcessor>(
        area, area, std::make_shared<CommonPreviewProcessor>(area, kMain), *owner,
        RgbaColorPresentationModel::create(255, 140, 140, 140));
    // The width alone is zero; the height of 20000 does not save the paper from being treated as
    // empty.
    area.paperSize = RectPresentationModel::create(0, 0, 0, 20000);
    // Everything is filled beforehand, so the nulls and empty lists checked below must come from
    // the update.
    area.affineTransform = AffineTransformPresentationModel::create();
    area.affine_MtoV = AffineTransformPresentationModel::create();
    area.auxiliaryDraws = {RectDrawDoublePresentationModel::create()};
    area.iconDraws = {IconDrawPresentationModel::create()};
    processor->updateImageAndDrawInfo();
    EXPECT_EQ(area.affineTransform, nullptr);
    EXPECT_EQ(area.affine_MtoV, nullptr);
    EXPECT_TRUE(area.auxiliaryDraws.empty());
    EXPECT_TRUE(area.iconDraws.empty());
}

TEST_F(PreviewProcessorTest, BeforeTheFirstCategoryThePreviewAreaDoesNothing) {
    auto event = model::MouseEventData::create();
    event->setPosition(model::PointDouble::create(10, 10));
    event->setClickCount(1);
    // The owner has no processor yet, so there is nothing to pass these events and updates to;
    // each call simply has to return.
    owner->mouseClick(event);
    owner->mouseDrag(event);
    owner->mouseUp(event);
    owner->mouseLeave(event);
    owner->updateImages();
    owner->closeLeftClickMenu();
    EXPECT_EQ(owner->getPreviewProcessor(), nullptr);
    // Without a processor the getters fall back to fixed answers: a scale of 0, the main cache id,
    // null for the accessors, and margins of 20 that do not depend on a category.
    EXPECT_EQ(owner->getDisplayPreviewScale(), 0.0);
    EXPECT_EQ(owner->getImageCacheSystemID(), kMain);
    EXPECT_EQ(owner->accessor().getLayoutAccessor(), nullptr);
    EXPECT_EQ(owner->accessor().getGWFrameSetAccessor(), nullptr);
    EXPECT_EQ(owner->accessor().getAreaMarginX_gunit(), 20);
    EXPECT_EQ(owner->accessor().getAreaMarginY_gunit(), 20);
}

} // namespace
} // namespace qmk::view_model
