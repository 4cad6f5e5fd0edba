#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoFactory.h"

#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle0.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle270.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle90.h"

namespace qmk::view_model {

std::shared_ptr<LayoutSettingsAreaRectInfo>
LayoutSettingsAreaRectInfoFactory::create(int32_t angle) {
    switch (angle) {
    case 1:
        return std::make_shared<LayoutSettingsAreaRectInfoAngle90>();
    case 3:
        return std::make_shared<LayoutSettingsAreaRectInfoAngle270>();
    default:
        return std::make_shared<LayoutSettingsAreaRectInfoAngle0>();
    }
}

} // namespace qmk::view_model
