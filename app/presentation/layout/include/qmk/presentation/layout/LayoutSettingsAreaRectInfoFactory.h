// Picks the slot value mapping for the preview's upside angle in quarter
// turns: a quarter and three quarters turn the values, every other angle
// (a half turn included) shows them unturned.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaRectInfo.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaRectInfoFactory {
public:
    static std::shared_ptr<LayoutSettingsAreaRectInfo> create(int32_t angle);
};

} // namespace qmk::view_model
