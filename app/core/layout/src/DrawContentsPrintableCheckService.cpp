#include "qmk/core/layout/DrawContentsPrintableCheckService.h"

#include "qmk/common/Size.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/ImageRequestCalc.h"
#include "qmk/printjob/LineDraw.h"
#include "qmk/printjob/TextDraw.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

namespace qmk::service {

DrawContentsPrintableCheckService::DrawContentsPrintableCheckService(
    const model::IPrintSettingAccessor& printSetting,
    const model::ILayoutCategoryAccessor& category, const model::ILayoutPrintValidator& validator,
    const model::ILayoutAccessor& layout, const model::IImageRootAccessor& imageRoot,
    std::shared_ptr<model::ImageDataCreator> imageDataCreator,
    const model::ITextSettingAccessor& /*textSetting*/, bool sizeRequired, bool print)
    : validator_(validator)
    , imageRoot_(imageRoot)
    , imageDataCreator_(std::move(imageDataCreator))
    , category_(category.getCurrentLayoutCategoryTypeID())
    , borderless_(printSetting.canBorderlessPrint() && printSetting.isBorderlessPrint())
    , fitRoll_(printSetting.fitRollStatus() == model::StateID::Enabled &&
               printSetting.isFitRoll()) {
    if (const auto printable = validator_.getPrintableRect()) {
        printableRect_ = *printable;
    }
    printArea_ = borderless_ ? validator_.paperRect_100mm() : printableRect_;
    const int32_t roll = printSetting.isCurrentInputBinRollPaper() && printSetting.hasRollPaper()
                             ? printSetting.getRollPaperWidth()
                             : 0;
    sheetWiderThanRoll_ = roll > 0 && validator_.paperRect_100mm().getWidth() > roll;
    creator_ = std::make_unique<model::DrawContentsCreator>(layout, imageDataCreator_, imageRoot_,
                                                            sizeRequired, print);
}

DrawContentsPrintableCheckService::~DrawContentsPrintableCheckService() = default;

MQTResult DrawContentsPrintableCheckService::canPrintAllDrawContents() const {
    const uint32_t pages = validator_.getTotalPageCount();
    if (pages == 0) {
        return MQTResult::InvalidParameter;
    }
    if (sheetWiderThanRoll_) {
        return MQTResult::PrintPortions;
    }
    if (category_ != model::kCategoryNesting) {
        if (validator_.isApplyBorderlessPrint()) {
            return MQTResult::Success;
        }
        if (category_ == model::kCategoryStandard && fitRoll_) {
            return canPrintDrawContentsOnPage(validator_.currentLayoutPageIndex());
        }
    }
    for (uint32_t page = 0; page < pages; ++page) {
        if (const MQTResult result = canPrintDrawContentsOnPage(page);
            result != MQTResult::Success) {
            return result;
        }
    }
    return MQTResult::Success;
}

MQTResult DrawContentsPrintableCheckService::canPrintDrawContentsOnPage(uint32_t pageIndex) const {
    creator_->setCurrentPage(pageIndex);
    for (const auto& draw : creator_->createImageDrawContents({})) {
        const auto id = draw ? draw->getImageID() : nullptr;
        if (!id) {
            continue;
        }
        model::ImageSize pixels;
        if (!imageRoot_.imageSize(*id, &pixels)) {
            continue;
        }
        model::Rect trim;
        if (!imageRoot_.imageTrimRect(*id, draw->getImageItemId(), &trim)) {
            continue;
        }
        model::Size size(pixels);
        if (!trim.isEmpty()) {
            size = trim.getSize();
        }
        const auto dst = draw->getDstRect();
        const model::Rect covered = model::ImageRequestCalc::getDstImageDrawRect_100mm(
            dst ? *dst : model::Rect(), size, draw->getIsInscribed(), draw->getRotate());
        if (!printArea_.containsRect(covered)) {
            return MQTResult::PrintPortions;
        }
    }
    for (const auto& line : creator_->createLineDrawContents()) {
        const auto start = line ? line->getStartPoint_100mm() : nullptr;
        const auto end = line ? line->getEndPoint_100mm() : nullptr;
        if ((start && !printArea_.containsPoint(*start)) ||
            (end && !printArea_.containsPoint(*end))) {
            return MQTResult::PrintPortions;
        }
    }
    for (const auto& text : creator_->createTextDrawContents()) {
        const auto dst = text ? text->getDstRect() : nullptr;
        if (dst && !printArea_.containsRect(*dst)) {
            return MQTResult::PrintPortions;
        }
    }
    return MQTResult::Success;
}

} // namespace qmk::service
