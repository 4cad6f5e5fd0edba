/*
 * Keeps the wrapped image in step with the frame set: which image is the target, into how many
 * parts it is split, which parts are printed, and at what scale and centre it lies. Reads go
 * through the accessors and writes through the modifiers, mostly inside operateModel, and several
 * methods call others that open an operation of their own. Selecting an image runs the full
 * sequence, while a changed frame setting or rotation needs only updateCurrentImageScale. The
 * frame set and the frame setting may be absent, and the methods that need them then do nothing or
 * use a fallback value.
 */
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"

#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/common/Size100mm.h"
#include "qmk/core/image/ThumbnailUpdateService.h"
#include "qmk/gallerywrap/GWFrameSetCalc.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IGWImageRootModifier.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/MainImageFilter.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/userdata/IFavoriteInitializer.h"

namespace qmk::service {

GWImageRootImageUpdateService::GWImageRootImageUpdateService(
    model::IModelRelationManager& relationManager, model::ImageCacheSystemID cacheSystem,
    const model::IImageRootAccessor& imageRoot, model::IGWImageRootModifier& imageRootModifier,
    model::IGalleryWrapModifier& galleryWrapModifier,
    const model::IGalleryWrapAccessor& galleryWrap,
    std::unique_ptr<ThumbnailUpdateService> thumbnails,
    std::shared_ptr<model::ImageDataCreator> imageDataCreator,
    const model::ILayoutCategoryAccessor& layoutCategory, model::IFavoriteInitializer& favorite)
    : relationManager_(relationManager)
    , cacheSystem_(cacheSystem)
    , imageRoot_(imageRoot)
    , imageRootModifier_(imageRootModifier)
    , galleryWrapModifier_(galleryWrapModifier)
    , galleryWrap_(galleryWrap)
    , thumbnails_(std::move(thumbnails))
    , imageDataCreator_(std::move(imageDataCreator))
    , layoutCategory_(layoutCategory)
    , favorite_(favorite) {}

GWImageRootImageUpdateService::~GWImageRootImageUpdateService() = default;

void GWImageRootImageUpdateService::selectCurrentImage(const model::ImageID& id, bool reposition) {
    relationManager_.operateModel([&] {
        selectCurrentImageInOperation(id, reposition);
        return MQTResult::Success;
    });
}

// Opens no operation for the sequence as a whole, so the caller provides one, as
// selectCurrentImage does. With reposition set, a target chosen again loses its position and gets
// the default one.
void GWImageRootImageUpdateService::selectCurrentImageInOperation(const model::ImageID& id,
                                                                  bool reposition) {
    imageRootModifier_.releaseGWEffectImageCacheAll(cacheSystem_);
    // This has to be read before changeGWTarget, because it describes the target as it was before
    // this selection. The split count, the print marks and the position below depend on it.
    const bool alreadyCurrent = imageRoot_.isEqualCurrentImageID(id);
    if (id.isValid()) {
        imageRootModifier_.changeGWTarget(id);
    }
    const auto image = imageRoot_.getImage(id);
    // Without a usable image the frame set is emptied and the sequence ends. For a valid id the
    // target has already been moved by then.
    if (!image || image->getIsInvalid()) {
        galleryWrapModifier_.assignImageToFrameSet(model::Size(), nullptr);
        return;
    }
    // The flag keeps the earlier split state when the same image is chosen again, so parts the
    // user took out of the print stay out. Another image starts with its parts marked for
    // printing.
    imageRootModifier_.changeSplitCount(getImageSplitCount(), alreadyCurrent);
    if (!alreadyCurrent) {
        imageRootModifier_.setPrintTargetToAllSplitImages(true);
    }
    const auto info = image->getGWImageInfo();
    if (info) {
        const auto size = imageRoot_.originalImageSize_100mm(id);
        // An unknown original size is passed on as an empty Size, and the image is still assigned.
        galleryWrapModifier_.assignImageToFrameSet(
            size ? model::Size(size->width(), size->height()) : model::Size(), info);
    }
    if (galleryWrap_.getFrameSetAccessor() == nullptr) {
        return;
    }
    // The same image keeps its centre and gets a new scale only. Another image, or a requested
    // reposition, goes on to the default position.
    if (alreadyCurrent && !reposition) {
        updateCurrentImageScale();
        return;
    }
    if (!info) {
        return;
    }
    double scale = 0.0;
    model::Point center(0, 0);
    model::GWFrameSetCalc::calcDefaultFrameSetPosition(
        *info, model::Size100mm(getFrameSetSize_100mm()), 0, &scale, &center);
    changeFrameSetPositionByChangeImage(scale, center);
}

void GWImageRootImageUpdateService::selectSplitImage(int splitIndex) {
    relationManager_.operateModel([&] {
        // Parts count from 0 and frames from 1, so part 0 is frame 1 and part 1 is frame 2.
        galleryWrapModifier_.changeCurrentFrame(splitIndex + 1);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::setPrintTarget(int splitIndex, bool on) {
    relationManager_.operateModel([&] {
        imageRootModifier_.setPrintTargetToSplitImage(splitIndex, on);
        if (thumbnails_) {
            thumbnails_->setPrintTarget(splitIndex, on);
        }
        // Switching a part on or off also makes its frame the current one.
        selectSplitImage(splitIndex);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::changeImageFilter(
    const model::IColorManagementCorrectionAccessor& colorManagement, bool galleryWrap) {
    const bool wholePreview = galleryWrap_.gwPreviewType() == model::kGWWholePreview;
    auto filter = model::ImageFilterFactory::create(colorManagement, galleryWrap, wholePreview);
    relationManager_.operateModel([&] {
        imageRootModifier_.updateImageFilter(filter);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::sortImages(std::vector<std::shared_ptr<model::ImageID>> ids) {
    relationManager_.operateModel([&] {
        imageRootModifier_.sortImages(ids);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::changeFrameSetPosition(double scale,
                                                           const model::Point& center) {
    relationManager_.operateModel([&] {
        imageRootModifier_.changeFrameSetPosition(scale, center);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::changeFrameSetPositionByChangeImage(
    double scale, const model::Point& center) {
    relationManager_.operateModel([&] {
        // A newly placed image starts with both trim factors at 1.0, so nothing of an earlier trim
        // is carried over.
        imageRootModifier_.changeFrameSetPosition(scale, center, 1.0, 1.0, 0);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::changeFrameSetPositionWithTrimRect(double scale,
                                                                       const model::Point& center) {
    relationManager_.operateModel([&] {
        const auto image = imageRootModifier_.currentImage();
        const auto info = image ? image->getGWImageInfo() : nullptr;
        if (!info) {
            return MQTResult::Success;
        }
        const model::Size100mm frameSet(getFrameSetSize_100mm());
        double horizontal = 1.0;
        double vertical = 1.0;
        // The trim factors are worked out from the scale as it was asked for, so this comes before
        // adjustFrameSetPosition, which may change the scale that is stored.
        model::GWFrameSetCalc::calcTrimingScale(*info, frameSet, scale, info->rotate(), &horizontal,
                                                &vertical);
        double adjusted = scale;
        const model::Point adjustedCenter(center);
        model::GWFrameSetCalc::adjustFrameSetPosition(*info, frameSet, info->rotate(), &adjusted,
                                                      adjustedCenter);
        imageRootModifier_.changeFrameSetPosition(adjusted, adjustedCenter, horizontal, vertical);
        // Moving, trimming or turning the image departs from the chosen favourite, so it becomes a
        // custom one. The plain position setters leave the favourite alone.
        favorite_.changeCurrentToCustom(false);
        return MQTResult::Success;
    });
}

void GWImageRootImageUpdateService::rotateCurrentImage(model::RotateOperation operation) {
    relationManager_.operateModel([&] {
        // The image is turned first, because the new scale is calculated from the rotation held in
        // the image information.
        imageRootModifier_.changeGWImageRotate(operation);
        updateCurrentImageScale();
        favorite_.changeCurrentToCustom(false);
        return MQTResult::Success;
    });
}

// Recalculates the scale for the frame set of the moment and stores it with the centre the image
// already has. Without a frame set, a current image or its information it does nothing, so callers
// need not check first.
void GWImageRootImageUpdateService::updateCurrentImageScale() {
    if (galleryWrap_.getFrameSetAccessor() == nullptr) {
        return;
    }
    const auto image = imageRootModifier_.currentImage();
    const auto info = image ? image->getGWImageInfo() : nullptr;
    if (!info) {
        return;
    }
    double horizontal = 1.0;
    double vertical = 1.0;
    // The current trim factors and position go into the calculation, so the new scale respects the
    // trim already made.
    info->getTrimImageScale(&horizontal, &vertical);
    double scale = 0.0;
    model::Point center(0, 0);
    imageRootModifier_.getFrameSetPosition(&scale, &center);
    model::GWFrameSetCalc::calcImageScale(*info, model::Size100mm(getFrameSetSize_100mm()),
                                          info->rotate(), horizontal, vertical, &scale, center);
    changeFrameSetPosition(scale, center);
}

void GWImageRootImageUpdateService::updateSplitCount(bool keep) {
    const auto* frameSetting = galleryWrap_.getFrameSettingAccessor();
    if (frameSetting == nullptr) {
        return;
    }
    imageRootModifier_.changeSplitCount(frameSetting->getCurrentImageSplitCount(), keep);
    // The thumbnails depend on the number of parts and are therefore built anew.
    updateThumbnailList(true);
}

void GWImageRootImageUpdateService::updateThumbnailList(bool recreate) {
    // The thumbnail service is optional, and without it the list is simply left out.
    if (thumbnails_) {
        thumbnails_->updateImages(imageRootModifier_.mainImages(), imageDataCreator_,
                                  layoutCategory_.getCurrentLayoutCategoryTypeID(), recreate);
    }
}

void GWImageRootImageUpdateService::releaseGWEffectImageCacheAll() {
    imageRootModifier_.releaseGWEffectImageCacheAll(cacheSystem_);
}

void GWImageRootImageUpdateService::clearGWTargetAll() {
    imageRootModifier_.clearGWTargetAll();
}

model::Size GWImageRootImageUpdateService::getFrameSetSize_100mm() const {
    const auto* frameSet = galleryWrap_.getFrameSetAccessor();
    const auto* frameSetting = galleryWrap_.getFrameSettingAccessor();
    if (frameSet == nullptr || frameSetting == nullptr) {
        return model::Size(0, 0);
    }
    // The Image and BlurImage sides continue the picture around the frame, so it has to cover the
    // outer size. The mirrored and plain sides need the picture on the frames alone, so the
    // smaller size around them is enough.
    switch (frameSetting->getCurrentFrameSideEffectType()) {
    case model::GWFrameSideEffectType::Image:
    case model::GWFrameSideEffectType::BlurImage:
        return frameSet->getOuterSize();
    case model::GWFrameSideEffectType::MirrorImage:
    case model::GWFrameSideEffectType::BlurMirrorImage:
    case model::GWFrameSideEffectType::White:
    case model::GWFrameSideEffectType::Black:
        return frameSet->getFramesCircumscribedSize();
    }
    // Reached for a value outside the enumerators above. The switch has no default label, which
    // lets a compiler warn when an enumerator is not listed.
    return frameSet->getOuterSize();
}

int GWImageRootImageUpdateService::getImageSplitCount() const {
    const auto* frameSetting = galleryWrap_.getFrameSettingAccessor();
    // Without a frame setting the image counts as one undivided part.
    return frameSetting ? frameSetting->getCurrentImageSplitCount() : 1;
}

} // namespace qmk::service
