/*
 * Describes one frame of the set: its number, its grid position, the rectangle of its face and its
 * outer size including the sides. The getters read through to the grid position and the rectangle
 * and give 0 when that part is not set, so a 0 alone doesn't prove that the frame was filled in.
 */
#include "qmk/gallerywrap/GWFrameInfo.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GridPos.h"

namespace qmk::model {

std::shared_ptr<GWFrameInfo> GWFrameInfo::create() {
    return qmk::createInstance<GWFrameInfo, GWFrameInfoBase>();
}

// Makes new objects from the arguments, so the caller's own values need not live on.
std::shared_ptr<GWFrameInfo> GWFrameInfo::create(int32_t frameNo, const GridPos& gridPos,
                                                 const Rect& rect, const Size& outerSize) {
    auto info = create();
    info->setFrameNo(frameNo);
    info->setGridPos(GridPos::create(gridPos));
    info->setFrameRect_100mm(Rect::create(rect));
    info->setOuterSize_100mm(Size::create(outerSize.getWidth(), outerSize.getHeight()));
    return info;
}

int32_t GWFrameInfo::getColumn() const {
    const auto pos = getGridPos();
    return pos ? pos->getColumn() : 0;
}

int32_t GWFrameInfo::getRow() const {
    const auto pos = getGridPos();
    return pos ? pos->getRow() : 0;
}

int32_t GWFrameInfo::getLeft_100mm() const {
    const auto rect = getFrameRect_100mm();
    return rect ? rect->getLeft() : 0;
}

int32_t GWFrameInfo::getTop_100mm() const {
    const auto rect = getFrameRect_100mm();
    return rect ? rect->getTop() : 0;
}

int32_t GWFrameInfo::getRight_100mm() const {
    const auto rect = getFrameRect_100mm();
    // The edge just past the face: a left of 2494 and a width of 30000 give 32494.
    return rect ? rect->getLeft() + rect->getWidth() : 0;
}

int32_t GWFrameInfo::getBottom_100mm() const {
    const auto rect = getFrameRect_100mm();
    return rect ? rect->getTop() + rect->getHeight() : 0;
}

int32_t GWFrameInfo::getWidth_100mm() const {
    const auto rect = getFrameRect_100mm();
    return rect ? rect->getWidth() : 0;
}

int32_t GWFrameInfo::getHeight_100mm() const {
    const auto rect = getFrameRect_100mm();
    return rect ? rect->getHeight() : 0;
}

} // namespace qmk::model
