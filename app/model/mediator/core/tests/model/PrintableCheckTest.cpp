// Whether everything drawn lies inside the print area, over a real main
// model with a real JPEG in its slot.
#include "PreviewServicesFixture.h"

#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/service/ApplicationServiceContainer.h"
#include "qmk/service/DrawContentsPrintableCheckService.h"
#include "qmk/service/ImageSlotAddService.h"
#include "qmk/service/ImageSlotMoveService.h"
#include "qmk/service/PrintSettingOperationService.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// The text settings of a layout that prints no text.
class NoTexts final : public ITextSettingAccessor {
public:
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo*) const override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID&,
                                                                        int) const override {
        return nullptr;
    }
    unsigned getTextInputSlotLineCount() const override { return 1; }
    unsigned getPhotoInfoSlotLineCount() const override { return 1; }
    // Heights of 0 go with the display switches below, which are all off: text takes no room and
    // cannot influence the check.
    unsigned getTextInputSlotLineHeight(int, TextSlotTypeID) const override { return 0; }
    unsigned getPhotoInfoSlotLineHeight(int, const ImageID&, int) const override { return 0; }
    bool isDisplayPrintPhotoInfo() const override { return false; }
    bool isDisplayPrintHeader() const override { return false; }
    bool isDisplayPrintFooter() const override { return false; }
    bool isDisplayPrintPrintSettings() const override { return false; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override {
        return HeaderFooterPositionLongEdge;
    }
    bool isAlignPhotoInfoWithHFPosition() const override { return false; }
};

class PrintableCheckTest : public PreviewServicesTest {
protected:
    // The check as the container makes it, over a layout without text settings.
    MQTResult check() const {
        // The service is made anew for each call, so a test can change the layout or the print
        // setting between two checks. It gets texts_ in place of the layout's own text settings,
        // which keeps the result down to the image alone.
        const auto printSetting = model_->getPrinter()->getPrintSetting();
        const service::DrawContentsPrintableCheckService service(
            *printSetting, *model_->getLayoutCategoryType(), layout(), layout(), imageRoot(),
            model_->getImageDataCreator(), texts_, false, true);
        return service.canPrintAllDrawContents();
    }
    void placeImage() {
        const auto photo = importJpegs(1).front();
        // The drop point is the centre of the first slot, so the image lands in that slot. The
        // test needs a layout with at least one slot, and at(0) throws if there is none.
        const Point centre = layout().getCurrentImageSlots().at(0)->getRect_100mm()->centerPoint();
        ASSERT_EQ(services().imageSlotAddService()->assignThumbnailDropImage(
                      *ThumbnailDataInt::create(photo, centre)),
                  MQTResultSuccess);
    }
    void setBorderlessPrint(bool on) {
        // The change runs as a model operation because the layout takes over the borderless
        // setting in the follow-ups at the end of the operation. Without it the layout could still
        // hold the old value when the check runs.
        mediator().operateModel([&] {
            model_->getPrinter()->changeBorderless(on);
            return MQTResultSuccess;
        });
    }

    NoTexts texts_;
};

TEST_F(PrintableCheckTest, AnImageInsideThePrintableAreaCanBePrinted) {
    start();
    placeImage();
    EXPECT_EQ(check(), MQTResultSuccess);
}

TEST_F(PrintableCheckTest, AnImageBleedingIntoTheMarginNeedsBorderlessPrinting) {
    start(kCategoryArrange);
    placeImage();
    // To the paper's corner, past the printable area's 3 mm margin.
    services().imageSlotMoveService()->moveCurrentImageSlot(Point(0, 0));
    // Confirms that the move really took the slot past the printable area. If it had been held
    // back at the margin, the checks below would say nothing about bleeding images.
    ASSERT_LT(layout().currentImageSlotRect_100mm().getLeft(),
              layout().getPrintableRect()->getLeft());
    ASSERT_FALSE(layout().isApplyBorderlessPrint());
    EXPECT_EQ(check(), MQTResultPrintPortions);
    setBorderlessPrint(true);
    EXPECT_TRUE(layout().isApplyBorderlessPrint()) << "the layout follows the print setting";
    EXPECT_EQ(check(), MQTResultSuccess) << "the print area is the whole paper";
}

TEST_F(PrintableCheckTest, BorderlessChosenInThePrintSettingsAreaLetsABleedingImagePrint) {
    start(kCategoryArrange);
    placeImage();
    services().imageSlotMoveService()->moveCurrentImageSlot(Point(0, 0));
    // A reference to the model's own setting, so the later expectation reads the value after the
    // operation without fetching it again.
    const auto& setting = *model_->getPrinter()->getPrintSetting();
    ASSERT_TRUE(setting.canBorderlessPrint());
    const auto operations =
        mediator().applicationServiceContainer()->printSettingOperationService();
    ASSERT_NE(operations, nullptr);
    // Switched off explicitly so that the test does not depend on the setting the printer starts
    // with. The check must then refuse, which makes the later success an effect of the switch.
    operations->changeIsBorderlessPrint(false);
    ASSERT_EQ(check(), MQTResultPrintPortions);

    keepSnapshot();
    operations->changeIsBorderlessPrint(true);
    EXPECT_TRUE(setting.isBorderlessPrint());
    EXPECT_TRUE(layout().isApplyBorderlessPrint());
    EXPECT_EQ(check(), MQTResultSuccess);
    // Changing borderless printing through the service leaves no step to undo, although the layout
    // changed with it.
    EXPECT_FALSE(history().getCanUndo());
}

TEST_F(PrintableCheckTest, TheGetterGivesNoServiceForAnUnknownCategory) {
    start();
    // The getter answers null for a category it does not know, so callers must test the pointer
    // before they use the service.
    EXPECT_EQ(services().drawContentsPrintableCheckService(4), nullptr);
    EXPECT_NE(services().drawContentsPrintableCheckService(kCategoryStandard), nullptr)
        << "the start-up gives the layout its text settings";
}

} // namespace
} // namespace qmk::model::testing
