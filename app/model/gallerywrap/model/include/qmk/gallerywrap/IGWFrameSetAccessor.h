// How the drawing and the gallery-wrap model read a frame set: its frames,
// the current one, the sizes, the image and the paper orientation.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameInfo;
class GWImageInfo;
class Rect;
class Size;

class IGWFrameSetAccessor {
public:
    virtual ~IGWFrameSetAccessor() = default;

    // Null without a current frame.
    virtual const GWFrameInfo* getCurrentFrame() const = 0;
    virtual int32_t getCurrentFrameNo() const = 0;
    // 0xFFFFFFFF without a current frame in the list.
    virtual uint32_t getCurrentFrameIndex() const = 0;
    virtual uint32_t getFrameCount() const = 0;
    virtual const GWFrameInfo* getFrameAtIndex(uint32_t index) const = 0;
    virtual int32_t getFrameNoAtIndex(uint32_t index) const = 0;
    virtual const GWFrameInfo* getPreviousFrameInfo(int32_t frameNo) const = 0;
    virtual const GWFrameInfo* getNextFrameInfo(int32_t frameNo) const = 0;
    virtual uint32_t getIndexOfFrameNo(int32_t frameNo) const = 0;
    virtual Size getFramesCircumscribedSize() const = 0;
    virtual Size getOuterSize() const = 0;
    virtual Rect getImageArea() const = 0;
    virtual std::shared_ptr<GWImageInfo> getImageInfo() const = 0;
    virtual LayoutOrientation getPaperOrientation() const = 0;
    virtual bool isExistEffectiveFrame() const = 0;
    virtual std::vector<std::shared_ptr<Rect>> getFrameRects_100mm() const = 0;
};

} // namespace qmk::model
