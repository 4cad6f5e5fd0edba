// Places the header or footer text slot of a page. The layout generation
// builds the real calculators from the text settings; this base serves
// layouts whose text slots take no room.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

// Which fixed text slot a calculator places: 0 header, 1 footer.
using LayoutPosition = int32_t;
inline constexpr LayoutPosition kLayoutPositionHeader = 0;
inline constexpr LayoutPosition kLayoutPositionFooter = 1;

class FixedLayoutTextSlotCalculator {
public:
    explicit FixedLayoutTextSlotCalculator(LayoutPosition position)
        : position_(position) {}
    virtual ~FixedLayoutTextSlotCalculator() = default;

    LayoutPosition position() const { return position_; }
    // True, with the slot rectangle in out, when the text slot is shown.
    virtual bool calculateIfNeeded(Rect& out) const {
        (void)out;
        return false;
    }
    virtual SlotContentRotate getSlotContentRotate() const { return 0; }
    virtual void setPaperSize(const Rect& paper) { (void)paper; }
    virtual void setPrintableRect(const Rect& printable) { (void)printable; }
    // The part of area that the calculators' text slots leave free.
    virtual Rect availableArea(const Rect& area) const { return area; }

    // The area left once every calculator has taken its band, in order.
    static Rect
    calcAvailableArea(const std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>& calcs,
                      const Rect& area) {
        Rect result = area;
        for (const auto& c : calcs) {
            if (c) {
                result = c->availableArea(result);
            }
        }
        return result;
    }

private:
    LayoutPosition position_;
};

} // namespace qmk::model
