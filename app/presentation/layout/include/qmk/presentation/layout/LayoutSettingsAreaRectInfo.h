// How the layout settings area shows the current slot as the user sees it in
// the turned preview, and how a committed field goes back to the slot: left
// is the edge seen on the left of the screen, width the extent seen across.
// The model keeps the slot in page coordinates (1/100 mm, y downwards); one
// stateless implementation per preview angle translates both ways.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Rect.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutSettingsAreaRectInfo {
public:
    virtual ~LayoutSettingsAreaRectInfo() = default;

    // The displayed lower and upper limit rectangles, from the model's limit
    // rectangle and the limits of the slot's distance from each paper edge.
    virtual std::shared_ptr<RectPresentationModel>
    getMinImageRect_100mm(const std::shared_ptr<RectPresentationModel>& limitRect,
                          const std::shared_ptr<MarginPresentationModel>& limitPositions) const = 0;
    virtual std::shared_ptr<RectPresentationModel>
    getMaxImageRect_100mm(const std::shared_ptr<RectPresentationModel>& limitRect,
                          const std::shared_ptr<MarginPresentationModel>& limitPositions) const = 0;
    virtual std::shared_ptr<model::Rect>
    getCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& slot,
                              const std::shared_ptr<model::Margin>& margin,
                              const std::shared_ptr<model::Rect>& paper) const = 0;

    // A committed displayed value, as one slot edit through the core's
    // services; the model applies its limits.
    virtual void setLeft(const std::shared_ptr<model::MainMediator>& mediator,
                         int32_t value) const = 0;
    virtual void setTop(const std::shared_ptr<model::MainMediator>& mediator,
                        int32_t value) const = 0;
    virtual void setWidth(const std::shared_ptr<model::MainMediator>& mediator,
                          int32_t value) const = 0;
    virtual void setHeight(const std::shared_ptr<model::MainMediator>& mediator,
                           int32_t value) const = 0;

    virtual int32_t getLeft(const std::shared_ptr<model::Rect>& slot,
                            const std::shared_ptr<model::Rect>& paper) const = 0;
    virtual int32_t getTop(const std::shared_ptr<model::Rect>& slot,
                           const std::shared_ptr<model::Rect>& paper) const = 0;
    virtual int32_t getWidth(const std::shared_ptr<model::Rect>& slot) const = 0;
    virtual int32_t getHeight(const std::shared_ptr<model::Rect>& slot) const = 0;

    // The margin as displayed.
    virtual std::shared_ptr<model::Margin>
    rotatedMargin(const std::shared_ptr<model::Margin>& margin) const = 0;
    virtual std::shared_ptr<MarginPresentationModel>
    rotatedMargin(const std::shared_ptr<MarginPresentationModel>& margin) const = 0;

    virtual void setRotatedMarginLeft(const std::shared_ptr<model::MainMediator>& mediator,
                                      int32_t value) const = 0;
    virtual void setRotatedMarginTop(const std::shared_ptr<model::MainMediator>& mediator,
                                     int32_t value) const = 0;
    virtual void setRotatedMarginRight(const std::shared_ptr<model::MainMediator>& mediator,
                                       int32_t value) const = 0;
    virtual void setRotatedMarginBottom(const std::shared_ptr<model::MainMediator>& mediator,
                                        int32_t value) const = 0;
};

} // namespace qmk::view_model
