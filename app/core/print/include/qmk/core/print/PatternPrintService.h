// The pattern print window's use cases: makes its main model beside the
// application's, hands an accepted result back, resets its choices, and
// keeps the printer library holding the values of the model whose window
// is active.
#pragma once

#include "dp/setting/PrintSettingID.h"
#include "qmk/core/document/IModelRelationManager.h"

#include <memory>

namespace qmk::model {
class IColorManagementAccessor;
class MainMediator;
class MainModel;
class OtherSettingData;
class PatternPrintSettings;
class PrintSetting;
} // namespace qmk::model

namespace qmk::service {

class PatternPrintService {
public:
    // Paper size, borderless, fit to roll, margin level, rotation, clear
    // coat, ended by 39.
    static const dp::print::PrintSettingID* printSettingIDs();

    PatternPrintService(model::IModelRelationManager& relationManager,
                        model::PatternPrintSettings& patternPrintSettings,
                        model::PrintSetting& printSetting,
                        const model::IColorManagementAccessor& colorManagement);

    // The pattern print's main model over the application's image manager and
    // environment, started up; empty with result 25 when the application's
    // printer offers no pattern-print paper.
    static std::shared_ptr<model::MainModel>
    createPatternPrintModel(const std::shared_ptr<model::MainModel>& mainModel, MQTResult* result);
    // The printer library given back the application's values, then as one
    // operation of the application's mediator: the pattern model's choices
    // into the application's model, its pattern print settings saved to the
    // preferences. Nothing without both models and the mediator.
    static void
    applyPatternPrintModelToMainModel(const std::shared_ptr<model::MainModel>& patternModel,
                                      const std::shared_ptr<model::MainModel>& mainModel);
    // The default paper (when the printer has it; through the printer library
    // when the list offers it) and the pattern print settings' defaults, as
    // one operation.
    void reset();
    // The printer library takes this mediator's print setting.
    static void syncVuriraZovovLib(model::MainMediator& mediator);
    // The same outside any operation, for a model being initialised.
    static void syncVuriraZovovLib(model::PrintSetting& printSetting,
                                   const model::OtherSettingData& otherSettingData);

private:
    model::IModelRelationManager& relationManager_;
    model::PatternPrintSettings& patternPrintSettings_;
    model::PrintSetting& printSetting_;
    const model::IColorManagementAccessor& colorManagement_;
};

} // namespace qmk::service
