// A gallery wrap answering plain values: the frame setting and frame set the
// test hands it, the frames on the union of all frames, and neutral answers
// otherwise.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/SizeRange.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"

#include <vector>

namespace qmk::view_model::previewtest {

class PlainGalleryWrap : public model::IGalleryWrapAccessor {
public:
    const model::IGWFrameSettingAccessor* frameSetting = nullptr;
    const model::IGWFrameSetAccessor* frameSet = nullptr;
    std::vector<model::Rect> frames;

    const model::IGWFrameSettingAccessor* getFrameSettingAccessor() const override {
        return frameSetting;
    }
    const model::IGWFrameSetAccessor* getFrameSetAccessor() const override { return frameSet; }
    model::Size currentImageSize_100mm() const override { return model::Size(); }
    model::ImageRotate currentImageRotate() const override { return 0; }
    model::Rect pageRect_100mm() const override { return model::Rect(); }
    model::Size getPaperSize_100mm() const override { return model::Size(); }
    model::Rect getPrintableRect_100mm() const override { return model::Rect(); }
    bool getIsBlackBlankArea() const override { return false; }
    model::SizeRange customFrameSizeRanges_100mm() const override {
        return model::SizeRange(0, 0, 0, 0);
    }
    model::GWFrameSizeInfoList cloneAllCustomFrameSizes() const override { return {}; }
    model::GWPreviewType gwPreviewType() const override { return 0; }
    bool isWholePreview() const override { return false; }
    std::vector<model::Rect> getFrameRectsOnUnionFrames() const override { return frames; }
    model::TypeID layoutCategoryType() const override { return model::kCategoryGalleryWrap; }
    bool isRollpaperPreview() const override { return false; }
};

} // namespace qmk::view_model::previewtest
