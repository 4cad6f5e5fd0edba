// The size arithmetic of a gallery wrap: the canvas a frame needs beyond its
// front face, the size of a set of frames and where the image lies on it.
// All lengths in 1/100 mm.
#pragma once

#include "qmk/gallerywrap/GWFrameInfoList.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Rect;
class Size;
class Size100mm;

class IGWFrameSizeCalculator {
public:
    virtual ~IGWFrameSizeCalculator() = default;
    // One frame with its sides and folded canvas, without the fold-line area.
    virtual Size calcFrameOuterSize(const Size& front) const = 0;
    virtual Size calcFramesCircumscribedSize(const GWFrameInfoList& frames) const = 0;
    virtual Size calcFrameSetOuterSize(const GWFrameInfoList& frames) const = 0;
    virtual Rect calcFrameSetImageArea(const Size& outer, const Size& circumscribed) const = 0;
    virtual std::vector<Rect>
    calcFrameInfoRectsOnUnionFrames(const GWFrameInfoList& frames) const = 0;
    // The canvas one frame of the current size needs, fold-line area included.
    virtual Size calcFrameActualSize() const = 0;
    virtual Size calcFrameActualSize(const Size100mm& front) const = 0;
};

} // namespace qmk::model
