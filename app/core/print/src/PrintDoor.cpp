/*
 * Gives callers free functions for reaching print services, so that they need only a main mediator
 * and not the containers behind it. The service getters ask the mediator for a container and pass
 * on what it makes, while the remaining functions forward straight to the mediator. Nothing is
 * cached here, so repeated calls go back to the container each time. A getter answers null when
 * the mediator has no container, and callers must test for that before use.
 */
#include "qmk/core/print/PrintDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/print/BorderlessPrintSettingUpdateService.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintHistoryUpdateService.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/core/print/PrintValidationUpdateService.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/core/print/SelectHistoryService.h"
#include "qmk/core/print/VuriraZovovLibService.h"

#include <utility>

namespace qmk::door {

// The category goes to the container unchecked, so which categories are accepted is decided there.
// The caller owns the returned service, as with the other getters that return a unique_ptr.
std::unique_ptr<service::PrintValidationUpdateService>
printValidationUpdateService(const model::MainMediator& document, model::TypeID category) {
    const auto services = document.serviceContainer();
    // The container is held in a local for the length of the call, and a missing one becomes an
    // empty pointer instead of a null dereference.
    return services ? services->printValidationUpdateService(category) : nullptr;
}

std::unique_ptr<service::PrintSettingUpdateService>
printSettingUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->printSettingUpdateService() : nullptr;
}

std::unique_ptr<service::PrinterUpdateService>
printerUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->printerUpdateService() : nullptr;
}

std::unique_ptr<service::RollPaperUpdateService>
rollPaperUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->rollPaperUpdateService() : nullptr;
}

std::unique_ptr<service::BorderlessPrintSettingUpdateService>
borderlessPrintSettingUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->borderlessPrintSettingUpdateService() : nullptr;
}

std::unique_ptr<service::SelectHistoryService>
selectHistoryService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->selectHistoryService() : nullptr;
}

std::unique_ptr<service::PrintHistoryUpdateService>
printHistoryUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->printHistoryUpdateService() : nullptr;
}

std::unique_ptr<service::VuriraZovovLibService>
vuriraZovovLibService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->vuriraZovovLibService() : nullptr;
}

std::unique_ptr<service::PatternPrintService>
patternPrintService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->patternPrintService() : nullptr;
}

// Unlike the getters above, this one asks the application service container, so it can be null
// while they still deliver, or the other way round.
std::unique_ptr<application_service::PrintSettingOperationService>
printSettingOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->printSettingOperationService() : nullptr;
}

// Takes the mediator as non-const, since creating a print mediator is a non-const call on it. The
// error handler is taken by value and moved on, so a caller that passes a temporary pays for no
// extra reference count.
std::shared_ptr<model::PrintMediator>
createPrintMediator(model::MainMediator& document,
                    std::shared_ptr<model::IImageErrorHandler> errorHandler) {
    return document.createPrintMediator(std::move(errorHandler));
}

std::shared_ptr<model::IPrintable> getCurrentPrintable(const model::MainMediator& document) {
    return document.getCurrentPrintable();
}

bool isRollPaperSupported(const model::MainMediator& document) {
    return document.isRollPaperSupported();
}

bool isCurrentInputBinRollPaper(const model::MainMediator& document) {
    return document.isCurrentInputBinRollPaper();
}

// The commit callback is not run here; it is handed on with the edited data, and the mediator
// decides when to call it.
void updateOtherSetting(model::MainMediator& document, const model::OtherSettingData& edited,
                        const std::function<void()>& commit, model::MainModel& mainModel) {
    document.updateOtherSetting(edited, commit, mainModel);
}

std::shared_ptr<model::CRPMediator> crpMediator(const model::MainMediator& document) {
    return document.getCrpMediator();
}

} // namespace qmk::door
