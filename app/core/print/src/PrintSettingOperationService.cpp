/*
 * Wraps print setting changes so that they work together with the operation history. Changes to
 * borderless printing, roll paper and CRP data go through run, whose lambdas ignore the wrapped
 * service they are given and call the specific collaborator instead. Changes to the paper size and
 * the custom size list bypass run and clear all histories, but only when something really changed.
 */
#include "qmk/core/print/PrintSettingOperationService.h"

#include "qmk/printsettings/IPrintSettingModifier.h"

#include <utility>

namespace qmk::application_service {

// The history and print setting services move to the base class and are reached through history()
// and wrapped(). The modifier is held by reference, so it must outlive this object.
PrintSettingOperationService::PrintSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::PrintSettingUpdateService> printSetting,
    std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless,
    std::unique_ptr<service::RollPaperUpdateService> rollPaper,
    model::IPrintSettingModifier& printSettingModifier,
    std::unique_ptr<service::SelectHistoryService> selectHistory)
    : OperationWrapper(std::move(history), std::move(printSetting))
    , borderless_(std::move(borderless))
    , rollPaper_(std::move(rollPaper))
    , printSettingModifier_(printSettingModifier)
    , selectHistory_(std::move(selectHistory)) {}

void PrintSettingOperationService::changeCurrentPaperSize(
    const std::shared_ptr<model::PaperSizeData>& paperSize) {
    // A null paper size is looked up with an empty ID, so it takes the same path as any other
    // size.
    const int32_t index =
        selectHistory_->getSelectPaperSizeIndex(paperSize ? paperSize->getId() : std::string());
    bool changed = false;
    printSettingModifier_.changeCurrentPaperSizeIndex(index, &changed);
    if (changed) {
        history()->clearAllHistories();
    }
}

MQTResult PrintSettingOperationService::updateCustomPaperSizes(
    const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes) {
    bool changed = false;
    const MQTResult answer = wrapped()->updateCustomPaperSizes(sizes, &changed);
    // The clearing follows the changed flag and not the answer, so a failed answer still clears
    // the histories if the sizes changed.
    if (changed) {
        history()->clearAllHistories();
    }
    return answer;
}

void PrintSettingOperationService::changeIsBorderlessPrint(bool borderless) {
    run([&](service::PrintSettingUpdateService&) {
        borderless_->changeIsBorderlessPrint(borderless);
    });
}

void PrintSettingOperationService::changeRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& option, service::LayoutSlotModifyService* slots,
    bool rollWidthChanged) {
    run([&](service::PrintSettingUpdateService&) {
        rollPaper_->changeRollPaperOption(option, slots, rollWidthChanged);
    });
}

void PrintSettingOperationService::updateCRPSettingDatas(
    const std::shared_ptr<model::CRPMediator>& mediator,
    const std::vector<std::shared_ptr<model::CRPSettingData>>& rows) {
    run([&](service::PrintSettingUpdateService&) {
        // A null mediator makes this an operation that updates nothing.
        if (mediator) {
            mediator->updateCRPSettingDatas(rows);
        }
    });
}

bool PrintSettingOperationService::isSelectHistoryPaperSize(const std::string& id) const {
    return selectHistory_->isSelectHistoryPaperSize(id);
}

} // namespace qmk::application_service
