// Scaling and turning the pages to a new paper, forgetting images that are no
// longer shown, and the settings gallery wrap leaves at their defaults.
#include "qmk/layout/LayoutPaperChangeCommands.h"

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCommandHost.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutQueries.h"
#include "qmk/layout/LayoutSetting.h"

namespace qmk::model {

void LayoutPaperChangeCommands::updateLayoutByDisplayedImageChanged() {
    auto info = context_.pages();
    auto setting = context_.setting();
    if (!info || !setting) {
        return;
    }
    setting->synchronizeImageRoot();
    info->removeSlotImageRelation(setting->getImages());
}

void LayoutPaperChangeCommands::clearAtGalleryWrap() {
    auto setting = context_.setting();
    if (!setting) {
        return;
    }
    setting->synchronizeImageRoot();
    setting->synchronizePrintSetting();
    setting->setIsApplyingAllImages(false);
    setting->setIsApplyingAllPages(true);
    setting->setIsBlackBlankArea(false);
    if (const auto list = setting->getMarginAlignments(); !list.empty()) {
        setting->setCurrentMarginAlignment(list.front());
    }
    if (const auto list = setting->getCenterAlignments(); !list.empty()) {
        setting->setCurrentCenterAlignment(list.front());
    }
    if (const auto list = setting->getImagePositionTypes(); !list.empty()) {
        setting->setCurrentImagePositionType(list.front());
    }
}

LayoutInfo::RectLimiter LayoutPaperChangeCommands::scaleLimit() const {
    if (host_.layoutIsCurrentLayoutFixed()) {
        return {};
    }
    auto setting = context_.setting();
    if (!setting || !setting->getPaperSizeInfo()) {
        return {};
    }
    const Rect area = queries_.paperRect_100mm();
    const Size maxSize = setting->getSlotSizeMax_100mm();
    return [area, maxSize](const Rect& rect) { return LayoutCalc::limitRect(rect, area, maxSize); };
}

void LayoutPaperChangeCommands::scaleAllSlotsBySimilarity(double widthScale, double heightScale) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    if (const auto limit = scaleLimit()) {
        info->scaleAllSlotsBySimilarity(widthScale, heightScale, limit);
    }
}

void LayoutPaperChangeCommands::scaleAllSlotsBySimilarityAtPage(int page, double widthScale,
                                                                double heightScale) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    if (const auto limit = scaleLimit()) {
        info->scaleAllSlotsOnPageBySimilarity(page, widthScale, heightScale, limit);
    }
}

void LayoutPaperChangeCommands::rotate90AngleAllPages(const Rect& paperRect) {
    auto info = context_.pages();
    const TypeID category = queries_.layoutCategoryType();
    if (!info || (category != kCategoryStandard && category != kCategoryArrange)) {
        return;
    }
    info->rotate90AngleAllPages(paperRect, context_.textSetting &&
                                               context_.textSetting->isDisplayPrintPhotoInfo());
}

bool LayoutPaperChangeCommands::needRotate90AnglePagesWithScaleAllSlots() const {
    auto info = context_.pages();
    if (!info || queries_.layoutCategoryType() != kCategoryStandard) {
        return false;
    }
    return info->needRotate90AnglePagesWithScaleAllSlots(context_.imageRoot);
}

void LayoutPaperChangeCommands::rotate90AngleAllPagesAndScaleAllSlots(
    bool rollFit, const Rect& paperRect, const LayoutInfo::PageCallback& onPage) {
    auto info = context_.pages();
    if (!info || queries_.layoutCategoryType() != kCategoryStandard) {
        return;
    }
    info->rotate90AngleAllPagesWithScaleAllSlots(
        paperRect, context_.textSetting && context_.textSetting->isDisplayPrintPhotoInfo(), rollFit,
        onPage, context_.imageRoot);
}

bool LayoutPaperChangeCommands::isTypeNesting() const {
    return queries_.layoutCategoryType() == kCategoryNesting;
}

} // namespace qmk::model
