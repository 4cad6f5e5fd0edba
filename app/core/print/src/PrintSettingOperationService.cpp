#include "qmk/core/print/PrintSettingOperationService.h"

#include "qmk/printsettings/IPrintSettingModifier.h"

#include <utility>

namespace qmk::application_service {

PrintSettingOperationService::PrintSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::PrintSettingUpdateService> printSetting,
    std::unique_ptr<service::BorderlessPrintSettingUpdateService> borderless,
    std::unique_ptr<service::RollPaperUpdateService> rollPaper,
    model::IPrintSettingModifier& printSettingModifier,
    std::unique_ptr<service::SelectHistoryService> selectHistory)
    : history_(std::move(history))
    , printSetting_(std::move(printSetting))
    , borderless_(std::move(borderless))
    , rollPaper_(std::move(rollPaper))
    , printSettingModifier_(printSettingModifier)
    , selectHistory_(std::move(selectHistory)) {}

void PrintSettingOperationService::clearing(const std::function<void()>& work) {
    history_->operateWithClearAllHistories([&work] {
        work();
        return MQTResult::Success;
    });
}

void PrintSettingOperationService::changeIsFitRoll(bool fitRoll) {
    clearing([&] { printSetting_->changeIsFitRoll(fitRoll); });
}

void PrintSettingOperationService::changeCurrentMediaType(
    const std::shared_ptr<model::MediaTypeData>& mediaType) {
    clearing([&] { printSetting_->changeCurrentMediaType(mediaType); });
}

void PrintSettingOperationService::changeCurrentPaperSize(
    const std::shared_ptr<model::PaperSizeData>& paperSize) {
    const int32_t index =
        selectHistory_->getSelectPaperSizeIndex(paperSize ? paperSize->getId() : std::string());
    bool changed = false;
    printSettingModifier_.changeCurrentPaperSizeIndex(index, &changed);
    if (changed) {
        history_->clearAllHistories();
    }
}

void PrintSettingOperationService::updateCustomPaperSizes(
    const std::vector<std::shared_ptr<model::PaperSizeData>>& sizes) {
    bool changed = false;
    printSetting_->updateCustomPaperSizes(sizes, &changed);
    if (changed) {
        history_->clearAllHistories();
    }
}

void PrintSettingOperationService::changeCurrentInputBinIndex(int32_t index) {
    clearing([&] { printSetting_->changeCurrentInputBinIndex(index); });
}

void PrintSettingOperationService::changeIsBorderlessPrint(bool borderless) {
    clearing([&] { borderless_->changeIsBorderlessPrint(borderless); });
}

void PrintSettingOperationService::changeCurrentPaperSettings(
    const std::shared_ptr<model::MediaTypeData>& mediaType, const std::string& paperSourceId,
    const std::shared_ptr<model::RollPaperInfo>& roll, service::RollPaperUpdateService& rollPaper,
    service::LayoutSlotModifyService* slots) {
    clearing([&] {
        printSetting_->changeCurrentPaperSettings(mediaType, paperSourceId, roll, rollPaper, slots);
    });
}

void PrintSettingOperationService::changeRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& option, service::LayoutSlotModifyService* slots,
    bool rollWidthChanged) {
    clearing([&] { rollPaper_->changeRollPaperOption(option, slots, rollWidthChanged); });
}

void PrintSettingOperationService::changeCurrentRotate90Angle(bool rotate) {
    clearing([&] { printSetting_->changeCurrentRotate90Angle(rotate); });
}

void PrintSettingOperationService::changeCurrentPrintPurposeIndex(int32_t index) {
    clearing([&] { printSetting_->changeCurrentPrintPurposeIndex(index); });
}

void PrintSettingOperationService::changeCustomPrintQualityIndex(int32_t index, bool custom) {
    clearing([&] { printSetting_->changeCustomPrintQualityIndex(index, custom); });
}

void PrintSettingOperationService::changeCurrentClearCoatIndex(int32_t index) {
    clearing([&] { printSetting_->changeCurrentClearCoatIndex(index); });
}

void PrintSettingOperationService::changeUsingCRPState(model::SelectionStateID state) {
    clearing([&] { printSetting_->changeUsingCRPState(state); });
}

void PrintSettingOperationService::changeUsingDRPState(model::SelectionStateID state) {
    clearing([&] { printSetting_->changeUsingDRPState(state); });
}

void PrintSettingOperationService::updateCRPSettingDatas(
    const std::shared_ptr<model::CRPMediator>& mediator,
    const std::vector<std::shared_ptr<model::CRPSettingData>>& rows) {
    clearing([&] {
        if (mediator) {
            mediator->updateCRPSettingDatas(rows);
        }
    });
}

bool PrintSettingOperationService::isSelectHistoryPaperSize(const std::string& id) const {
    return selectHistory_->isSelectHistoryPaperSize(id);
}

} // namespace qmk::application_service
