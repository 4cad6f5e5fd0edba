#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoAngle270.h"

#include "LayoutSettingsAreaSlotServices.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"

namespace qmk::view_model {

using Services270 = LayoutSettingsAreaSlotServices;
using Self270 = LayoutSettingsAreaRectInfoAngle270;

std::shared_ptr<RectPresentationModel> Self270::getMinImageRect_100mm(
    const std::shared_ptr<RectPresentationModel>& limitRect,
    const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    if (!limitRect || !limitPositions) {
        return nullptr;
    }
    return RectPresentationModel::create(limitRect->getTop(), limitPositions->getRight(),
                                         limitRect->getHeight(), limitRect->getWidth());
}

std::shared_ptr<RectPresentationModel> Self270::getMaxImageRect_100mm(
    const std::shared_ptr<RectPresentationModel>& limitRect,
    const std::shared_ptr<MarginPresentationModel>& limitPositions) const {
    if (!limitRect || !limitPositions) {
        return nullptr;
    }
    return RectPresentationModel::create(limitRect->getTop(), limitPositions->getRight(),
                                         limitRect->getHeight(), limitRect->getWidth());
}

std::shared_ptr<model::Rect>
Self270::getCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& slot,
                                   const std::shared_ptr<model::Margin>& margin,
                                   const std::shared_ptr<model::Rect>& paper) const {
    if (!slot || !margin || !paper) {
        return nullptr;
    }
    return LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(3, *slot, *margin,
                                                                           *paper);
}

void Self270::setLeft(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services270::moveRect(mediator, value, model::RectOriginTop);
}

void Self270::setTop(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services270::moveByRightMargin(mediator, value);
}

void Self270::setWidth(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services270::resize(mediator, value, model::RectSizeHeight, model::CornerTopRight);
}

void Self270::setHeight(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const {
    Services270::resize(mediator, value, model::RectSizeWidth, model::CornerTopRight);
}

int32_t Self270::getLeft(const std::shared_ptr<model::Rect>& slot,
                         const std::shared_ptr<model::Rect>& paper) const {
    (void)paper;
    return slot ? slot->getTop() : 0;
}

int32_t Self270::getTop(const std::shared_ptr<model::Rect>& slot,
                        const std::shared_ptr<model::Rect>& paper) const {
    if (!paper) {
        return 0;
    }
    return slot ? paper->getWidth() - slot->getLeft() - slot->getWidth() : 0;
}

int32_t Self270::getWidth(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getHeight() : 0;
}

int32_t Self270::getHeight(const std::shared_ptr<model::Rect>& slot) const {
    return slot ? slot->getWidth() : 0;
}

std::shared_ptr<model::Margin>
Self270::rotatedMargin(const std::shared_ptr<model::Margin>& margin) const {
    if (!margin) {
        return nullptr;
    }
    return model::Margin::create(margin->getTop(), margin->getRight(), margin->getBottom(),
                                 margin->getLeft());
}

std::shared_ptr<MarginPresentationModel>
Self270::rotatedMargin(const std::shared_ptr<MarginPresentationModel>& margin) const {
    if (!margin) {
        return nullptr;
    }
    auto rotated = MarginPresentationModel::create();
    rotated->setLeft(margin->getTop());
    rotated->setTop(margin->getRight());
    rotated->setRight(margin->getBottom());
    rotated->setBottom(margin->getLeft());
    return rotated;
}

void Self270::setRotatedMarginLeft(const std::shared_ptr<model::MainMediator>& mediator,
                                   int32_t value) const {
    Services270::updateMargin(mediator, value, model::MarginTop);
}

void Self270::setRotatedMarginTop(const std::shared_ptr<model::MainMediator>& mediator,
                                  int32_t value) const {
    Services270::updateMargin(mediator, value, model::MarginRight);
}

void Self270::setRotatedMarginRight(const std::shared_ptr<model::MainMediator>& mediator,
                                    int32_t value) const {
    Services270::updateMargin(mediator, value, model::MarginBottom);
}

void Self270::setRotatedMarginBottom(const std::shared_ptr<model::MainMediator>& mediator,
                                     int32_t value) const {
    Services270::updateMargin(mediator, value, model::MarginLeft);
}

} // namespace qmk::view_model
