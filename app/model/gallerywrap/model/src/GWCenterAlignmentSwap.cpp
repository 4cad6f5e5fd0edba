/*
 * Exchanges vertical and horizontal centring in a layout setting, so that the centring can follow
 * when the two axes trade places; a missing alignment or one with another id stays as it is.
 */
#include "qmk/gallerywrap/GWCenterAlignmentSwap.h"

#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSetting.h"

namespace qmk::model {

void GWCenterAlignmentSwap::swapAxis(LayoutSetting& setting) {
    const auto current = setting.getCurrentCenterAlignment();
    if (!current) {
        return;
    }
    if (current->getId() == kVerticalCentring) {
        setting.setCurrentCenterAlignmentById(kHorizontalCentring);
    } else if (current->getId() == kHorizontalCentring) {
        setting.setCurrentCenterAlignmentById(kVerticalCentring);
    }
}

} // namespace qmk::model
