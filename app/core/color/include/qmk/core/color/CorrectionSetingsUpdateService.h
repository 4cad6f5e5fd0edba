// The colour adjustment panel's changes to the corrections, each as one
// operation of the main mediator.
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/common/Point.h"
#include "qmk/core/document/IModelRelationManager.h"

#include <memory>

namespace qmk::model {
class ICorrectionSettingsModifier;
} // namespace qmk::model

namespace qmk::service {

// A caller names one change per call, and each public method makes it through operate, so a change
// to the corrections can't bypass the relation manager's operation.
class CorrectionSetingsUpdateService {
public:
    // Both are kept as references and not owned, so they must outlive this service.
    CorrectionSetingsUpdateService(model::IModelRelationManager& relationManager,
                                   model::ICorrectionSettingsModifier& corrections);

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

private:
    // The change receives the corrections modifier as its argument, so a new kind of update needs
    // only a callback, not its own handling of the operation.
    void operate(const std::function<void(model::ICorrectionSettingsModifier&)>& change);

    model::IModelRelationManager& relationManager_;
    model::ICorrectionSettingsModifier& corrections_;
};

} // namespace qmk::service
