#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle90.h"

#include "LayoutSettingsAreaSlotServices.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"

namespace qmk::view_model {

using Services90 = LayoutSettingsAreaSlotServices;
using Self90 = LayoutSettingsAreaRectInfoAngle90;

std::shared_ptr<RectPresentationModel> Self90::getMinImageRect_100mm(
    const std::shared_ptr<RectPresentationModel>& limitRect,
    const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    if (!limitRect || !limitPositions) {
        return nullptr;
    }
    return RectPresentationModel::create(limitPositions->getBottom(), limitPositions->getLeft(),
                                         limitRect->getHeight(), limitRect->getWidth());
}

std::shared_ptr<RectPresentationModel> Self90::getMaxImageRect_100mm(
    const std::shared_ptr<RectPresentationModel>& limitRect,
    const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    if (!limitRect || !limitPositions) {
        return nullptr;
    }
    return RectPresentationModel::create(limitPositions->getBottom(), limitPositions->getLeft(),
                                         limitRect->getHeight(), limitRect->getWidth());
}

std::shared_ptr<model::Rect>
Self90::getCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& slot,
                                  const std::shared_ptr<model::Margin>& margin,
                                  const std::shared_ptr<model::Rect>& paper) const {
    if (!slot || !margin || !paper) {
        return nullptr;
    }
    return LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(1, *slot, *margin,
                                                                           *paper);
}

void Self90::setLeft(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services90::moveByBottomMargin(mediator, value);
}

void Self90::setTop(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services90::moveRect(mediator, value, model::RectOriginLeft);
}

void Self90::setWidth(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services90::resize(mediator, value, model::RectSizeHeight, model::CornerBottomLeft);
}

void Self90::setHeight(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services90::resize(mediator, value, model::RectSizeWidth, model::CornerBottomLeft);
}

int32_t Self90::getLeft(const std::shared_ptr<model::Rect>& slot,
                        const std::shared_ptr<model::Rect>& paper) const {
    if (!paper) {
        return 0;
    }
    return slot ? paper->getHeight() - (slot->getTop() + slot->getHeight()) : 0;
}

int32_t Self90::getTop(const std::shared_ptr<model::Rect>& slot,
                       const std::shared_ptr<model::Rect>& paper) const {
    (void)paper;
    return slot ? slot->getLeft() : 0;
}

int32_t Self90::getWidth(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getHeight() : 0;
}

int32_t Self90::getHeight(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getWidth() : 0;
}

std::shared_ptr<model::Margin>
Self90::rotatedMargin(const std::shared_ptr<model::Margin>& margin) const {
    if (!margin) {
        return nullptr;
    }
    return model::Margin::create(margin->getBottom(), margin->getLeft(), margin->getTop(),
                                 margin->getRight());
}

std::shared_ptr<MarginPresentationModel>
Self90::rotatedMargin(const std::shared_ptr<MarginPresentationModel>& margin) const {
    if (!margin) {
        return nullptr;
    }
    auto rotated = MarginPresentationModel::create();
    rotated->setLeft(margin->getBottom());
    rotated->setTop(margin->getLeft());
    rotated->setRight(margin->getTop());
    rotated->setBottom(margin->getRight());
    return rotated;
}

void Self90::setRotatedMarginLeft(const std::shared_ptr<model::MainMediator>& mediator,
                                  int32_t value) const {
    Services90::updateMargin(mediator, value, model::MarginBottom);
}

void Self90::setRotatedMarginTop(const std::shared_ptr<model::MainMediator>& mediator,
                                 int32_t value) const {
    Services90::updateMargin(mediator, value, model::MarginLeft);
}

void Self90::setRotatedMarginRight(const std::shared_ptr<model::MainMediator>& mediator,
                                   int32_t value) const {
    Services90::updateMargin(mediator, value, model::MarginTop);
}

void Self90::setRotatedMarginBottom(const std::shared_ptr<model::MainMediator>& mediator,
                                    int32_t value) const {
    Services90::updateMargin(mediator, value, model::MarginRight);
}

} // namespace qmk::view_model
