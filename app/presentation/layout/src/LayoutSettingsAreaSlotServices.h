// The slot services the edge mapping calls: a new service from the
// mediator's core container for each call, dropped right after it. Without
// a mediator, container or service the edit is skipped.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutSettingsAreaSlotServices {
public:
    static void moveRect(const std::shared_ptr<model::MainMediator>& mediator, int32_t distance,
                         model::RectOriginType type);
    static void moveByRightMargin(const std::shared_ptr<model::MainMediator>& mediator,
                                  int32_t margin);
    static void moveByBottomMargin(const std::shared_ptr<model::MainMediator>& mediator,
                                   int32_t margin);
    static void updateMargin(const std::shared_ptr<model::MainMediator>& mediator, int32_t margin,
                             model::MarginType type);
    // The slot's own fixed aspect ratio is honoured by the model.
    static void resize(const std::shared_ptr<model::MainMediator>& mediator, int32_t length,
                       model::RectSizeType type, model::Corner corner);
};

} // namespace qmk::view_model
