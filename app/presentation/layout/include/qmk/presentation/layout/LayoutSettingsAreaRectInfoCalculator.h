// The current slot rectangle as displayed for a preview angle in quarter
// turns, for callers that hold no mapping object (the preview's slot
// information among them). The margin is the slot's margin as the layout
// publishes it, the paper the paper rectangle.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Rect.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaRectInfoCalculator {
public:
    static std::shared_ptr<model::Rect> getCurrentImageRect_100mm(int32_t angle,
                                                                  const model::Rect& slot,
                                                                  const model::Margin& margin,
                                                                  const model::Rect& paper);
};

} // namespace qmk::view_model
