#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle0.h"

#include "LayoutSettingsAreaSlotServices.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"

namespace qmk::view_model {

using Services0 = LayoutSettingsAreaSlotServices;
using Self0 = LayoutSettingsAreaRectInfoAngle0;

std::shared_ptr<RectPresentationModel>
Self0::getMinImageRect_100mm(const std::shared_ptr<RectPresentationModel>& limitRect,
                             const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    (void)limitPositions;
    return limitRect;
}

std::shared_ptr<RectPresentationModel>
Self0::getMaxImageRect_100mm(const std::shared_ptr<RectPresentationModel>& limitRect,
                             const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    (void)limitPositions;
    return limitRect;
}

std::shared_ptr<model::Rect>
Self0::getCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& slot,
                                 const std::shared_ptr<model::Margin>& margin,
                                 const std::shared_ptr<model::Rect>& paper) const {
    if (!slot || !margin || !paper) {
        return nullptr;
    }
    return LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(0, *slot, *margin,
                                                                           *paper);
}

void Self0::setLeft(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services0::moveRect(mediator, value, model::RectOriginLeft);
}

void Self0::setTop(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services0::moveRect(mediator, value, model::RectOriginTop);
}

void Self0::setWidth(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services0::resize(mediator, value, model::RectSizeWidth, model::CornerTopLeft);
}

void Self0::setHeight(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services0::resize(mediator, value, model::RectSizeHeight, model::CornerTopLeft);
}

int32_t Self0::getLeft(const std::shared_ptr<model::Rect>& slot,
                       const std::shared_ptr<model::Rect>& paper) const {
    (void)paper;
    return slot ? slot->getLeft() : 0;
}

int32_t Self0::getTop(const std::shared_ptr<model::Rect>& slot,
                      const std::shared_ptr<model::Rect>& paper) const {
    (void)paper;
    return slot ? slot->getTop() : 0;
}

int32_t Self0::getWidth(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getWidth() : 0;
}

int32_t Self0::getHeight(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getHeight() : 0;
}

std::shared_ptr<model::Margin>
Self0::rotatedMargin(const std::shared_ptr<model::Margin>& margin) const {
    return margin;
}

std::shared_ptr<MarginPresentationModel>
Self0::rotatedMargin(const std::shared_ptr<MarginPresentationModel>& margin) const {
    return margin;
}

void Self0::setRotatedMarginLeft(const std::shared_ptr<model::MainMediator>& mediator,
                                 int32_t value) const {
    Services0::updateMargin(mediator, value, model::MarginLeft);
}

void Self0::setRotatedMarginTop(const std::shared_ptr<model::MainMediator>& mediator,
                                int32_t value) const {
    Services0::updateMargin(mediator, value, model::MarginTop);
}

void Self0::setRotatedMarginRight(const std::shared_ptr<model::MainMediator>& mediator,
                                  int32_t value) const {
    Services0::updateMargin(mediator, value, model::MarginRight);
}

void Self0::setRotatedMarginBottom(const std::shared_ptr<model::MainMediator>& mediator,
                                   int32_t value) const {
    Services0::updateMargin(mediator, value, model::MarginBottom);
}

} // namespace qmk::view_model
