/*
 * Joins the undo history and the correction updates in the operation wrapper, and adds an
 * operation of its own that applies a pattern print model to the main model and empties the
 * history.
 */
#include "qmk/core/color/CorrectionSettingOperationService.h"

#include "qmk/core/print/PatternPrintService.h"

namespace qmk::application_service {

CorrectionSettingOperationService::CorrectionSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::CorrectionSetingsUpdateService> corrections,
    std::unique_ptr<service::PatternPrintService> patternPrint)
    : OperationWrapper(std::move(history), std::move(corrections))
    , patternPrint_(std::move(patternPrint)) {}

// Defined where PatternPrintService is a complete type, which unique_ptr needs to delete it.
CorrectionSettingOperationService::~CorrectionSettingOperationService() = default;

void CorrectionSettingOperationService::applyPatternPrintModelToMainModel(
    const std::shared_ptr<model::MainModel>& patternModel,
    const std::shared_ptr<model::MainModel>& mainModel) {
    // Without a history or a pattern print service the call does nothing, and the caller is not
    // told.
    if (!history() || !patternPrint_) {
        return;
    }
    history()->operateWithClearAllHistories([&] {
        patternPrint_->applyPatternPrintModelToMainModel(patternModel, mainModel);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service
