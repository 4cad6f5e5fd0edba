// The colour adjustment panel's operation service: every change of the
// corrections, and the hand-over of a chosen pattern print result, runs as an
// operation that empties the undo history afterwards, so corrections are
// never undone step by step.
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/common/Point.h"

#include <functional>
#include <memory>

namespace qmk::model {
class MainModel;
} // namespace qmk::model

namespace qmk::service {
class CorrectionSetingsUpdateService;
class OperationHistoryService;
class PatternPrintService;
} // namespace qmk::service

namespace qmk::application_service {

class CorrectionSettingOperationService {
public:
    // All three owned; an operation whose service is missing does nothing.
    CorrectionSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::CorrectionSetingsUpdateService> corrections,
        std::unique_ptr<service::PatternPrintService> patternPrint);
    ~CorrectionSettingOperationService();

    void updateMonochromePoint(std::shared_ptr<model::Point> point);
    void updateBrightness(int value);
    void updateContrast(int value);
    void updataColorBalanceC(int value);
    void updataColorBalanceM(int value);
    void updataColorBalanceY(int value);
    void updateCurrentMonochroContrasty(std::shared_ptr<model::MonochromeContrastyData> data);
    void updateCurrentMonochroTone(std::shared_ptr<model::MonochroToneData> data);
    void updateHighlight(int value);
    void updatetShadow(int value);
    void updateApplyDarkerTone(bool apply);
    void updateDarkerToneValue(int value);
    void resetCorrection();
    // A slider drag's start and end: nothing to do.
    void startChangeColorParameterContinuous() {}
    void endChangeColorParameterContinuous() {}
    void applyPatternPrintModelToMainModel(const std::shared_ptr<model::MainModel>& patternModel,
                                           const std::shared_ptr<model::MainModel>& mainModel);

private:
    void operate(const std::function<void(service::CorrectionSetingsUpdateService&)>& change);

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::CorrectionSetingsUpdateService> corrections_;
    std::unique_ptr<service::PatternPrintService> patternPrint_;
};

} // namespace qmk::application_service
