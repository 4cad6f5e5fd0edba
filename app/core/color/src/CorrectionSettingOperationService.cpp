#include "qmk/core/color/CorrectionSettingOperationService.h"

#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/print/PatternPrintService.h"

namespace qmk::application_service {

CorrectionSettingOperationService::CorrectionSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::CorrectionSetingsUpdateService> corrections,
    std::unique_ptr<service::PatternPrintService> patternPrint)
    : history_(std::move(history))
    , corrections_(std::move(corrections))
    , patternPrint_(std::move(patternPrint)) {}

CorrectionSettingOperationService::~CorrectionSettingOperationService() = default;

void CorrectionSettingOperationService::operate(
    const std::function<void(service::CorrectionSetingsUpdateService&)>& change) {
    if (!history_ || !corrections_) {
        return;
    }
    history_->operateWithClearAllHistories([&] {
        change(*corrections_);
        return MQTResult::Success;
    });
}

void CorrectionSettingOperationService::updateMonochromePoint(std::shared_ptr<model::Point> point) {
    operate([&](auto& s) { s.updateMonochromePoint(point); });
}

void CorrectionSettingOperationService::updateBrightness(int value) {
    operate([&](auto& s) { s.updateBrightness(value); });
}

void CorrectionSettingOperationService::updateContrast(int value) {
    operate([&](auto& s) { s.updateContrast(value); });
}

void CorrectionSettingOperationService::updataColorBalanceC(int value) {
    operate([&](auto& s) { s.updataColorBalanceC(value); });
}

void CorrectionSettingOperationService::updataColorBalanceM(int value) {
    operate([&](auto& s) { s.updataColorBalanceM(value); });
}

void CorrectionSettingOperationService::updataColorBalanceY(int value) {
    operate([&](auto& s) { s.updataColorBalanceY(value); });
}

void CorrectionSettingOperationService::updateCurrentMonochroContrasty(
    std::shared_ptr<model::MonochromeContrastyData> data) {
    operate([&](auto& s) { s.updateCurrentMonochroContrasty(data); });
}

void CorrectionSettingOperationService::updateCurrentMonochroTone(
    std::shared_ptr<model::MonochroToneData> data) {
    operate([&](auto& s) { s.updateCurrentMonochroTone(data); });
}

void CorrectionSettingOperationService::updateHighlight(int value) {
    operate([&](auto& s) { s.updateHighlight(value); });
}

void CorrectionSettingOperationService::updatetShadow(int value) {
    operate([&](auto& s) { s.updatetShadow(value); });
}

void CorrectionSettingOperationService::updateApplyDarkerTone(bool apply) {
    operate([&](auto& s) { s.updateApplyDarkerTone(apply); });
}

void CorrectionSettingOperationService::updateDarkerToneValue(int value) {
    operate([&](auto& s) { s.updateDarkerToneValue(value); });
}

void CorrectionSettingOperationService::resetCorrection() {
    operate([](auto& s) { s.resetCorrection(); });
}

void CorrectionSettingOperationService::applyPatternPrintModelToMainModel(
    const std::shared_ptr<model::MainModel>& patternModel,
    const std::shared_ptr<model::MainModel>& mainModel) {
    if (!history_ || !patternPrint_) {
        return;
    }
    history_->operateWithClearAllHistories([&] {
        patternPrint_->applyPatternPrintModelToMainModel(patternModel, mainModel);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service
