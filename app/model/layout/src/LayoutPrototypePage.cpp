// Appending a page built from the current layout type's prototype, filled
// with the given images.
#include "qmk/model/Layout.h"

#include "qmk/model/LayoutInfoCreator.h"
#include "qmk/model/LayoutPrototypeInfo.h"

namespace qmk::model {

bool Layout::addLastPageWithPrototypeLayout(const ImageIDSets& imageIDSets,
                                            const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    auto creator = info ? createLayoutInfoCreator(nullptr) : nullptr;
    auto prototype = creator ? creator->getPrototypeLayout() : nullptr;
    if (!prototype) {
        return true;
    }
    if (!info->addPageWithPrototypeLayout(0, *prototype, imageIDSets, true, imageRoot_,
                                          isBasedOnImageSize())) {
        return true;
    }
    updatePrintSettingAndFitCurrentSlotToPrintableRect(completion);
    return false;
}

} // namespace qmk::model
