// The slot rectangles of one page of a generated layout, with the inscribed
// flag its slots take.
//
// The least the layout page needs of the layout generation's prototype; the
// layout generation extends it when it is built.
#pragma once

#include "qmk/common/Rect.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutPrototypeInfo {
public:
    LayoutPrototypeInfo() = default;
    LayoutPrototypeInfo(std::vector<std::shared_ptr<Rect>> slotRects, bool isInscribed,
                        bool isForceApplyInscribed)
        : slotRects_(std::move(slotRects))
        , isInscribed_(isInscribed)
        , isForceApplyInscribed_(isForceApplyInscribed) {}
    virtual ~LayoutPrototypeInfo() = default;

    // In slot order.
    const std::vector<std::shared_ptr<Rect>>& getSlotRects() const { return slotRects_; }
    bool getIsInscribed() const { return isInscribed_; }
    // The inscribed value must be applied to every slot.
    bool getIsForceApplyInscribed() const { return isForceApplyInscribed_; }

private:
    std::vector<std::shared_ptr<Rect>> slotRects_;
    bool isInscribed_ = false;
    bool isForceApplyInscribed_ = false;
};

} // namespace qmk::model
