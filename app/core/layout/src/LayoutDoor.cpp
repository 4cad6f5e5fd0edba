#include "qmk/core/layout/LayoutDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/layout/DefaultSlotSettingsModifyService.h"
#include "qmk/core/layout/DragOperationInfoUpdateService.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/core/layout/LayoutPageUpdateService.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/layout/LayoutSettingUpdateService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutTypeUpdateService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/layout/PagingService.h"
#include "qmk/core/layout/RegistrationMarksOperationService.h"
#include "qmk/core/layout/RegistrationMarksUpdateService.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/core/layout/TextSlotLayoutUpdateService.h"

namespace qmk::door {

std::unique_ptr<service::LayoutSlotCopyService>
layoutSlotCopyService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutSlotCopyService() : nullptr;
}

std::unique_ptr<service::LayoutSlotModifyService>
layoutSlotModifyService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutSlotModifyService() : nullptr;
}

std::unique_ptr<service::DefaultSlotSettingsModifyService>
defaultSlotSettingsModifyService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->defaultSlotSettingsModifyService() : nullptr;
}

std::unique_ptr<service::LayoutUpdateService>
layoutUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutUpdateService() : nullptr;
}

std::unique_ptr<service::LayoutCategoryUpdateService>
layoutCategoryUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutCategoryUpdateService() : nullptr;
}

std::unique_ptr<service::LayoutTypeUpdateService>
layoutTypeUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutTypeUpdateService() : nullptr;
}

std::unique_ptr<service::LayoutPageUpdateService>
layoutPageUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutPageUpdateService() : nullptr;
}

std::unique_ptr<service::LayoutSettingUpdateService>
layoutSettingUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->layoutSettingUpdateService() : nullptr;
}

std::unique_ptr<service::IDrawContentsPrintableCheckService>
drawContentsPrintableCheckService(const model::MainMediator& document, model::TypeID category) {
    const auto services = document.serviceContainer();
    return services ? services->drawContentsPrintableCheckService(category) : nullptr;
}

std::unique_ptr<service::TextSlotLayoutUpdateService>
textSlotLayoutUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->textSlotLayoutUpdateService() : nullptr;
}

std::unique_ptr<service::RegistrationMarksUpdateService>
registrationMarksUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->registrationMarksUpdateService() : nullptr;
}

std::unique_ptr<service::DragOperationInfoUpdateService>
dragOperationInfoUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->dragOperationInfoUpdateService() : nullptr;
}

std::unique_ptr<service::PagingService> pagingService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->pagingService() : nullptr;
}

std::unique_ptr<application_service::LayoutSettingOperationService>
layoutSettingOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->layoutSettingOperationService() : nullptr;
}

std::unique_ptr<application_service::TextSettingOperationService>
textSettingOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->textSettingOperationService() : nullptr;
}

std::unique_ptr<application_service::RegistrationMarksOperationService>
registrationMarksOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->registrationMarksOperationService() : nullptr;
}

void pageAdd(model::MainMediator& document) {
    document.pageAdd();
}

void pageDelete(model::MainMediator& document) {
    document.pageDelete();
}

MQTResult
updateRegisteredLayouts(model::MainMediator& document,
                        const std::vector<std::shared_ptr<model::RegisterLayoutItem>>& items,
                        std::shared_ptr<model::LayoutTypeInfo>* result) {
    return document.updateRegisteredLayouts(items, result);
}

} // namespace qmk::door
