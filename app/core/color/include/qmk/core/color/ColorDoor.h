// The presentation's door to the colour management and colour adjustment
// services: each function makes a new service, owned by the caller, over the
// models of the document the main mediator holds, as the mediator's service
// containers do; none before the start-up made the containers or while a model
// the service needs is missing. The caller includes the header of the service
// it uses.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {
class MainMediator;
class CorrectionImageSetting;
class ColorMode;
class IColorManagementModifier;
} // namespace qmk::model

namespace qmk::application_service {
class ColorManagementSettingOperationService;
class CorrectionSettingOperationService;
class ToolBarOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class ColorManagementUpdateService;
class CorrectionSetingsUpdateService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::CorrectionSetingsUpdateService>
correctionSetingsUpdateService(const model::MainMediator& document);
std::unique_ptr<service::ColorManagementUpdateService>
colorManagementUpdateService(const model::MainMediator& document);
std::unique_ptr<application_service::CorrectionSettingOperationService>
correctionSettingOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::ToolBarOperationService>
toolBarOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::ColorManagementSettingOperationService>
colorManagementSettingOperationService(const model::MainMediator& document);
// The colour management as the tool bar switches soft proofing on; null
// before the start-up made the container or without the colour management.
model::IColorManagementModifier* colorManagementModifier(const model::MainMediator& document);

// The printer profiles read again from the profile folders (the profile
// pop-up opening), outside any operation: the undo history stays.
void updatePrinterProfiles(model::MainMediator& document);

// The mediator's colour commands, each emptying the undo history: the colour
// mode, the profile, the tone-curve channel, the HRP switch and the HRP
// correction dialog's data; a tone-curve file loaded or saved.
void changeCurrentColorMode(model::MainMediator& document,
                            const std::shared_ptr<model::ColorMode>& mode);
void changeCurrentProfileIndex(model::MainMediator& document, int32_t index);
void changeCurrentToneCurveChannelID(model::MainMediator& document,
                                     model::ToneCurveChannelID channel);
void updateIsHRP(model::MainMediator& document, bool hrp, bool lrp);
void updateCorrectionData(model::MainMediator& document,
                          const std::shared_ptr<model::CorrectionImageSetting>& setting);
MQTResult loadFromToneCurveFile(model::MainMediator& document, const std::string& path);
MQTResult saveToToneCurveFile(const model::MainMediator& document, const std::string& path);
// The tone curves back to their defaults.
void resetToneCurves(model::MainMediator& document);

} // namespace qmk::door
