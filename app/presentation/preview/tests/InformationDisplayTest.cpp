// The information list of a preview image: which lines appear for the
// layout category, the slot operations and the colour mode, and how the
// resolution and the output size read, over a real image root and real
// colour and correction settings.
#include "FakeFrameSetting.h"
#include "LayoutAccessorStub.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Environment.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/DefaultInformationDisplayManager.h"
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"
#include "qmk/presentation/preview/GWImageInformationFactory.h"
#include "qmk/presentation/preview/GWInformationDisplayManager.h"
#include "qmk/presentation/preview/ImageInformationFactory.h"
#include "qmk/presentation/preview/LayoutInformationFactory.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using Labels = std::vector<std::string>;

// A layout that holds one slot for every image item and says whether slot
// operations are available.
class OneSlotLayout : public model::LayoutAccessorStub {
public:
    bool slotOperations = true;
    // The slot is 10000 by 5000 hundredths of a millimetre, so 100 × 50 mm. Its 2:1 shape matches
    // the 2000 × 1000 test image, and the output size test relies on that. A test may set the
    // pointer to null to have no slot.
    std::shared_ptr<model::ImageSlotInfo> slot = model::ImageSlotInfo::create(
        std::make_shared<model::Rect>(0, 0, 10000, 5000), true, 0, true, nullptr, nullptr);
    bool isAvailableSlotOperation() const override { return slotOperations; }
    // Both arguments are ignored, so even an image the root does not hold is given this slot.
    std::shared_ptr<model::ImageSlotInfo> imageSlotInfo(const model::ImageID&, int) const override {
        return slot;
    }
};

class InformationDisplay : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // These texts are needed because values are put together from them. An identifier without
        // a text here reads as itself, which is why the tests compare labels with identifiers.
        harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "{0} x {1}");
        harness.setString("IDS_MAIN_INFOPALLET_HEADER_DPI", " dpi");
        image = hold(2000, 1000);
    }

    std::shared_ptr<model::Image> hold(uint32_t width, uint32_t height) {
        model::ImageSpec spec;
        spec.name = "photo.jpg";
        spec.dataSpec = model::ImageDataSpec{
            model::ColorFormat::RGB, width, height, model::BitDepth::Bits8, {}};
        // Resolution is held in thousandths: 300000 reads as 300.0 dpi in the list.
        spec.resolution = model::Resolution{300000, 300000};
        auto held = model::Image::create(*model::ImageID::create(0), spec, false);
        // itemOf takes the front of the item list, which must therefore not be empty before the
        // first list of lines is asked for.
        held->addImageItem();
        // The root is given a list with just this image, under ID 0; the test for an unknown image
        // depends on 99 not being there.
        root->setMasterImages({held});
        return held;
    }
    int itemOf() const { return image->getImageItems().front()->getImageItemID(); }

    // The angle reaches the image and the layout factory alike, so both describe the same turned
    // preview; the colour factory takes none.
    std::shared_ptr<DefaultInformationDisplayManager> manager(Rotate angle = 0) {
        return DefaultInformationDisplayManager::create(
            layout, *root, category, ImageInformationFactory::create(*root, layout, angle),
            LayoutInformationFactory::create(layout, angle),
            ColorInformationFactory::create(*colorManagement, *correction));
    }
    // Builds a new manager and a new list on each call. A test that changes the layout, a trim or
    // the colour mode has to call it again to see the effect.
    IInformationDisplayManager::InformationList lines(Rotate angle = 0) {
        return manager(angle)->createInformationDisplayItems(*image->getId(), itemOf());
    }
    static Labels labelsOf(const IInformationDisplayManager::InformationList& list) {
        Labels labels;
        for (const auto& line : list) {
            labels.push_back(line->getItem());
        }
        return labels;
    }
    // Answers the first line with this label. The text "(none)" stands for a missing line, which
    // keeps it apart from a line that is there with empty content.
    static std::string valueOf(const IInformationDisplayManager::InformationList& list,
                               const std::string& label) {
        for (const auto& line : list) {
            if (line->getItem() == label) {
                return line->getContent();
            }
        }
        return "(none)";
    }

    std::shared_ptr<model::ImageRoot> root = model::ImageRoot::create();
    OneSlotLayout layout;
    model::fakes::FakeCategory category;
    std::shared_ptr<model::ColorManagement> colorManagement = model::ColorManagement::create();
    std::shared_ptr<model::CorrectionSettings> correction = model::CorrectionSettings::create();
    std::shared_ptr<model::Image> image;
};

TEST_F(InformationDisplay, TheLayoutLinesFollowTheCategoryAndTheSlotOperations) {
    const Labels head{"IDS_MYSETTINGS_FILENAME", "IDS_MAIN_LAYOUT_IMAGESIZE",
                      "IDS_MAIN_INFOPALLET_HEADER_RESOLUTION", "IDS_MAIN_INFOPALLET_HEADER_BIT"};
    const Labels tail{"IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS",
                      "IDS_PRINT_STRING_PATTERNPRINT_CONTRAST",
                      "IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE"};
    const std::string marks = "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS";
    struct Case {
        model::TypeID category;
        bool slotOperations;
        Labels layoutLines;
    };
    // Categories 1 and 2 word the lines in terms of the slot, and 3 keeps only the marks. The last
    // row repeats category 0 without slot operations, where even the marks go.
    const Case cases[] = {
        {0, true, {"IDS_MAIN_LAYOUT_POSITION", "IDS_MAIN_LAYOUT_SIZE_SPECIFY", marks}},
        {1,
         true,
         {"IDS_MAIN_LAYOUT_SET_SLOT_POSITION", "IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT",
          marks}},
        {2,
         true,
         {"IDS_MAIN_LAYOUT_SET_SLOT_POSITION", "IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT",
          marks}},
        {3, true, {marks}},
        {0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.category << " " << c.slotOperations);
        category.category = c.category;
        layout.slotOperations = c.slotOperations;
        const auto labels = labelsOf(lines());
        // Stops the test here, because the ranges taken below would run outside a list of fewer
        // than 4 + 3 labels.
        ASSERT_GE(labels.size(), head.size() + tail.size());
        EXPECT_EQ(Labels(labels.begin(), labels.begin() + 4), head);
        EXPECT_EQ(Labels(labels.end() - 3, labels.end()), tail);
        // Between them: the colour space when it can be read, the output size,
        // then the layout lines.
        Labels middle(labels.begin() + 4, labels.end() - 3);
        if (!middle.empty() && middle.front() == "IDS_MAIN_INFOPALLET_HEADER_COLORSPACE") {
            middle.erase(middle.begin());
        }
        // The front element and the range starting at the second one are read next, so an empty
        // middle must end the test.
        ASSERT_FALSE(middle.empty());
        EXPECT_EQ(middle.front(), "IDS_MAIN_INFOPALLET_HEADER_OUTPUTIMAGESIZE");
        EXPECT_EQ(Labels(middle.begin() + 1, middle.end()), c.layoutLines);
        // The longest list has 4 head lines, the colour space, the output size, 3 layout lines and
        // 3 tail lines, which makes 12.
        EXPECT_LE(labels.size(), 12u);
    }
}

TEST_F(InformationDisplay, TheResolutionHasOneDecimalInTheUsersSeparator) {
    EXPECT_EQ(valueOf(lines(), "IDS_MAIN_INFOPALLET_HEADER_RESOLUTION"), "300.0 dpi");
    // The separator is stored for the process and not handed to a factory, so the next list
    // changes although no member of the fixture did.
    model::Environment::storeProcessFloatingPointType(model::FloatingPointType::Comma);
    EXPECT_EQ(valueOf(lines(), "IDS_MAIN_INFOPALLET_HEADER_RESOLUTION"), "300,0 dpi");
}

TEST_F(InformationDisplay, GrayscaleHasNoColourBalanceButKeepsBrightnessAndContrast) {
    correction->setBrightness(-5);
    // Three different values, so that a mix-up of the channels would show in the text below.
    correction->setColorBalanceC(1);
    correction->setColorBalanceM(2);
    correction->setColorBalanceY(3);
    // The placeholders carry positions, so 1, 2 and 3 land after C, M and Y whatever order the
    // text puts them in. It has to be set before the lines are built.
    harness.setString("IDS_MAIN_INFOPALLET_BALANCE_VALUE", "C%1$@ M%2$@ Y%3$@");
    auto list = lines();
    EXPECT_EQ(valueOf(list, "IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS"), "-5");
    EXPECT_EQ(valueOf(list, "IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE"), "C1 M2 Y3");

    auto gray = model::ColorMode::create();
    gray->setId(model::ColorModeID::Grayscale);
    colorManagement->setCurrentColorMode(gray);
    list = lines();
    // The three balance values are still set; it is the colour mode alone that removes the line.
    EXPECT_EQ(valueOf(list, "IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE"), "(none)");
    EXPECT_EQ(valueOf(list, "IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS"), "-5");
    // Contrast was never set, yet it is listed with its default of 0 and not left out.
    EXPECT_EQ(valueOf(list, "IDS_PRINT_STRING_PATTERNPRINT_CONTRAST"), "0");
}

TEST_F(InformationDisplay, TheOutputSizeComesFromTheTrimAndTurnsWithThePreview) {
    const std::string output = "IDS_MAIN_INFOPALLET_HEADER_OUTPUTIMAGESIZE";
    // The width comes first and both numbers have two decimals. No text is set for the unit, so
    // its identifier ends the expected string.
    const auto size = [](const std::string& w, const std::string& h) {
        return w + " x " + h + "IDS_ANY_MM";
    };
    // A 2:1 image inscribed in a 100 × 50 mm slot fills it.
    EXPECT_EQ(valueOf(lines(), output), size("100.00", "50.00"));
    // Trimmed to a square, it is drawn 50 × 50 mm.
    image->getImageItems().front()->setTrimRect(model::Rect(0, 0, 1000, 1000));
    // The slot's height is the limit: a square as wide as the slot would need 100 mm, but only 50
    // are there.
    EXPECT_EQ(valueOf(lines(), output), size("50.00", "50.00"));
    // This trim is 2:1 again and would read 100 × 50 unturned, so the swapped numbers below come
    // from the angle alone.
    image->getImageItems().front()->setTrimRect(model::Rect(0, 0, 1000, 500));
    // A quarter-turned preview shows the height first.
    EXPECT_EQ(valueOf(lines(1), output), size("50.00", "100.00"));
    // Without a slot there is no output size.
    layout.slot = nullptr;
    // The line is left out altogether when the slot is null, not shown with an empty value.
    EXPECT_EQ(valueOf(lines(), output), "(none)");
}

TEST_F(InformationDisplay, AnImageTheRootDoesNotHoldKeepsOnlyTheLinesThatNeedNoImage) {
    layout.slotOperations = false;
    // The layout still answers a slot for this unknown ID, so the output size is missing for want
    // of the image, not of a slot. The image size line does stay.
    const auto list = manager()->createInformationDisplayItems(*model::ImageID::create(99), 0);
    EXPECT_EQ(labelsOf(list),
              (Labels{"IDS_MAIN_LAYOUT_IMAGESIZE", "IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS",
                      "IDS_PRINT_STRING_PATTERNPRINT_CONTRAST",
                      "IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE"}));
}

TEST_F(InformationDisplay, AGalleryWrapImageShowsTheFrameSettingsMarksAndNoSlotLines) {
    testing::FakeFrameSetting frameSetting;
    frameSetting.usingMarks = true;
    // Also used at the end to produce the expected content of the marks line, so that text is not
    // repeated here.
    const auto frameFacts = GWFrameSettingInformationFactory::create(frameSetting);
    // This manager is given neither the category nor a layout of its own; the layout reaches it
    // only through the image factory.
    const auto gw = GWInformationDisplayManager::create(
        *root, GWImageInformationFactory::create(*root, layout, frameSetting, 0, false),
        ColorInformationFactory::create(*colorManagement, *correction), frameFacts);
    // The ordinary page's lines without the slot's, with the frame setting's
    // marks after the output size.
    layout.slotOperations = false;
    // Must be taken while slot operations are off. Otherwise the ordinary list would already hold
    // a marks line and the slot's lines.
    Labels expected = labelsOf(lines());
    const std::string marks = "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS";
    const auto brightness =
        std::find(expected.begin(), expected.end(), "IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS");
    // Inserting before the brightness puts the marks right behind the output size, the last line
    // ahead of the colour lines here.
    expected.insert(brightness, marks);
    // The same expected list has to hold for both values, since a gallery wrap does not depend on
    // slot operations.
    for (const bool slotOperations : {false, true}) {
        layout.slotOperations = slotOperations;
        const auto list = gw->createInformationDisplayItems(*image->getId(), itemOf());
        EXPECT_EQ(labelsOf(list), expected);
        EXPECT_EQ(valueOf(list, marks), frameFacts->createRegistrationMarks(marks)->getContent());
    }
}

} // namespace
} // namespace qmk::view_model
