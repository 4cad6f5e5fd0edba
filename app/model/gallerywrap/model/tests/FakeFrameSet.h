// A frame set of plain values for the drawing: one list of frames, the
// current index, the sizes, the image and the kept image draws.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSetModifier.h"

#include <memory>
#include <optional>
#include <vector>

namespace qmk::testing {

// Implements both the reading and the storing interface, so a test passes one object for both
// roles and then looks at what was stored. The getters compute from the public fields on each
// call, so a changed field shows at once.
class FakeFrameSet : public model::IGWFrameSetAccessor, public model::IGWFrameSetModifier {
public:
    model::GWFrameInfoList frames;
    uint32_t current = 0;
    model::Size outer = model::Size(0, 0);
    // The front faces' union, when it is not the outer size.
    std::optional<model::Size> faces;
    model::Rect imageArea;
    std::shared_ptr<model::GWImageInfo> image;
    model::ImageDrawList kept;
    // Counts the calls of setImageDraws, which shows that no store happened even where the kept
    // list would look the same.
    int stores = 0;

    const model::GWFrameInfo* getCurrentFrame() const override { return getFrameAtIndex(current); }
    int32_t getCurrentFrameNo() const override { return static_cast<int32_t>(current) + 1; }
    // Past the end, an empty list included, the index is 0xFFFFFFFF, while getCurrentFrameNo still
    // returns current + 1.
    uint32_t getCurrentFrameIndex() const override {
        return current < frames.size() ? current : 0xFFFFFFFFu;
    }
    uint32_t getFrameCount() const override { return static_cast<uint32_t>(frames.size()); }
    // The pointer belongs to the entry in frames and is good only as long as that entry; an index
    // past the end gives null.
    const model::GWFrameInfo* getFrameAtIndex(uint32_t index) const override {
        return index < frames.size() ? frames[index].get() : nullptr;
    }
    int32_t getFrameNoAtIndex(uint32_t index) const override {
        return static_cast<int32_t>(index) + 1;
    }
    const model::GWFrameInfo* getPreviousFrameInfo(int32_t) const override { return nullptr; }
    const model::GWFrameInfo* getNextFrameInfo(int32_t) const override { return nullptr; }
    // Frame numbers start at 1, so number 1 is index 0; number 0 wraps to 0xFFFFFFFF.
    uint32_t getIndexOfFrameNo(int32_t frameNo) const override {
        return static_cast<uint32_t>(frameNo - 1);
    }
    model::Size getFramesCircumscribedSize() const override { return faces.value_or(outer); }
    model::Size getOuterSize() const override { return outer; }
    model::Rect getImageArea() const override { return imageArea; }
    std::shared_ptr<model::GWImageInfo> getImageInfo() const override { return image; }
    model::LayoutOrientation getPaperOrientation() const override {
        return model::LayoutOrientationPortrait;
    }
    bool isExistEffectiveFrame() const override { return !frames.empty(); }
    std::vector<std::shared_ptr<model::Rect>> getFrameRects_100mm() const override { return {}; }

    void setImageDraws(const model::ImageDrawList& draws) override {
        kept = draws;
        ++stores;
    }
    model::ImageDrawList imageDraws() const override { return kept; }
};

} // namespace qmk::testing
