/*
 * Moves and aligns the current slot and changes its margins, each as one model operation. Every
 * public method packs its layout call into a lambda and gives it to run, which executes it on
 * layout_ inside relationManager_.operateModel.
 */
#include "qmk/core/image/ImageSlotMoveService.h"

#include "qmk/common/Point.h"
#include "qmk/layout/ILayoutSlotModifier.h"

namespace qmk::service {

ImageSlotMoveService::ImageSlotMoveService(model::IModelRelationManager& relationManager,
                                           model::ILayoutSlotModifier& layout)
    : relationManager_(relationManager)
    , layout_(layout) {}

// Always reports Success, since the outcome of the layout call is not passed on. The lambdas hold
// the callers' arguments by reference, so operateModel has to run them before it returns; a
// version that queued them would read dead variables. A new move method should go through here as
// well, so that it stays within a model operation.
template <typename Change> void ImageSlotMoveService::run(Change change) {
    relationManager_.operateModel([&] {
        change(layout_);
        return MQTResult::Success;
    });
}

void ImageSlotMoveService::moveCurrentImageSlotRect(int32_t distance, model::RectOriginType type) {
    run([&](model::ILayoutSlotModifier& layout) { layout.moveCurrentImageSlot(distance, type); });
}

void ImageSlotMoveService::updateCurrentImageSlotMargin(int32_t margin, model::MarginType type) {
    run([&](model::ILayoutSlotModifier& layout) {
        layout.changeCurrentImageSlotMargin(margin, type);
    });
}

// Takes a target point, unlike moveCurrentImageSlotRect, which gives a distance and an origin type
// to the other overload of the same layout method.
void ImageSlotMoveService::moveCurrentImageSlot(const model::Point& point) {
    run([&](model::ILayoutSlotModifier& layout) { layout.moveCurrentImageSlot(point); });
}

void ImageSlotMoveService::moveCurrentImageSlotByRightMargin(int32_t margin) {
    run([&](model::ILayoutSlotModifier& layout) {
        layout.moveCurrentImageSlotByRightMargin(margin);
    });
}

void ImageSlotMoveService::moveCurrentImageSlotByBottomMargin(int32_t margin) {
    run([&](model::ILayoutSlotModifier& layout) {
        layout.moveCurrentImageSlotByBottomMargin(margin);
    });
}

void ImageSlotMoveService::alignCenter() {
    run([](model::ILayoutSlotModifier& layout) { layout.alignCenter(); });
}

void ImageSlotMoveService::alignVerticalCenter() {
    run([](model::ILayoutSlotModifier& layout) { layout.alignVerticalCenter(); });
}

void ImageSlotMoveService::alignHorizontalCenter() {
    run([](model::ILayoutSlotModifier& layout) { layout.alignHorizontalCenter(); });
}

} // namespace qmk::service
