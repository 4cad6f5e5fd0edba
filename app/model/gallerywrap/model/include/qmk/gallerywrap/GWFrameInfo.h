// One stretcher frame of a frame set: its number, grid place, front face and
// outer size (1/100 mm).
#pragma once

#include "qmk/gallerywrap/GWFrameInfoBase.h"
#include "qmk/gallerywrap/GWFrameInfoList.h"

#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameInfo : public GWFrameInfoBase {
public:
    static std::shared_ptr<GWFrameInfo> create();
    // The values are copied into new objects.
    static std::shared_ptr<GWFrameInfo> create(int32_t frameNo, const GridPos& gridPos,
                                               const Rect& rect, const Size& outerSize);

    // 0 without a grid position.
    int32_t getColumn() const;
    int32_t getRow() const;
    // 0 without a rectangle.
    int32_t getLeft_100mm() const;
    int32_t getTop_100mm() const;
    int32_t getRight_100mm() const;
    int32_t getBottom_100mm() const;
    int32_t getWidth_100mm() const;
    int32_t getHeight_100mm() const;
};

} // namespace qmk::model
