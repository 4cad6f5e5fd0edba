/*
 * Takes the models into gallery wrap and out again. Starting begins with the gallery wrap itself
 * and then sets the image filter, the use counts, the split and the image; stopping undoes the
 * mode and releases what it stored on the images. The image and render services are lent for the
 * call, while the text slot service is owned.
 */
#include "qmk/core/gallerywrap/GalleryWrapStartStopService.h"

#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/IGWImageRootModifier.h"
#include "qmk/image/ImageID.h"

#include <cassert>

namespace qmk::service {

GalleryWrapStartStopService::GalleryWrapStartStopService(
    model::IModelRelationManager& relationManager, model::IGalleryWrapModifier& galleryWrap,
    std::shared_ptr<const model::IColorManagementCorrectionAccessor> colorManagement,
    model::IGWImageRootAccessor& imageRoot, model::IGWImageRootModifier& imageRootModifier,
    model::ILayoutAccessor& layout, model::IGWFrameSettingAccessor& frameSetting,
    std::unique_ptr<TextSlotLayoutUpdateService> textSlots)
    : relationManager_(relationManager)
    , galleryWrap_(galleryWrap)
    , colorManagement_(std::move(colorManagement))
    , imageRoot_(imageRoot)
    , imageRootModifier_(imageRootModifier)
    , layout_(layout)
    , frameSetting_(frameSetting)
    , textSlots_(std::move(textSlots)) {
    assert(colorManagement_ && textSlots_ && "the container gives both");
}

GalleryWrapStartStopService::~GalleryWrapStartStopService() = default;

MQTResult GalleryWrapStartStopService::start(model::ImageID& imageId,
                                             GWImageRootImageUpdateService& images,
                                             RenderUpdateService& render) {
    // This comes before the image is selected, since selectCurrentImage can position an image only
    // when a frame set exists.
    galleryWrap_.start();
    render.removeAllDrawContents();
    images.changeImageFilter(*colorManagement_, true);
    imageRootModifier_.clearAllImageCount();
    images.updateSplitCount(false);
    // An invalid id starts the mode without an image. Otherwise the first part becomes the current
    // frame.
    if (imageId.isValid()) {
        images.selectCurrentImage(imageId, false);
        images.selectSplitImage(0);
    }
    // The header and footer are switched off for the mode, with or without an image.
    textSlots_->setIsPrintHeaderSettings(false);
    textSlots_->setIsPrintFooterSettings(false);
    return MQTResult::Success;
}

MQTResult GalleryWrapStartStopService::stop(GWImageRootImageUpdateService& images) {
    galleryWrap_.stop();
    images.releaseGWEffectImageCacheAll();
    images.changeImageFilter(*colorManagement_, false);
    imageRootModifier_.clearAllImageCount();
    imageRootModifier_.releaseGWImageInfoAll();
    images.clearGWTargetAll();
    // The thumbnails are rebuilt last, from images that no longer carry a target or gallery-wrap
    // information.
    images.updateThumbnailList(true);
    return MQTResult::Success;
}

void GalleryWrapStartStopService::countUpAllImage(const model::IGWImageRootAccessor& accessor,
                                                  model::IGWImageRootModifier& modifier) {
    for (const auto& id : accessor.getImageIDs()) {
        std::shared_ptr<model::ImageIDSet> dropped;
        // The set handed back through the second argument is not used here.
        modifier.countUpImage(id, &dropped);
    }
}

} // namespace qmk::service
