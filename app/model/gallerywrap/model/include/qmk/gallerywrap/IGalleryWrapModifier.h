// Every change of the gallery wrap, made by the gallery-wrap services inside
// one model operation. Results are MQTResult values; while a favourite is
// being applied the frame changes refuse with 1.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeInfoList.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

// An abstract set of operations for changing the gallery wrap's current frame, image split, frame
// size, thickness, folding, side effect and preview type. It holds no state and no code, so an
// implementer decides how each change is carried out. Changes that can be turned down report it
// through their result, which the caller has to look at; the void ones give no sign either way.
class GWFrameSideEffectInfo;
class GWFrameSizeInfo;
class GWFrameThicknessInfo;
class GWImageInfo;
class GWImageSplitInfo;
class IGWFrameSetModifier;
class Size;

class IGalleryWrapModifier {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~IGalleryWrapModifier() = default;

    virtual MQTResult start() = 0;
    virtual void stop() = 0;
    virtual void updateGalleryWrapByPrintSettingChanged() = 0;
    virtual void updateGalleryWrapByLayoutCategoryChanged() = 0;
    // The image may be null.
    virtual void assignImageToFrameSet(const Size& imageSize_100mm,
                                       const std::shared_ptr<GWImageInfo>& image) = 0;
    virtual void changeCurrentFrame(int32_t frameNo) = 0;
    virtual MQTResult changeCurrentImageSplit(const std::shared_ptr<GWImageSplitInfo>& split,
                                              bool force) = 0;
    virtual MQTResult changeCurrentFrameSize(const std::shared_ptr<GWFrameSizeInfo>& size) = 0;
    virtual MQTResult changeCurrentFrameSizeToDefaultFrameSize() = 0;
    virtual std::string generateCustomFrameSizeId() = 0;
    virtual MQTResult updateCustomFrameSizes(const GWFrameSizeInfoList& sizes) = 0;
    virtual MQTResult changeIsImageRotate90(bool rotate) = 0;
    virtual MQTResult
    changeCurrentFrameThickness(const std::shared_ptr<GWFrameThicknessInfo>& thickness) = 0;
    // Overload for a bare length: an integer argument picks this one, while nullptr can only pick
    // the shared pointer one above.
    virtual MQTResult changeCurrentFrameThickness(int32_t thickness_100mm) = 0;
    virtual MQTResult changeIsUsingFoldingAmount(bool isUsing) = 0;
    virtual MQTResult changeFoldingAmount(int32_t length_100mm) = 0;
    virtual MQTResult
    changeCurrentFrameSideEffect(const std::shared_ptr<GWFrameSideEffectInfo>& effect) = 0;
    virtual MQTResult changeHasFoldLine(bool hasFoldLine) = 0;
    virtual MQTResult changePreviewType(GWPreviewType type) = 0;
    // None without a frame set.
    virtual IGWFrameSetModifier* getFrameSetModifier() = 0;
    virtual MQTResult setDefaultFrameSettings() = 0;
    // Takes the same argument as changePreviewType but returns nothing, so a caller that must know
    // whether the change was accepted can't learn it from this call.
    virtual void changeCurrentPreviewType(GWPreviewType type) = 0;
};

} // namespace qmk::model
