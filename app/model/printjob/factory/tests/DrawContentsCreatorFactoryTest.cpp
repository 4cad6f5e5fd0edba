// The creator each layout category gets, and none when an input it needs is
// missing or the category is unknown.
#include "qmk/printjob/factory/DrawContentsCreatorFactory.h"

#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/gallerywrap/GridPos.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printjob/DrawContentsCreator.h"

#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "PrintJobImages.h"
#include "PrintJobLayout.h"
#include "qmk/image/ImageIDSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::model {
namespace {

// Makes no task and never calls the callback back, which is enough here: the tests build creators
// and ask for lines, not for image draws.
struct FactoryPreviews : IPreviewImageCreator {
    std::shared_ptr<common::ITask> createPreviewAsync(ImageCacheSystemID, const ImageID&, int,
                                                      uint32_t, uint32_t, PreviewCallback, void*,
                                                      std::shared_ptr<GWImageDataParam>) override {
        return nullptr;
    }
    void cancel(const ImageID&, common::ITask*) override {}
    bool getIsZoomScale(const ImageID&, int, RenderingMode) override { return false; }
};

// Keeps the setting in a public member that layoutSetting() returns, so a case can reset it and
// leave the layout itself in place.
struct FactoryLayout : testing::PrintJobLayout {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutSetting> layoutSetting() const override { return setting; }
};

// Gives the real calculator a default constructor, so that FactoryInputs can hold it as a plain
// member.
class FactoryRotateCalculator : public Rotate90AngleCalculator {
public:
    FactoryRotateCalculator()
        : Rotate90AngleCalculator(nullptr, nullptr) {}
};

// Every input present; each case takes away what it names.
struct FactoryInputs {
    FactoryLayout layout;
    // Already a pointer, so a case resets it directly; the other inputs are objects and need the
    // separate pointers below.
    std::shared_ptr<IPreviewImageCreator> previews = std::make_shared<FactoryPreviews>();
    testing::PrintJobImages images;
    fakes::FakePrintSetting print;
    qmk::testing::FakeFrameSetting frameSetting;
    qmk::testing::FakeFrameSet frameSet;
    FactoryRotateCalculator calculator;

    // These pointers aim at the members above, which are built first because members initialise in
    // declaration order. A copy of the struct would still point into the original, so each case
    // makes its own.
    const ILayoutAccessor* layoutIn = &layout;
    const IImageRootAccessor* imagesIn = &images;
    const IPrintSettingAccessor* printIn = &print;
    const IGWFrameSettingAccessor* frameSettingIn = &frameSetting;
    const IGWFrameSetAccessor* frameSetIn = &frameSet;
    // The same fake serves as accessor and modifier; clearing one pointer leaves the other set, so
    // each can be missing alone.
    IGWFrameSetModifier* modifierIn = &frameSet;
    const IRotate90AngleCalculator* calculatorIn = &calculator;

    // Passes a copy of previews, so the inputs stay whole after the call. All four flags are
    // false; the flag test calls the factory directly instead.
    std::shared_ptr<IDrawContentsCreator> make(TypeID category) {
        return DrawContentsCreatorFactory::createDrawContentsCreator(
            category, layoutIn, previews, imagesIn, printIn, frameSettingIn, frameSetIn, modifierIn,
            calculatorIn, false, false, false, false);
    }
};

TEST(DrawContentsCreatorFactory, LayoutCategoriesGetTheLayoutCreatorAndGalleryWrapsTheirOwn) {
    for (const TypeID category : {kCategoryStandard, kCategoryArrange, kCategoryNesting}) {
        FactoryInputs in;
        // The gallery wrap's inputs are not needed here.
        in.frameSettingIn = nullptr;
        in.frameSetIn = nullptr;
        in.modifierIn = nullptr;
        in.calculatorIn = nullptr;
        in.printIn = nullptr;
        const auto creator = in.make(category);
        // The cast gives null both for no creator and for one of another type, so this one check
        // covers both failures.
        EXPECT_TRUE(std::dynamic_pointer_cast<DrawContentsCreator>(creator)) << category;
    }
    FactoryInputs in;
    // The gallery wrap must do without the image root, the one pointer its branch does not test.
    in.imagesIn = nullptr;
    EXPECT_TRUE(std::dynamic_pointer_cast<GWDrawContentsCreator>(in.make(kCategoryGalleryWrap)));
}

TEST(DrawContentsCreatorFactory, AMissingInputOrAnUnknownCategoryGivesNoCreator) {
    struct Row {
        const char* what;
        TypeID category;
        // A plain function pointer: the lambdas in the rows convert to it only while they capture
        // nothing, so they work solely on the inputs passed in.
        void (*takeAway)(FactoryInputs&);
    };
    // The rows for categories 4 and 99 take nothing away, so only the category can be the reason
    // for the missing creator.
    const Row rows[] = {
        {"no layout setting", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.layout.setting = nullptr; }},
        {"category 4", 4, [](FactoryInputs&) {}},
        {"category 99", 99, [](FactoryInputs&) {}},
        {"no image data creator", kCategoryStandard,
         [](FactoryInputs& in) { in.previews = nullptr; }},
        {"no image root", kCategoryArrange, [](FactoryInputs& in) { in.imagesIn = nullptr; }},
        {"no layout", kCategoryNesting, [](FactoryInputs& in) { in.layoutIn = nullptr; }},
        {"gallery wrap without layout", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.layoutIn = nullptr; }},
        {"gallery wrap without image data creator", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.previews = nullptr; }},
        {"no print setting", kCategoryGalleryWrap, [](FactoryInputs& in) { in.printIn = nullptr; }},
        {"no frame setting", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.frameSettingIn = nullptr; }},
        {"no frame set", kCategoryGalleryWrap, [](FactoryInputs& in) { in.frameSetIn = nullptr; }},
        {"no frame set modifier", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.modifierIn = nullptr; }},
        {"no rotate calculator", kCategoryGalleryWrap,
         [](FactoryInputs& in) { in.calculatorIn = nullptr; }},
    };
    for (const auto& row : rows) {
        // Fresh inputs for each row: with shared ones, an earlier removal would still be in force
        // and a later row could pass for the wrong reason.
        FactoryInputs in;
        row.takeAway(in);
        EXPECT_FALSE(in.make(row.category)) << row.what;
    }
}

TEST(DrawContentsCreatorFactory, TheGalleryWrapCreatorTakesThePrintAndPreviewFlags) {
    FactoryInputs in;
    in.frameSet.frames.push_back(GWFrameInfo::create(1, *GridPos::create(0, 0),
                                                     Rect(0, 0, 20000, 25000), Size(28000, 33000)));
    // Set for both creators below, so the empty line list of the first comes from its flags and
    // not from the setup.
    in.frameSetting.foldLine = true;
    // The whole preview draws no lines on screen but does in a print.
    const auto preview = DrawContentsCreatorFactory::createDrawContentsCreator(
        kCategoryGalleryWrap, &in.layout, in.previews, nullptr, &in.print, &in.frameSetting,
        &in.frameSet, &in.frameSet, &in.calculator, false, false, false, true);
    // Stops the test on a null creator, which the next line would otherwise dereference.
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->createLineDrawContents().empty());
    // The flags are sizeRequired, print, rollPaperPreview and wholePreview, in that order. Two
    // differ from the call above, but the factory does not pass sizeRequired to the gallery wrap's
    // creator, so print alone accounts for the change from no lines to 16.
    const auto print = DrawContentsCreatorFactory::createDrawContentsCreator(
        kCategoryGalleryWrap, &in.layout, in.previews, nullptr, &in.print, &in.frameSetting,
        &in.frameSet, &in.frameSet, &in.calculator, true, true, false, true);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->createLineDrawContents().size(), 16u);
}

} // namespace
} // namespace qmk::model
