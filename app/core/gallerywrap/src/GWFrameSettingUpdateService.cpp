/*
 * Changes the gallery-wrap frame settings and afterwards fits the current image to the changed
 * frame set. The changes pass through operateInGalleryWrap, which checks the layout category and
 * runs the change and the follow-up as one model operation. Which results lead to a new fit
 * differs: several setters accept two results, the frame size and the side effect accept Success
 * alone, and a new split fits in either case. The image service is lent by the caller for each
 * call and is not kept.
 */
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"

#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"

namespace qmk::service {

namespace {

// ImageSizeFrameNotAllowed counts here as well as Success, so the image is fitted again although
// the caller is handed a result other than Success. The frame size and side effect changes do not
// use this rule.
bool refitsFrameSettingResult(MQTResult result) {
    return result == MQTResult::Success || result == MQTResult::ImageSizeFrameNotAllowed;
}

} // namespace

GWFrameSettingUpdateService::GWFrameSettingUpdateService(
    model::IModelRelationManager& relationManager, model::IGalleryWrapModifier& galleryWrap,
    const model::ILayoutCategoryAccessor& layoutCategory)
    : relationManager_(relationManager)
    , galleryWrap_(galleryWrap)
    , layoutCategory_(layoutCategory) {}

void GWFrameSettingUpdateService::updateCurrentImageScaleIfNecessary(
    MQTResult result, GWImageRootImageUpdateService& images) {
    if (refitsFrameSettingResult(result)) {
        images.updateCurrentImageScale();
    }
}

MQTResult
GWFrameSettingUpdateService::operateInGalleryWrap(const std::function<MQTResult()>& change) {
    // In another category neither the change nor the follow-up runs. The answer is still Success,
    // so a caller cannot tell from the result that nothing was done.
    if (layoutCategory_.getCurrentLayoutCategoryTypeID() != model::kCategoryGalleryWrap) {
        return MQTResult::Success;
    }
    return relationManager_.operateModel(change);
}

MQTResult GWFrameSettingUpdateService::changeAndRefit(const std::function<MQTResult()>& change,
                                                      GWImageRootImageUpdateService& images) {
    // The fit belongs inside the operation, after the change, because it reads the frame set as
    // the change left it. The result of the change is returned as it came, whether or not a fit
    // followed.
    return operateInGalleryWrap([&] {
        const MQTResult result = change();
        updateCurrentImageScaleIfNecessary(result, images);
        return result;
    });
}

MQTResult
GWFrameSettingUpdateService::changeAndRefitOnSuccess(const std::function<MQTResult()>& change,
                                                     GWImageRootImageUpdateService& images) {
    return operateInGalleryWrap([&] {
        const MQTResult result = change();
        // Stricter than changeAndRefit: after ImageSizeFrameNotAllowed the scale stays as it was.
        if (result == MQTResult::Success) {
            images.updateCurrentImageScale();
        }
        return result;
    });
}

MQTResult GWFrameSettingUpdateService::setDefaultSettings(GWImageRootImageUpdateService& images) {
    return operateInGalleryWrap([&] {
        // The cached effect images are dropped before the defaults are set, so they go even when
        // setting the defaults is refused.
        images.releaseGWEffectImageCacheAll();
        const MQTResult result = galleryWrap_.setDefaultFrameSettings();
        if (refitsFrameSettingResult(result)) {
            images.updateCurrentImageScale();
            // The defaults can bring another number of parts. Passing false asks for the split
            // without keeping the earlier one, and the thumbnails are rebuilt with it.
            images.updateSplitCount(false);
        }
        return result;
    });
}

MQTResult GWFrameSettingUpdateService::changeCurrentImageSplit(
    const std::shared_ptr<model::GWImageSplitInfo>& split, GWImageRootImageUpdateService& images) {
    return operateInGalleryWrap([&] {
        MQTResult result = galleryWrap_.changeCurrentImageSplit(split, false);
        // A split that the frame size cannot go with is followed by a return to the default frame
        // size, and the second answer replaces the first. If the split gives
        // ImageSizeFrameNotAllowed and the default size gives Success, the caller sees Success.
        if (result == MQTResult::ImageSizeFrameNotAllowed) {
            result = galleryWrap_.changeCurrentFrameSizeToDefaultFrameSize();
        }
        // These two run whatever the result is, unlike in the other setters, so that the scale and
        // the number of parts follow the frame setting even after a refusal.
        images.updateCurrentImageScale();
        images.updateSplitCount(false);
        return result;
    });
}

MQTResult GWFrameSettingUpdateService::changeCurrentFrameSize(
    const std::shared_ptr<model::GWFrameSizeInfo>& size, GWImageRootImageUpdateService& images) {
    return changeAndRefitOnSuccess([&] { return galleryWrap_.changeCurrentFrameSize(size); },
                                   images);
}

MQTResult
GWFrameSettingUpdateService::updateCustomFrameSizes(const model::GWFrameSizeInfoList& sizes,
                                                    GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.updateCustomFrameSizes(sizes); }, images);
}

MQTResult
GWFrameSettingUpdateService::changeIsImageRotate90(bool rotate,
                                                   GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeIsImageRotate90(rotate); }, images);
}

MQTResult GWFrameSettingUpdateService::changeCurrentFrameThickness(
    const std::shared_ptr<model::GWFrameThicknessInfo>& thickness,
    GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeCurrentFrameThickness(thickness); },
                          images);
}

MQTResult
GWFrameSettingUpdateService::changeCurrentFrameThickness(int32_t thickness_100mm,
                                                         GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeCurrentFrameThickness(thickness_100mm); },
                          images);
}

MQTResult
GWFrameSettingUpdateService::changeIsUsingFoldingAmount(bool isUsing,
                                                        GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeIsUsingFoldingAmount(isUsing); }, images);
}

MQTResult GWFrameSettingUpdateService::changeFoldingAmount(int32_t amount_100mm,
                                                           GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeFoldingAmount(amount_100mm); }, images);
}

MQTResult GWFrameSettingUpdateService::changeCurrentFrameSideEffect(
    const std::shared_ptr<model::GWFrameSideEffectInfo>& effect,
    GWImageRootImageUpdateService& images) {
    return operateInGalleryWrap([&] {
        // Effect images belong to the side effect in use, so the cache is emptied first. This
        // happens whatever the change answers.
        images.releaseGWEffectImageCacheAll();
        const MQTResult result = galleryWrap_.changeCurrentFrameSideEffect(effect);
        if (result == MQTResult::Success) {
            images.updateCurrentImageScale();
        }
        return result;
    });
}

MQTResult GWFrameSettingUpdateService::changeHasFoldLine(bool hasFoldLine,
                                                         GWImageRootImageUpdateService& images) {
    return changeAndRefit([&] { return galleryWrap_.changeHasFoldLine(hasFoldLine); }, images);
}

} // namespace qmk::service
