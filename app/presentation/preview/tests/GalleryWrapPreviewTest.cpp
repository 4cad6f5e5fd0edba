// The gallery wrap's rotate-90-angle preview calculator and its two
// floating-menu processors.
#include "FakeFrameSet.h"
#include "FakeFrameSetting.h"
#include "LayoutAccessorStub.h"
#include "PlainGalleryWrap.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/presentation/preview/GWPrintPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/GWRotate90AnglePreviewCalculator.h"
#include "qmk/presentation/preview/GWWholePreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/Rotate90AnglePreviewCalculator.h"
#include "qmk/printsettings/PaperSizeData.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::view_model {
namespace {

using previewtest::PlainGalleryWrap;

// The application's calculator with the print turn fixed by the test.
class TurnedCalculator : public model::Rotate90AngleCalculator {
public:
    // The base class gets null for both arguments, so the two overrides below answer from the flag
    // alone and never reach the base versions.
    TurnedCalculator()
        : model::Rotate90AngleCalculator(nullptr, nullptr) {}
    // Read at the moment of each call, so a test can flip it after a preview calculator has been
    // built and see whether that calculator asks again.
    bool turned = false;
    bool isActualRotate90Angle() const override { return turned; }
    bool isCurrentPageActualRotate90Angle() const override { return turned; }
};

// A preview calculator answering a fixed main frame.
class FixedFrameCalculator : public IRotate90AnglePreviewCalculator {
public:
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return 0;
    }
    // The outer and the inner rectangle differ in all four numbers, so an expectation of 100, 200,
    // 3000, 4000 also proves which of the two a menu asked for.
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(100, 200, 3000, 4000);
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(600, 700, 2000, 3000);
    }
};

class GalleryWrapPreview : public ::testing::Test {
protected:
    // Gives a fresh image with only its own turn set, counted in quarter turns from 0 to 3.
    std::shared_ptr<model::GWImageInfo> imageRotated(model::ImageRotate rotate) {
        auto image = std::make_shared<model::GWImageInfo>();
        image->setRotate(rotate);
        return image;
    }

    // The tests build their calculators and menus as locals from these members, so the members
    // outlive whatever points or refers to them.
    model::fakes::FakePrintSetting printSetting;
    model::LayoutAccessorStub layout;
    PlainGalleryWrap galleryWrap;
    TurnedCalculator application;
    testing::FakeFrameSet frameSet;
    testing::FakeFrameSetting frameSetting;
};

TEST_F(GalleryWrapPreview, TheWholePreviewIsNeverTurnedThePrintPreviewFollowsThePrint) {
    application.turned = true;
    // The first argument picks the preview: 0 is the whole preview, 1 the print preview. All other
    // arguments are equal, so this number alone explains the different answers below.
    const GWRotate90AnglePreviewCalculator whole(0, printSetting, layout, galleryWrap, application);
    const GWRotate90AnglePreviewCalculator print(1, printSetting, layout, galleryWrap, application);
    EXPECT_FALSE(whole.isRotate90Angle());
    EXPECT_TRUE(print.isRotate90Angle());
    // The calculator built earlier is asked again, so it must follow the application's present
    // answer and not one remembered from construction.
    application.turned = false;
    EXPECT_FALSE(print.isRotate90Angle());
}

TEST_F(GalleryWrapPreview, ATurnedPreviewDrawsEachImageAQuarterTurnBack) {
    application.turned = true;
    const GWRotate90AnglePreviewCalculator whole(0, printSetting, layout, galleryWrap, application);
    const GWRotate90AnglePreviewCalculator print(1, printSetting, layout, galleryWrap, application);
    // Indexed by the image's own turn: one quarter less, modulo four. Turn 0 wraps round to 3, and
    // turn 3 becomes 2.
    const model::ImageRotate turnedBack[] = {3, 0, 1, 2};
    for (model::ImageRotate rotate = 0; rotate < 4; ++rotate) {
        SCOPED_TRACE(rotate);
        EXPECT_EQ(print.getGWImageRotate(imageRotated(rotate)), turnedBack[rotate]);
        // The whole preview hands the image's turn through unchanged, although the application
        // reports a turned print.
        EXPECT_EQ(whole.getGWImageRotate(imageRotated(rotate)), rotate);
    }
    // A missing image is answered with a plain 0 before any turning back; the turned-back value of
    // 0 would have been 3.
    EXPECT_EQ(print.getGWImageRotate(nullptr), 0);
}

TEST_F(GalleryWrapPreview, OrdinaryPagesHaveNoFrameAndNoImageTurn) {
    application.turned = true;
    const Rotate90AnglePreviewCalculator calculator(printSetting, layout, application);
    EXPECT_TRUE(calculator.isRotate90Angle());
    // The image's own turn of 2 is ignored here, even while the page itself reports being turned.
    EXPECT_EQ(calculator.getGWImageRotate(imageRotated(2)), 0);
    EXPECT_EQ(calculator.mainFrameRect_100mm(frameSetting), model::Rect(0, 0, 0, 0));
    EXPECT_EQ(calculator.mainFrameOuterRect_100mm(frameSetting), model::Rect(0, 0, 0, 0));
}

TEST_F(GalleryWrapPreview, WithoutAFrameSetBothMenusOfferNothingAndAZeroRectangle) {
    const FixedFrameCalculator calculator;
    // Two ways to lack a frame set: no gallery wrap at all, and a wrap to which this test assigns
    // none.
    const PlainGalleryWrap* wraps[] = {nullptr, &galleryWrap};
    for (const PlainGalleryWrap* wrap : wraps) {
        SCOPED_TRACE(wrap != nullptr);
        GWWholePreviewFloatingMenuProcessor whole(nullptr, wrap, calculator);
        GWPrintPreviewFloatingMenuProcessor print(nullptr, wrap, printSetting, calculator);
        // The casts give both list elements one common pointer type, without which the braced list
        // could not be deduced.
        for (IPreviewFloatingMenuProcessor* menu :
             {static_cast<IPreviewFloatingMenuProcessor*>(&whole),
              static_cast<IPreviewFloatingMenuProcessor*>(&print)}) {
            EXPECT_FALSE(menu->getCanTrim());
            EXPECT_FALSE(menu->getCanRotate());
            // The calculator would answer a main frame that is not zero, so an empty rectangle
            // shows that the print menu does not use it without a frame set.
            EXPECT_EQ(menu->getDstRect_100mm(), model::Rect(0, 0, 0, 0));
        }
    }
}

TEST_F(GalleryWrapPreview, MenusOfferTrimAndRotateOnlyForAFrameSetWithAnImage) {
    const FixedFrameCalculator calculator;
    galleryWrap.frameSet = &frameSet;
    galleryWrap.frameSetting = &frameSetting;
    // Only the whole menu uses this size, placed at the origin; the print menu takes its
    // rectangle, position included, from the calculator.
    frameSet.outer = model::Size(5000, 6000);
    GWWholePreviewFloatingMenuProcessor whole(nullptr, &galleryWrap, calculator);
    GWPrintPreviewFloatingMenuProcessor print(nullptr, &galleryWrap, printSetting, calculator);
    EXPECT_EQ(whole.getDstRect_100mm(), model::Rect(0, 0, 5000, 6000));
    EXPECT_EQ(print.getDstRect_100mm(), model::Rect(100, 200, 3000, 4000));
    // The frame set has no image yet. It gets one after both menus were built, so they must look
    // at the frame set on each call.
    EXPECT_FALSE(whole.getCanTrim());
    frameSet.image = imageRotated(0);
    for (IPreviewFloatingMenuProcessor* menu :
         {static_cast<IPreviewFloatingMenuProcessor*>(&whole),
          static_cast<IPreviewFloatingMenuProcessor*>(&print)}) {
        EXPECT_TRUE(menu->getCanTrim());
        EXPECT_TRUE(menu->getCanRotate());
        EXPECT_FALSE(menu->getIsInscribed());
        EXPECT_FALSE(menu->getCanSetImageSlotSize());
        EXPECT_FALSE(menu->getCanSwitchInscribe());
        EXPECT_FALSE(menu->getSlotSizeSettingVisibility());
        EXPECT_FALSE(menu->getSwitchInscribeVisibility());
        EXPECT_EQ(menu->getAddImageSlotVisibility(), 2);
        // Compares addresses: the menu must hand back the very calculator it was given, not a
        // copy.
        EXPECT_EQ(&menu->getRotate90AnglePreviewCalculator(), &calculator);
        int trimWindows = 0;
        int imageEditWindows = 0;
        // Of the two callbacks only the second may run, so asking a gallery wrap for the trim
        // window leads to image editing.
        menu->executeShowTrimWindow([&] { ++trimWindows; }, [&] { ++imageEditWindows; });
        EXPECT_EQ(trimWindows, 0);
        EXPECT_EQ(imageEditWindows, 1);
    }
    // A frame set without a frame setting has no main frame to place the print menu by.
    galleryWrap.frameSetting = nullptr;
    EXPECT_EQ(print.getDstRect_100mm(), model::Rect(0, 0, 0, 0));
}

} // namespace
} // namespace qmk::view_model
