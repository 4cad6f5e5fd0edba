// One page of a registered (or custom) layout: its image slots in order.
#pragma once

#include "qmk/layout/RegisteredSlotSetting.h"

#include <memory>
#include <vector>

namespace qmk::model {

class RegisteredPageSetting {
public:
    using Slots = std::vector<std::shared_ptr<RegisteredSlotSetting>>;
    static std::shared_ptr<RegisteredPageSetting> create() {
        return std::make_shared<RegisteredPageSetting>();
    }
    const Slots& getImageSlots() const { return slots_; }
    void setImageSlots(Slots slots) { slots_ = std::move(slots); }

private:
    Slots slots_;
};

} // namespace qmk::model
