// The colour adjustment panel's operation service: every change of the
// corrections, and the hand-over of a chosen pattern print result, runs as an
// operation that empties the undo history afterwards, so corrections are
// never undone step by step.
#pragma once

#include "qmk/core/color/CorrectionSetingsUpdateService.h"
#include "qmk/core/document/OperationWrapper.h"

#include <memory>

namespace qmk::model {
class MainModel;
} // namespace qmk::model

namespace qmk::service {
class PatternPrintService;
} // namespace qmk::service

namespace qmk::application_service {

class CorrectionSettingOperationService
    : public OperationWrapper<service::CorrectionSetingsUpdateService, UndoPolicy::ClearAll> {
public:
    // All three owned; an operation whose service is missing does nothing.
    CorrectionSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::CorrectionSetingsUpdateService> corrections,
        std::unique_ptr<service::PatternPrintService> patternPrint);
    ~CorrectionSettingOperationService();

    QMK_OPERATION(updateMonochromePoint)
    QMK_OPERATION(updateBrightness)
    QMK_OPERATION(updateContrast)
    QMK_OPERATION(updataColorBalanceC)
    QMK_OPERATION(updataColorBalanceM)
    QMK_OPERATION(updataColorBalanceY)
    QMK_OPERATION(updateCurrentMonochroContrasty)
    QMK_OPERATION(updateCurrentMonochroTone)
    QMK_OPERATION(updateHighlight)
    QMK_OPERATION(updatetShadow)
    QMK_OPERATION(updateApplyDarkerTone)
    QMK_OPERATION(updateDarkerToneValue)
    QMK_OPERATION(resetCorrection)
    // A slider drag's start and end: nothing to do.
    void startChangeColorParameterContinuous() {}
    void endChangeColorParameterContinuous() {}
    void applyPatternPrintModelToMainModel(const std::shared_ptr<model::MainModel>& patternModel,
                                           const std::shared_ptr<model::MainModel>& mainModel);

private:
    std::unique_ptr<service::PatternPrintService> patternPrint_;
};

} // namespace qmk::application_service
