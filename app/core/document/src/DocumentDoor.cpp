/*
 * Free functions through which callers use a MainMediator without calling its members: changes go
 * in through operateModel(), models come out of its context, and services come out of its two
 * containers.
 */
#include "qmk/core/document/DocumentDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/document/OperationHistoryService.h"

namespace qmk::model {

// The conversion to the base class needs the full MainMediator type, which is included here.
Observable& observableOf(MainMediator& document) {
    return document;
}

} // namespace qmk::model

namespace qmk::door {

MQTResult operateModel(model::MainMediator& document, const std::function<MQTResult()>& operation) {
    return document.operateModel(operation);
}

// The document is const but the layout isn't: the caller gets shared ownership of the document's
// own object and can change it. The next three getters work the same way.
std::shared_ptr<model::Layout> layout(const model::MainMediator& document) {
    return document.context().layout;
}

std::shared_ptr<model::LayoutCategoryType> layoutCategory(const model::MainMediator& document) {
    return document.context().layoutCategory;
}

std::shared_ptr<model::ImageRoot> imageRoot(const model::MainMediator& document) {
    return document.context().imageRoot;
}

std::shared_ptr<model::DragOperationInfo> dragOperationInfo(const model::MainMediator& document) {
    return document.context().dragOperationInfo;
}

std::shared_ptr<model::IRotate90AngleCalculator>
rotate90AngleCalculator(const model::MainMediator& document) {
    return document.getRotate90AngleCalculator();
}

void deleteCurrentImageSlot(model::MainMediator& document) {
    document.deleteCurrentImageSlot();
}

bool canOpenImageFile(const model::MainMediator& document) {
    return document.canOpenImageFile();
}

std::unique_ptr<service::OperationHistoryService>
operationHistoryService(const model::MainMediator& document) {
    // Without a container the result is null, so callers have to test it; otherwise the service
    // returned belongs to the caller. mainMenuService() follows the same rule.
    const auto services = document.serviceContainer();
    return services ? services->operationHistoryService() : nullptr;
}

std::unique_ptr<application_service::MainMenuService>
mainMenuService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->mainMenuService() : nullptr;
}

} // namespace qmk::door
