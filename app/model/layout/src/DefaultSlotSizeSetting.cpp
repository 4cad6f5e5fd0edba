#include "qmk/layout/DefaultSlotSizeSetting.h"

namespace qmk::model {

SlotSizeItemType DefaultSlotSizeSetting::itemType() const {
    SlotSizeItemType t = itemType_;
    // A stored value no kind has (an edited preference file) counts as the
    // preference's default kind.
    if (t < 0 || t > 3) {
        return 1;
    }
    if (t == 3 && !printSetting_.hasRollPaper()) {
        return 1;
    }
    if (t != 0) {
        return t;
    }
    if (!printSetting_.isAvailableSlotPaperSizeData(*paperSizeData_) ||
        !printSetting_.canSelectSlotPaperSize(*paperSizeData_)) {
        return 1;
    }
    return 0;
}

} // namespace qmk::model
