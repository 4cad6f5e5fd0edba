// The image root as the image filters and the correction model read it:
// the images' HRP switches and which images can take HDR print.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class CorrectionImageData;

class IImageCorrectionSettingAccessor {
public:
    virtual ~IImageCorrectionSettingAccessor() = default;
    // The image's HRP switch; false for an unknown id.
    virtual bool isHRPImage(const ImageID& id) const = 0;
    virtual bool hasHRPAvailableImage() const = 0;
    // Images with the HRP switch on.
    virtual int32_t hrpSettingImageCount() const = 0;
    virtual int32_t hrpAvailableImageCount() const = 0;
    // One new row per image able to take HDR print, in image order.
    virtual std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const = 0;
    // Off when no image uses HRP, on when every able image does, else mixed.
    virtual SelectionStateID getUseHRPStateID() const = 0;
};

} // namespace qmk::model
