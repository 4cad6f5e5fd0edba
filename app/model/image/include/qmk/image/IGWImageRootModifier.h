// The image root as the gallery wrap changes it: the target image, its
// rotation, splits and frame-set position, the images' order, the filter.
// An operation on the target does nothing without a target record.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IImageFilter;
class Image;
class Point;

class IGWImageRootModifier {
public:
    virtual ~IGWImageRootModifier() = default;
    virtual void clearAllImageCount() = 0;
    virtual MQTResult countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) = 0;
    // Clears every main image's target flag, then sets the one with that id.
    virtual void changeGWTarget(const ImageID& id) = 0;
    // The first main image that is the target; null when none is.
    virtual std::shared_ptr<Image> currentImage() const = 0;
    virtual void setPrintTargetToSplitImage(int index, bool on) = 0;
    virtual void setPrintTargetToAllSplitImages(bool on) = 0;
    virtual void changeGWImageRotate(RotateOperation operation) = 0;
    // Numbers the gallery-wrap order 1, 2, ... in the given sequence.
    virtual void sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) = 0;
    virtual void changeFrameSetPosition(double scale, const Point& center_px) = 0;
    virtual void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                        double trimScaleY) = 0;
    virtual void changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                        double trimScaleY, ImageRotate rotate) = 0;
    // Writes only when both pointers are given and the target has a record.
    virtual void getFrameSetPosition(double* scale, Point* center_px) const = 0;
    virtual bool updateImageFilter(std::shared_ptr<IImageFilter> filter) = 0;
    virtual void changeSplitCount(int count, bool keep) = 0;
    virtual std::vector<std::shared_ptr<Image>> mainImages() const = 0;
    virtual void releaseGWImageInfoAll() = 0;
    virtual void releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) = 0;
    virtual void clearGWTargetAll() = 0;
};

} // namespace qmk::model
