// Whether everything drawn lies inside the print area, over a real main
// model with a real JPEG in its slot.
#include "PreviewServicesFixture.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/layout/DrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

class PrintableCheckTest : public PreviewServicesTest {
protected:
    // The check as the container makes it for the current category.
    MQTResult check() const {
        const auto service = services().drawContentsPrintableCheckService(
            model_->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID());
        // No test here expects Nothing, so a missing service shows up as a failed comparison
        // instead of a null dereference.
        return service ? service->canPrintAllDrawContents() : MQTResult::Nothing;
    }
    void placeImage() {
        const auto photo = importJpegs(1).front();
        // The drop is addressed by a point, so the centre of slot 0 is used to put the photo in
        // that slot.
        const Point centre = layout().getCurrentImageSlots().at(0)->getRect_100mm()->centerPoint();
        ASSERT_EQ(services().imageSlotAddService()->assignThumbnailDropImage(
                      *ThumbnailDataInt::create(photo, centre)),
                  MQTResult::Success);
    }
    // Changes the printer directly inside a model operation; the test of the print settings area
    // goes through the operation service instead.
    void setBorderlessPrint(bool on) {
        mediator().operateModel([&] {
            model_->getPrinter()->changeBorderless(on);
            return MQTResult::Success;
        });
    }
};

TEST_F(PrintableCheckTest, AnImageInsideThePrintableAreaCanBePrinted) {
    start();
    placeImage();
    EXPECT_EQ(check(), MQTResult::Success);
}

TEST_F(PrintableCheckTest, AnImageBleedingIntoTheMarginNeedsBorderlessPrinting) {
    start(kCategoryArrange);
    placeImage();
    // To the paper's corner, past the printable area's 3 mm margin.
    services().imageSlotMoveService()->moveCurrentImageSlot(Point(0, 0));
    // These two preconditions give the result below its meaning: the slot really starts left of
    // the printable area, and borderless printing is off.
    ASSERT_LT(layout().currentImageSlotRect_100mm().getLeft(),
              layout().getPrintableRect()->getLeft());
    ASSERT_FALSE(layout().isApplyBorderlessPrint());
    EXPECT_EQ(check(), MQTResult::PrintPortions);
    setBorderlessPrint(true);
    EXPECT_TRUE(layout().isApplyBorderlessPrint()) << "the layout follows the print setting";
    // The image has not moved since the PrintPortions result; the borderless setting alone has
    // changed.
    EXPECT_EQ(check(), MQTResult::Success) << "the print area is the whole paper";
}

TEST_F(PrintableCheckTest, BorderlessChosenInThePrintSettingsAreaLetsABleedingImagePrint) {
    start(kCategoryArrange);
    placeImage();
    services().imageSlotMoveService()->moveCurrentImageSlot(Point(0, 0));
    const auto& setting = *model_->getPrinter()->getPrintSetting();
    ASSERT_TRUE(setting.canBorderlessPrint());
    const auto operations =
        mediator().applicationServiceContainer()->printSettingOperationService();
    ASSERT_NE(operations, nullptr);
    // Switched off explicitly, so the test does not depend on the start-up value, and the
    // PrintPortions below confirms that the image bleeds.
    operations->changeIsBorderlessPrint(false);
    ASSERT_EQ(check(), MQTResult::PrintPortions);

    keepSnapshot();
    operations->changeIsBorderlessPrint(true);
    EXPECT_TRUE(setting.isBorderlessPrint());
    EXPECT_TRUE(layout().isApplyBorderlessPrint());
    EXPECT_EQ(check(), MQTResult::Success);
    // The change went through the operation service, yet it must leave nothing to undo.
    EXPECT_FALSE(history().getCanUndo());
}

TEST_F(PrintableCheckTest, APaperChosenAsTheAreaDoesRecomputesWhetherThePageCanBePrinted) {
    start();
    placeImage();
    auto& setting = *model_->getPrinter()->getPrintSetting();
    std::shared_ptr<PaperSizeData> other;
    // Takes the first paper that is not the current one and whose id resolves to an index. Null
    // entries and papers with a negative index are passed over, because the index is needed for
    // the change below.
    for (const auto& paper : setting.getAllPaperSizes()) {
        if (paper && paper->getId() != setting.currentPaperSizeId() &&
            setting.getCurrentPaperSizeIndexByID(paper->getId()) >= 0) {
            other = paper;
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    // A stale answer, which the paper change must replace.
    layout().getCurrentLayoutInfo()->setIsExistEffectivePage(false);
    const auto operations =
        mediator().applicationServiceContainer()->printSettingOperationService();
    // The same paper is given as an object to the operation service and then as an index to the
    // update service; the checks below read the state after both.
    operations->changeCurrentPaperSize(other);
    services().printSettingUpdateService()->changeCurrentPaperSizeIndex(
        setting.getCurrentPaperSizeIndexByID(other->getId()));
    ASSERT_EQ(setting.currentPaperSizeId(), other->getId());
    EXPECT_EQ(layout().paperRect_100mm().getWidth(), setting.paperRect_100mm().getWidth());
    // The test set this flag to false by hand and does not set it back, so true must come from the
    // paper change.
    EXPECT_TRUE(layout().getCurrentLayoutInfo()->getIsExistEffectivePage());
    EXPECT_EQ(check(), MQTResult::Success);
}

// A4 turned is 297 mm wide: on the 24 in and 17 in rolls it prints as laid
// out, on the 10 in roll the printer cannot print the whole sheet, and the
// check says so before the print, even when the photo lies on the roll.
TEST_F(PrintableCheckTest, ASheetWiderThanTheRollInUseCannotBePrintedWhole) {
    start();
    placeImage();
    auto& setting = *model_->getPrinter()->getPrintSetting();
    // The widths below are compared with a roll, so the current input bin must hold roll paper.
    ASSERT_TRUE(setting.isCurrentInputBinRollPaper());
    const int32_t turned = setting.getCurrentPaperSizeIndexByID("iso_a4_210x297mm_R");
    ASSERT_GE(turned, 0);
    services().printSettingUpdateService()->changeCurrentPaperSizeIndex(turned);
    // Lengths are in hundredths of a millimetre: 297 mm is 29700.
    ASSERT_EQ(layout().paperRect_100mm().getWidth(), 29700);
    const auto rolls = setting.rollPaperOption()->getRollPaperOptions();
    // The 24 in, 10 in and 17 in rolls in hundredths of a millimetre: 24 x 25.4 mm = 609.6 mm =
    // 60960. The narrow roll stands in the middle, so the last round also shows that Success comes
    // back after a PrintPortions.
    for (const int32_t width : {60960, 25400, 43180}) {
        SCOPED_TRACE(width);
        int32_t index = -1;
        // Looks the roll up by width, since its position in the options is not fixed here. The
        // index stays -1 when no roll matches, and the assertion below stops the test.
        for (size_t i = 0; i < rolls.size(); ++i) {
            if (static_cast<int32_t>(rolls[i]->getWidth_100mm()) == width) {
                index = static_cast<int32_t>(i);
            }
        }
        ASSERT_GE(index, 0);
        // A roll already in use is not chosen again; the assertion after this block confirms the
        // width in both cases.
        if (setting.getRollPaperWidth() != width) {
            // The local keeps the slot service alive while the roll change uses its raw pointer.
            const auto slots = services().layoutSlotModifyService();
            services().rollPaperUpdateService()->changeCurrentRollPaperIndex(index, slots.get());
        }
        ASSERT_EQ(setting.getRollPaperWidth(), width);
        // 25400 is less than 29700, so the 10 in roll gives PrintPortions; 43180 and 60960 both
        // leave room for the sheet and give Success.
        EXPECT_EQ(check(), width < 29700 ? MQTResult::PrintPortions : MQTResult::Success);
    }
}

TEST_F(PrintableCheckTest, TheGetterGivesNoServiceForAnUnknownCategory) {
    start();
    // 4 is used as an id outside the known categories; the getter must return null and not fall
    // back to another category's check.
    EXPECT_EQ(services().drawContentsPrintableCheckService(4), nullptr);
    EXPECT_NE(services().drawContentsPrintableCheckService(kCategoryStandard), nullptr)
        << "the start-up gives the layout its text settings";
}

} // namespace
} // namespace qmk::model::testing
