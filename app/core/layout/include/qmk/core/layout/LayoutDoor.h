// The presentation's door to the layout, slot, text and registration mark
// services: each function makes a new service, owned by the caller, over the
// models of the document the main mediator holds, as the mediator's service
// containers do; none before the start-up made the containers or while a model
// the service needs is missing. The caller includes the header of the service
// it uses.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {
class MainMediator;
class RegisterLayoutItem;
class LayoutTypeInfo;
} // namespace qmk::model

namespace qmk::application_service {
class LayoutSettingOperationService;
class RegistrationMarksOperationService;
class TextSettingOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class DefaultSlotSettingsModifyService;
class DragOperationInfoUpdateService;
class IDrawContentsPrintableCheckService;
class LayoutCategoryUpdateService;
class LayoutPageUpdateService;
class LayoutSettingUpdateService;
class LayoutSlotCopyService;
class LayoutSlotModifyService;
class LayoutTypeUpdateService;
class LayoutUpdateService;
class PagingService;
class RegistrationMarksUpdateService;
class TextSlotLayoutUpdateService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::LayoutSlotCopyService>
layoutSlotCopyService(const model::MainMediator& document);
std::unique_ptr<service::LayoutSlotModifyService>
layoutSlotModifyService(const model::MainMediator& document);
std::unique_ptr<service::DefaultSlotSettingsModifyService>
defaultSlotSettingsModifyService(const model::MainMediator& document);
std::unique_ptr<service::LayoutUpdateService>
layoutUpdateService(const model::MainMediator& document);
std::unique_ptr<service::LayoutCategoryUpdateService>
layoutCategoryUpdateService(const model::MainMediator& document);
std::unique_ptr<service::LayoutTypeUpdateService>
layoutTypeUpdateService(const model::MainMediator& document);
std::unique_ptr<service::LayoutPageUpdateService>
layoutPageUpdateService(const model::MainMediator& document);
std::unique_ptr<service::LayoutSettingUpdateService>
layoutSettingUpdateService(const model::MainMediator& document);
std::unique_ptr<service::IDrawContentsPrintableCheckService>
drawContentsPrintableCheckService(const model::MainMediator& document, model::TypeID category);
std::unique_ptr<service::TextSlotLayoutUpdateService>
textSlotLayoutUpdateService(const model::MainMediator& document);
std::unique_ptr<service::RegistrationMarksUpdateService>
registrationMarksUpdateService(const model::MainMediator& document);
std::unique_ptr<service::DragOperationInfoUpdateService>
dragOperationInfoUpdateService(const model::MainMediator& document);
std::unique_ptr<service::PagingService> pagingService(const model::MainMediator& document);
std::unique_ptr<application_service::LayoutSettingOperationService>
layoutSettingOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::TextSettingOperationService>
textSettingOperationService(const model::MainMediator& document);
std::unique_ptr<application_service::RegistrationMarksOperationService>
registrationMarksOperationService(const model::MainMediator& document);

// The mediator's page commands (each empties the undo history) and the
// registered layouts refreshed from the layout register window.
void pageAdd(model::MainMediator& document);
void pageDelete(model::MainMediator& document);
MQTResult
updateRegisteredLayouts(model::MainMediator& document,
                        const std::vector<std::shared_ptr<model::RegisterLayoutItem>>& items,
                        std::shared_ptr<model::LayoutTypeInfo>* result);

} // namespace qmk::door
