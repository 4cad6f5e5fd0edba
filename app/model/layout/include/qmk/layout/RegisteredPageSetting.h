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
    static std::shared_ptr<RegisteredPageSetting> create(Slots slots) {
        auto page = create();
        page->setImageSlots(std::move(slots));
        return page;
    }
    // A deep copy: the slots are cloned too.
    static std::shared_ptr<RegisteredPageSetting>
    clone(const std::shared_ptr<RegisteredPageSetting>& page) {
        if (!page) {
            return nullptr;
        }
        Slots slots;
        for (const auto& slot : page->slots_) {
            slots.push_back(RegisteredSlotSetting::clone(slot));
        }
        return create(std::move(slots));
    }
    const Slots& getImageSlots() const { return slots_; }
    void setImageSlots(Slots slots) { slots_ = std::move(slots); }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    // None outside 0 to slotCount() - 1.
    std::shared_ptr<RegisteredSlotSetting> slotSettingAtIndex(int index) const {
        return index >= 0 && index < slotCount() ? slots_[static_cast<size_t>(index)] : nullptr;
    }

private:
    Slots slots_;
};

} // namespace qmk::model
