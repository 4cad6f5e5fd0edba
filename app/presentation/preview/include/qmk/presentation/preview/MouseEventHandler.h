// One hit area of a preview in view points that carries out a press, the
// drag after it and the release. The factories build an ordered list of
// candidates for each press; the first whose isEnableMouseDown accepts the
// press point handles it.
#pragma once

#include "qmk/common/PointDouble.h"
#include "qmk/common/RectDouble.h"
#include "qmk/common/RectValue.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class MouseEventHandler {
public:
    MouseEventHandler(const model::RectDouble& rect, unsigned long index);
    virtual ~MouseEventHandler();

    // Whether a hit area takes the point, all four edges included: what
    // isEnableMouseDown answers for a handler on that area.
    static bool hitAreaTakes(const common::RectValue<double>& area,
                             const model::PointDouble& point) {
        const double x = point.getX();
        const double y = point.getY();
        return area.top <= y && y <= area.top + area.height && area.left <= x &&
               x <= area.left + area.width;
    }
    static bool hitAreaTakes(const model::RectDouble& rect, const model::PointDouble& point) {
        return hitAreaTakes(common::RectValue<double>{rect.getLeft(), rect.getTop(),
                                                      rect.getWidth(), rect.getHeight()},
                            point);
    }

    virtual void doMouseDown(const model::PointDouble& point) = 0;
    virtual void doMouseDrag(const model::PointDouble& point) = 0;
    virtual void doMouseUp(const model::PointDouble& point) = 0;
    virtual void doMouseMove(const model::PointDouble& point) const;
    // The hit area with all four edges included.
    virtual bool isEnableMouseDown(const model::PointDouble& point) const;
    virtual bool isEnableMouseDrag(const model::PointDouble& point) const;
    virtual bool isEnableMouseMove(const model::PointDouble& point) const;
    virtual void setIsMultiImageSlotSelectMode(bool on);
    virtual void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip);
    virtual bool isSelectedSlot() const;
    virtual void deSelectAllSlot();
    virtual bool isRunDeselectProcWithSpecificKey() const;

    const model::RectDouble& rect() const { return rect_; }
    const model::PointDouble& pressPoint() const { return pressPoint_; }
    unsigned long index() const { return index_; }

protected:
    void setPressPoint(const model::PointDouble& point) { pressPoint_ = point; }

private:
    model::RectDouble rect_;
    model::PointDouble pressPoint_;
    unsigned long index_;
};

using MouseEventHandlerList = std::vector<std::shared_ptr<MouseEventHandler>>;

} // namespace qmk::view_model
