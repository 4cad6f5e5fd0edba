// The gallery-wrap record of one image.
#include "qmk/image/GWImageInfo.h"

namespace qmk::model {

// An invalid identifier, an empty name or an invalid size leaves the whole record as it was. The
// centre is halved in whole pixels: 4001 × 3000 gives (2000, 1500).
void GWImageInfo::initialize(const ImageID& id, const std::string& name, ImageRotate rotate,
                             const ImageSize& size) {
    if (!id.isValid() || name.empty() || !size.isValid()) {
        return;
    }
    rotate_ = rotate;
    id_ = id;
    name_ = name;
    size_ = size;
    setTrimImageScale(1.0, 1.0);
    position_ = std::make_shared<GWFrameSetPositionData>(
        Point(static_cast<int32_t>(size.width / 2), static_cast<int32_t>(size.height / 2)), 1.0);
}

// Writes both values or, when either pointer is null, neither.
void GWImageInfo::getTrimImageScale(double* horizontal, double* vertical) const {
    if (horizontal && vertical) {
        *horizontal = trimScaleX_;
        *vertical = trimScaleY_;
    }
}

// Does nothing until initialize has made the position.
void GWImageInfo::changeFrameSetPosition(double scale, const Point& center_px) {
    if (position_) {
        position_->setImageScale(scale);
        position_->setFrameSetCenter_px(center_px);
    }
}

// Flags survive only when keep is set and the count stays the same: 4 to 4 keeps them, 4 to 6
// makes all six print targets. The old flags are read before the list is replaced. The split
// objects are always new, so pointers handed out earlier no longer affect this record.
void GWImageInfo::changeSplitCount(int32_t n, bool keep) {
    const bool keepFlags = keep && splitImageCount() == n;
    std::vector<std::shared_ptr<GWSplitImageInfo>> splits;
    for (int32_t i = 0; i < n; ++i) {
        const bool target = keepFlags ? splits_[static_cast<size_t>(i)]->isPrintTarget() : true;
        splits.push_back(std::make_shared<GWSplitImageInfo>(i, target));
    }
    splits_ = std::move(splits);
}

void GWImageInfo::setAllPrintTargets(bool on) {
    for (const auto& split : splits_) {
        split->setPrintTarget(on);
    }
}

int32_t GWImageInfo::printTargetCount() const {
    int32_t count = 0;
    for (const auto& split : splits_) {
        count += split->isPrintTarget() ? 1 : 0;
    }
    return count;
}

// An index out of range counts as not a target.
bool GWImageInfo::isPrintTarget(int32_t index) const {
    const auto split = splitImageInfoAt(index);
    return split && split->isPrintTarget();
}

std::shared_ptr<GWSplitImageInfo> GWImageInfo::splitImageInfoAt(int32_t index) const {
    if (index < 0 || index >= splitImageCount()) {
        return nullptr;
    }
    return splits_[static_cast<size_t>(index)];
}

} // namespace qmk::model
