/*
 * Decides whether the gallery-wrap drawing, its images and its lines, stays inside the printable
 * rectangle, and answers with a result code. The constructor reads the printable rectangle, builds
 * the creator of the draw contents and works out the outer rectangle of the main frame. The const
 * checks then measure against those values. A page count check stands in front of the content
 * check, while the frame check is a separate plain yes or no.
 */
#include "qmk/core/gallerywrap/GWDrawContentsPrintableCheckService.h"

#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/printjob/ImageRequestCalc.h"
#include "qmk/printjob/LineDraw.h"

namespace qmk::service {

GWDrawContentsPrintableCheckService::GWDrawContentsPrintableCheckService(
    const model::IPrintSettingAccessor& printSetting, const model::ILayoutAccessor& layout,
    const model::ILayoutCategoryAccessor& category, const model::IPrintable& printable,
    const model::IGalleryWrapAccessor& galleryWrap,
    model::IGalleryWrapModifier& galleryWrapModifier, const model::IImageRootAccessor& imageRoot,
    std::shared_ptr<model::ImageDataCreator> imageDataCreator,
    const model::IRotate90AngleCalculator& rotate90, bool print)
    : printable_(printable)
    , galleryWrap_(galleryWrap)
    , galleryWrapModifier_(galleryWrapModifier)
    , printSetting_(printSetting)
    , imageRoot_(imageRoot)
    , imageDataCreator_(std::move(imageDataCreator))
    , category_(category.getCurrentLayoutCategoryTypeID())
    , printArea_(galleryWrap.getPrintableRect_100mm()) {
    // The three come as pointers that may be null, and the creator takes references, so it is
    // built only when all of them exist. Without a creator the content check answers Success.
    const auto* frameSetting = galleryWrap_.getFrameSettingAccessor();
    const auto* frameSet = galleryWrap_.getFrameSetAccessor();
    auto* frameSetModifier = galleryWrapModifier_.getFrameSetModifier();
    if (frameSetting && frameSet && frameSetModifier) {
        creator_ = std::make_unique<model::GWDrawContentsCreator>(
            *frameSetting, *frameSet, *frameSetModifier, printSetting_, layout.layoutSetting(),
            imageDataCreator_, rotate90, print, galleryWrap_.isRollpaperPreview(),
            !print && galleryWrap_.isWholePreview());
    }
    // This needs the frame setting alone, so it also runs when there is no creator. The
    // whole-preview flag is forced off for a print, as it is for the creator above, so both work
    // from the same mode.
    if (frameSetting) {
        const bool wholePreview = !print && galleryWrap_.isWholePreview();
        frameOuterRect_ = model::GWDrawContentsCreator::mainFrameOuterRect_100mm(
            *frameSetting, printSetting_, layout.layoutSetting(),
            model::GWDrawContentsCreator::isActualRotate90Angle(rotate90, print, wholePreview),
            galleryWrap_.isRollpaperPreview());
    }
}

GWDrawContentsPrintableCheckService::~GWDrawContentsPrintableCheckService() = default;

MQTResult GWDrawContentsPrintableCheckService::canPrintAllDrawContents() const {
    if (static_cast<int64_t>(printable_.printablePageCount()) < 1) {
        return MQTResult::InvalidParameter;
    }
    return canPrintDrawContentsOnPage();
}

MQTResult GWDrawContentsPrintableCheckService::canPrintDrawContentsOnPage() const {
    // The two previews report the same overflow under different codes, chosen once here for the
    // images and the lines.
    const MQTResult failure =
        galleryWrap_.isWholePreview() ? MQTResult::PrintLargerPaper : MQTResult::PrintPortions;
    if (!creator_) {
        return MQTResult::Success;
    }
    for (const auto& draw : creator_->createImageDrawContents({})) {
        // An empty entry, a missing id or an image of unknown size is passed over and does not
        // count as a failure.
        const auto id = draw ? draw->getImageID() : nullptr;
        model::ImageSize pixels;
        if (!id || !imageRoot_.imageSize(*id, &pixels)) {
            continue;
        }
        model::Size size(pixels);
        const auto dst = draw->getDstRect();
        // What is tested is the area the image really covers after inscribing and rotation, not
        // the destination rectangle itself.
        const model::Rect covered = model::ImageRequestCalc::getDstImageDrawRect_100mm(
            dst ? *dst : model::Rect(), size, draw->getIsInscribed(), draw->getRotate());
        if (!printArea_.containsRect(covered)) {
            return failure;
        }
    }
    // The print area is a rectangle, so a line with both ends inside lies inside as a whole. A
    // missing end point is not tested.
    for (const auto& line : creator_->createLineDrawContents()) {
        const auto start = line ? line->getStartPoint_100mm() : nullptr;
        const auto end = line ? line->getEndPoint_100mm() : nullptr;
        if ((start && !printArea_.containsPoint(*start)) ||
            (end && !printArea_.containsPoint(*end))) {
            return failure;
        }
    }
    return MQTResult::Success;
}

bool GWDrawContentsPrintableCheckService::frameFitsPrintArea() const {
    // A frame without width or height has nothing to overflow and counts as fitting.
    return frameOuterRect_.getWidth() <= 0 || frameOuterRect_.getHeight() <= 0 ||
           printArea_.containsRect(frameOuterRect_);
}

} // namespace qmk::service
