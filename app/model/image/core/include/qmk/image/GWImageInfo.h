// The gallery-wrap record of one image: which part of the image the frame
// set covers (scale and centre), its rotation, its order among the wrapped
// images and which of its split parts are printed. The position record is
// shared, so a change is seen by every holder.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Point.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class GWSplitImageInfo {
public:
    GWSplitImageInfo(int32_t index, bool printTarget)
        : index_(index)
        , printTarget_(printTarget) {}
    int32_t index() const { return index_; }
    bool isPrintTarget() const { return printTarget_; }
    void setPrintTarget(bool on) { printTarget_ = on; }

private:
    int32_t index_;
    bool printTarget_;
};

// The image pixel at the centre of the frame set and the image scale.
class GWFrameSetPositionData {
public:
    GWFrameSetPositionData(const Point& center_px, double imageScale)
        : center_px_(center_px)
        , imageScale_(imageScale) {}
    const Point& frameSetCenter_px() const { return center_px_; }
    void setFrameSetCenter_px(const Point& center) { center_px_ = center; }
    double imageScale() const { return imageScale_; }
    void setImageScale(double scale) { imageScale_ = scale; }

private:
    Point center_px_;
    double imageScale_;
};

class GWImageInfo {
public:
    // Does nothing unless the id is valid, the name not empty and both sides
    // non-zero; then stores them with the rotation, a trim scale of 1 x 1 and
    // a new position record centred on the image at scale 1.
    void initialize(const ImageID& id, const std::string& name, ImageRotate rotate,
                    const ImageSize& size);

    const ImageID& imageID() const { return id_; }
    const ImageSize& imageSize() const { return size_; }
    const std::string& displayName() const { return name_; }
    ImageRotate rotate() const { return rotate_; }
    void setRotate(ImageRotate rotate) { rotate_ = rotate; }
    int32_t order() const { return order_; }
    void setOrder(int32_t order) { order_ = order; }
    void setTrimImageScale(double horizontal, double vertical) {
        trimScaleX_ = horizontal;
        trimScaleY_ = vertical;
    }
    // Writes only when both pointers are given.
    void getTrimImageScale(double* horizontal, double* vertical) const;
    // Sets the position record's scale and centre; nothing without a record.
    void changeFrameSetPosition(double scale, const Point& center_px);
    // Null until initialised.
    std::shared_ptr<GWFrameSetPositionData> frameSetPositionData() const { return position_; }

    // n new parts numbered 0..n-1, each printed, or, when keep is set and
    // the count stays n, with the print flag of the old part of its number.
    void changeSplitCount(int32_t n, bool keep);
    void setAllPrintTargets(bool on);
    int32_t splitImageCount() const { return static_cast<int32_t>(splits_.size()); }
    int32_t printTargetCount() const;
    // False out of range.
    bool isPrintTarget(int32_t index) const;
    // Null when negative or out of range.
    std::shared_ptr<GWSplitImageInfo> splitImageInfoAt(int32_t index) const;

private:
    ImageID id_;
    ImageSize size_;
    double trimScaleX_ = 1.0;
    double trimScaleY_ = 1.0;
    std::string name_;
    ImageRotate rotate_ = 0;
    int32_t order_ = 0;
    std::vector<std::shared_ptr<GWSplitImageInfo>> splits_;
    std::shared_ptr<GWFrameSetPositionData> position_;
};

} // namespace qmk::model
