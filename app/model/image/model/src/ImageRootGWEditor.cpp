// The image root's gallery-wrap target and order.
#include "qmk/imagemodel/ImageRootGWEditor.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/image/Image.h"

#include <cstdint>

namespace qmk::model {

// Edits the gallery-wrap settings of whichever image is flagged as target, forwarding rotation,
// split and frame changes to its GWImageInfo. The edits take the first flagged image of the master
// list, while the current-image query searches the main list. Without a target, edits do nothing
// and queries return a default or leave their outputs alone. Rotation is a step from 0 to 3 that
// wraps around: operation 0 turns 3 into 0, any other operation turns 0 into 3, and a value
// outside the range comes back unchanged.
ImageRotate ImageRootGWEditor::rotateAngle(ImageRotate current, RotateOperation operation) {
    if (current < 0 || current > 3) {
        return current;
    }
    return operation == 0 ? (current + 1) % 4 : (current + 3) % 4;
}

// The first flagged image decides: if it has no info the result is null, and later images are not
// tried. The pointer owns nothing, so use it only while the info is held elsewhere.
GWImageInfo* ImageRootGWEditor::targetInfo() const {
    for (const auto& image : context_.master()) {
        if (image && image->isGWTarget()) {
            return image->getGWImageInfo().get();
        }
    }
    return nullptr;
}

std::shared_ptr<Image> ImageRootGWEditor::currentImage() const {
    for (const auto& image : context_.main()) {
        if (image && image->isGWTarget()) {
            return image;
        }
    }
    return nullptr;
}

bool ImageRootGWEditor::isEqualCurrentImageID(const ImageID& id) const {
    const auto target = currentImage();
    return target != nullptr && target->hasImageID(id);
}

// Clearing has to come before setting, or a chosen image that is also in the main list would lose
// its new flag. An unknown ID leaves the main list without a target.
void ImageRootGWEditor::changeGWTarget(const ImageID& id) {
    for (const auto& image : context_.main()) {
        if (image) {
            image->setIsGWTarget(false);
        }
    }
    if (const auto image = context_.findImage(id)) {
        image->setIsGWTarget(true);
    }
}

void ImageRootGWEditor::clearGWTargetAll() {
    for (const auto& image : context_.master()) {
        if (image) {
            image->setIsGWTarget(false);
        }
    }
}

// A result of 0 can also mean that there is no target.
ImageRotate ImageRootGWEditor::gwRotate() const {
    const GWImageInfo* info = targetInfo();
    return info ? info->rotate() : 0;
}

void ImageRootGWEditor::changeGWImageRotate(RotateOperation operation) {
    if (GWImageInfo* info = targetInfo()) {
        info->setRotate(rotateAngle(info->rotate(), operation));
    }
}

void ImageRootGWEditor::setPrintTargetToSplitImage(int index, bool on) {
    const GWImageInfo* info = targetInfo();
    if (const auto split = info ? info->splitImageInfoAt(index) : nullptr) {
        split->setPrintTarget(on);
    }
}

void ImageRootGWEditor::setPrintTargetToAllSplitImages(bool on) {
    if (GWImageInfo* info = targetInfo()) {
        info->setAllPrintTargets(on);
    }
}

void ImageRootGWEditor::changeSplitCount(int count, bool keep) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeSplitCount(count, keep);
    }
}

void ImageRootGWEditor::changeFrameSetPosition(double scale, const Point& center_px) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
    }
}

void ImageRootGWEditor::changeFrameSetPosition(double scale, const Point& center_px,
                                               double trimScaleX, double trimScaleY) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
        info->setTrimImageScale(trimScaleX, trimScaleY);
    }
}

void ImageRootGWEditor::changeFrameSetPosition(double scale, const Point& center_px,
                                               double trimScaleX, double trimScaleY,
                                               ImageRotate rotate) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
        info->setTrimImageScale(trimScaleX, trimScaleY);
        info->setRotate(rotate);
    }
}

void ImageRootGWEditor::getFrameSetPosition(double* scale, Point* center_px) const {
    const GWImageInfo* info = targetInfo();
    const auto position = info ? info->frameSetPositionData() : nullptr;
    // Both outputs are written or neither is, so a caller that does not preset them cannot tell a
    // missing position from a real one.
    if (scale == nullptr || center_px == nullptr || !position) {
        return;
    }
    *scale = position->imageScale();
    *center_px = position->frameSetCenter_px();
}

void ImageRootGWEditor::sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) {
    int32_t order = 1;
    for (const auto& id : ids) {
        const auto image = id ? context_.findImage(*id) : nullptr;
        if (const auto info = image ? image->getGWImageInfo() : nullptr) {
            // The number advances only when it is used, so skipped IDs leave no gap: for A, an
            // unknown ID and B, A gets 1 and B gets 2. An ID listed twice keeps the later number.
            info->setOrder(order++);
        }
    }
}

void ImageRootGWEditor::releaseGWImageInfoAll() {
    for (const auto& image : context_.main()) {
        if (image) {
            image->releaseGWImageInfo();
        }
    }
}

} // namespace qmk::model
