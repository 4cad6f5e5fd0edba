#include "qmk/core/layout/LayoutUpdateService.h"

#include "qmk/layout/ILayoutModifier.h"
#include "qmk/userdata/IFavoriteAccessor.h"
#include "qmk/userdata/IFavoriteModifier.h"

namespace qmk::service {

LayoutUpdateService::LayoutUpdateService(model::IModelRelationManager& relationManager,
                                         model::ILayoutModifier& layout,
                                         const model::IFavoriteAccessor* favoriteAccessor,
                                         model::IFavoriteModifier* favoriteModifier)
    : relationManager_(relationManager)
    , layout_(layout)
    , favoriteAccessor_(favoriteAccessor)
    , favoriteModifier_(favoriteModifier) {}

template <typename Change> void LayoutUpdateService::run(Change change) {
    relationManager_.operateModel([&] {
        change(layout_);
        return MQTResult::Success;
    });
}

template <typename Change> void LayoutUpdateService::runAsSelection(Change change) {
    const bool alreadyOff = favoriteAccessor_ && favoriteAccessor_->isIgnoringUpdateNotifications();
    const bool switchOff = favoriteModifier_ && !alreadyOff;
    if (switchOff) {
        favoriteModifier_->setIgnoreUpdateNotifications(true);
    }
    run(change);
    if (switchOff) {
        favoriteModifier_->setIgnoreUpdateNotifications(false);
    }
}

void LayoutUpdateService::setCurrentImageSlotInfoAtIndex(size_t index) {
    runAsSelection(
        [&](model::ILayoutModifier& layout) { layout.setCurrentImageSlotInfoAtIndex(index); });
}

void LayoutUpdateService::setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) {
    runAsSelection(
        [&](model::ILayoutModifier& layout) { layout.setCurrentImageSlotInfoAtIndexes(indexes); });
}

void LayoutUpdateService::selectAllImageSlotInCurrentPage() {
    runAsSelection(
        [](model::ILayoutModifier& layout) { layout.selectAllImageSlotInCurrentPage(); });
}

void LayoutUpdateService::deselectAllImageSlotInCurrentPage() {
    runAsSelection(
        [](model::ILayoutModifier& layout) { layout.deselectAllImageSlotInCurrentPage(); });
}

void LayoutUpdateService::removeImageSlotInfoAtIndex(size_t index) {
    runAsSelection(
        [&](model::ILayoutModifier& layout) { layout.removeImageSlotInfoAtIndex(index); });
}

void LayoutUpdateService::removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) {
    runAsSelection(
        [&](model::ILayoutModifier& layout) { layout.removeImageSlotInfoAtIndexes(indexes); });
}

void LayoutUpdateService::removeImageSlotInfoAll() {
    runAsSelection([](model::ILayoutModifier& layout) { layout.removeImageSlotInfoAll(); });
}

void LayoutUpdateService::setIsMultiImageSlotSelectMode(bool on) {
    run([&](model::ILayoutModifier& layout) { layout.setIsMultiImageSlotSelectMode(on); });
}

void LayoutUpdateService::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    run([&](model::ILayoutModifier& layout) {
        layout.setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    });
}

void LayoutUpdateService::setIsAreaSelectMode(bool on) {
    run([&](model::ILayoutModifier& layout) { layout.setIsAreaSelectMode(on); });
}

void LayoutUpdateService::setIsApplyAllSelectedImageSlot(bool all) {
    run([&](model::ILayoutModifier& layout) { layout.setIsApplyAllSelectedImageSlot(all); });
}

MQTResult LayoutUpdateService::updateLayoutOnModelRelation(model::ModelTypeId type) {
    switch (type) {
    case model::ModelTypeId::ImageRoot:
        run([](model::ILayoutModifier& layout) { layout.updateLayoutByImageChanged(); });
        break;
    case model::ModelTypeId::PrintSetting:
        run([](model::ILayoutModifier& layout) { layout.updateLayoutByPrintSettingChanged(); });
        break;
    case model::ModelTypeId::LayoutCategory:
        run([](model::ILayoutModifier& layout) { layout.updateLayoutByLayoutCategoryChanged(); });
        break;
    default:
        break;
    }
    return MQTResult::Success;
}

} // namespace qmk::service
