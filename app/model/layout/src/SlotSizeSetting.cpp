#include "qmk/layout/SlotSizeSetting.h"

namespace qmk::model {

void SlotSizeSetting::getSlotSizeSetting(bool* inscribed, Size100mm* size) const {
    if (inscribed) {
        *inscribed = inscribed_;
    }
    if (size) {
        *size = size_;
    }
}

void SlotSizeSetting::setSlotSizeSetting(bool inscribed, const Size100mm& size) {
    if (prohibitUpdate_) {
        return;
    }
    inscribed_ = inscribed;
    size_ = size;
}

} // namespace qmk::model
