// Changes the gallery wrap's frame settings (split, frame size, custom
// sizes, the image's quarter turn, thickness, folding, fold line, side
// effect, defaults), each as one model operation that re-fits the image
// where the result allows. Outside gallery wrap every change answers 0 and
// changes nothing; a result other than 0 and 28 (a setting the image size
// cannot take) is passed back and nothing is re-fitted.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"
#include "qmk/gallerywrap/GWFrameSizeBase.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {
class GWImageSplitInfo;
class IGalleryWrapModifier;
class ILayoutCategoryAccessor;
} // namespace qmk::model

namespace qmk::service {

class GWImageRootImageUpdateService;

class GWFrameSettingUpdateService {
public:
    GWFrameSettingUpdateService(model::IModelRelationManager& relationManager,
                                model::IGalleryWrapModifier& galleryWrap,
                                const model::ILayoutCategoryAccessor& layoutCategory);

    MQTResult setDefaultSettings(GWImageRootImageUpdateService& images);
    // A split the frame size cannot keep (28) falls back to the default
    // frame size, whose result is answered.
    MQTResult changeCurrentImageSplit(const std::shared_ptr<model::GWImageSplitInfo>& split,
                                      GWImageRootImageUpdateService& images);
    // Re-fits on 0 only.
    MQTResult changeCurrentFrameSize(const std::shared_ptr<model::GWFrameSizeInfo>& size,
                                     GWImageRootImageUpdateService& images);
    MQTResult updateCustomFrameSizes(const model::GWFrameSizeInfoList& sizes,
                                     GWImageRootImageUpdateService& images);
    MQTResult changeIsImageRotate90(bool rotate, GWImageRootImageUpdateService& images);
    MQTResult
    changeCurrentFrameThickness(const std::shared_ptr<model::GWFrameThicknessInfo>& thickness,
                                GWImageRootImageUpdateService& images);
    MQTResult changeCurrentFrameThickness(int32_t thickness_100mm,
                                          GWImageRootImageUpdateService& images);
    MQTResult changeIsUsingFoldingAmount(bool isUsing, GWImageRootImageUpdateService& images);
    MQTResult changeFoldingAmount(int32_t amount_100mm, GWImageRootImageUpdateService& images);
    // Re-fits on 0 only.
    MQTResult
    changeCurrentFrameSideEffect(const std::shared_ptr<model::GWFrameSideEffectInfo>& effect,
                                 GWImageRootImageUpdateService& images);
    MQTResult changeHasFoldLine(bool hasFoldLine, GWImageRootImageUpdateService& images);

    // Re-fits the image when the result is 0 or 28.
    static void updateCurrentImageScaleIfNecessary(MQTResult result,
                                                   GWImageRootImageUpdateService& images);

private:
    // The change as one model operation, only in gallery wrap.
    MQTResult operateInGalleryWrap(const std::function<MQTResult()>& change);
    // The change, then a re-fit on 0 or 28.
    MQTResult changeAndRefit(const std::function<MQTResult()>& change,
                             GWImageRootImageUpdateService& images);
    // The change, then a re-fit on 0 only.
    MQTResult changeAndRefitOnSuccess(const std::function<MQTResult()>& change,
                                      GWImageRootImageUpdateService& images);

    model::IModelRelationManager& relationManager_;
    model::IGalleryWrapModifier& galleryWrap_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
};

} // namespace qmk::service
