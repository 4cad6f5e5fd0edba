#include "qmk/core/document/OperationHistoryService.h"

#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/Memento.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/userdata/IFavoriteModifier.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::service {

OperationHistoryService::OperationHistoryService(
    model::IModelRelationManager& relationManager, model::OperationHistory& history,
    model::IFavoriteModifier* favorite, const model::ILayoutCategoryAccessor* layoutCategory,
    const model::IPrintSettingAccessor* printSetting)
    : relationManager_(relationManager)
    , history_(history)
    , favorite_(favorite)
    , layoutCategory_(layoutCategory)
    , printSetting_(printSetting) {}

bool OperationHistoryService::canRecord() const {
    if (layoutCategory_ == nullptr || printSetting_ == nullptr) {
        return false;
    }
    switch (layoutCategory_->getCurrentLayoutCategoryTypeID()) {
    case model::kCategoryStandard:
        // Fit to roll reshapes the page with every change unless the print
        // is borderless, so its snapshots would not fit back.
        return !printSetting_->isFitRoll() || printSetting_->isBorderlessPrint();
    case model::kCategoryNesting:
    case model::kCategoryGalleryWrap:
        return false;
    default:
        return true;
    }
}

// Each operation makes its own changes as model operations; the nested form
// brings the dependent models up to date once, at the outermost end.
MQTResult OperationHistoryService::run(const model::ModelOperation& operation) {
    return relationManager_.operateModel(operation);
}

MQTResult
OperationHistoryService::operateWithRecordHistory(const model::ModelOperation& operation) {
    if (!operation) {
        return MQTResult::InvalidParameter;
    }
    if (canRecord()) {
        history_.endContinuousMode();
    }
    recordCurrentHistory();
    return run(operation);
}

MQTResult OperationHistoryService::continuousOperateWithRecordHistory(
    const model::ModelOperation& operation) {
    if (!operation) {
        return MQTResult::InvalidParameter;
    }
    recordCurrentHistory();
    return run(operation);
}

void OperationHistoryService::startContinuousMode() {
    if (canRecord()) {
        history_.startContinuousMode();
    }
}

void OperationHistoryService::endContinuousMode() {
    if (canRecord()) {
        history_.endContinuousMode();
    }
}

MQTResult
OperationHistoryService::operateWithClearAllHistories(const model::ModelOperation& operation,
                                                      const ClearPredicate& clearIf) {
    const MQTResult result = run(operation);
    if (clearIf && !clearIf(result)) {
        return result;
    }
    clearAllHistories();
    return result;
}

void OperationHistoryService::clearAllHistories() {
    if (favorite_ != nullptr && favorite_->isApplyingMemento()) {
        return;
    }
    history_.clear();
}

void OperationHistoryService::recordCurrentHistory() {
    if (favorite_ == nullptr || !canRecord()) {
        return;
    }
    history_.push(favorite_->createMemento());
}

void OperationHistoryService::undo() {
    if (favorite_ == nullptr || !canRecord()) {
        return;
    }
    std::shared_ptr<model::Memento> current = favorite_->createMemento();
    if (!current) {
        return;
    }
    if (const auto memento = history_.undo(std::move(current))) {
        apply(*memento);
    }
}

void OperationHistoryService::redo() {
    if (favorite_ == nullptr || !canRecord()) {
        return;
    }
    if (const auto memento = history_.redo()) {
        apply(*memento);
    }
}

// A snapshot of a stored favourite re-selects it from its file; the
// follow-up changes of that must not turn it into the custom favourite.
void OperationHistoryService::apply(const model::Memento& memento) {
    const bool storedFavorite = memento.typeId() != model::FavoriteTypeCustom;
    if (storedFavorite) {
        favorite_->setIgnoreUpdateNotifications(true);
    }
    relationManager_.operateModel([this, &memento] {
        favorite_->applyMemento(memento);
        return MQTResult::Success;
    });
    if (storedFavorite) {
        favorite_->setIgnoreUpdateNotifications(false);
    }
}

} // namespace qmk::service
