// The presentation's door to the print setting, printer and pattern print
// services: each function makes a new service, owned by the caller, over the
// models of the document the main mediator holds, as the mediator's service
// containers do; none before the start-up made the containers or while a model
// the service needs is missing. The caller includes the header of the service
// it uses.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <functional>
#include <memory>

namespace qmk::model {
class MainMediator;
class PrintMediator;
class OtherSettingData;
class MainModel;
class IPrintable;
class IImageErrorHandler;
class CRPMediator;
} // namespace qmk::model

namespace qmk::application_service {
class PrintSettingOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class BorderlessPrintSettingUpdateService;
class PatternPrintService;
class PrintHistoryUpdateService;
class PrintSettingUpdateService;
class PrintValidationUpdateService;
class PrinterUpdateService;
class RollPaperUpdateService;
class SelectHistoryService;
class VuriraZovovLibService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::PrintValidationUpdateService>
printValidationUpdateService(const model::MainMediator& document, model::TypeID category);
std::unique_ptr<service::PrintSettingUpdateService>
printSettingUpdateService(const model::MainMediator& document);
std::unique_ptr<service::PrinterUpdateService>
printerUpdateService(const model::MainMediator& document);
std::unique_ptr<service::RollPaperUpdateService>
rollPaperUpdateService(const model::MainMediator& document);
std::unique_ptr<service::BorderlessPrintSettingUpdateService>
borderlessPrintSettingUpdateService(const model::MainMediator& document);
std::unique_ptr<service::SelectHistoryService>
selectHistoryService(const model::MainMediator& document);
std::unique_ptr<service::PrintHistoryUpdateService>
printHistoryUpdateService(const model::MainMediator& document);
std::unique_ptr<service::VuriraZovovLibService>
vuriraZovovLibService(const model::MainMediator& document);
std::unique_ptr<service::PatternPrintService>
patternPrintService(const model::MainMediator& document);
std::unique_ptr<application_service::PrintSettingOperationService>
printSettingOperationService(const model::MainMediator& document);

// The mediator's print side: a print mediator over the current printable
// (the layout for categories 0 to 2, the gallery wrap for 3, none
// otherwise), the roll paper questions, the preferences window's OK and the
// CRP mediator made at start-up.
std::shared_ptr<model::PrintMediator>
createPrintMediator(model::MainMediator& document,
                    std::shared_ptr<model::IImageErrorHandler> errorHandler);
std::shared_ptr<model::IPrintable> getCurrentPrintable(const model::MainMediator& document);
bool isRollPaperSupported(const model::MainMediator& document);
bool isCurrentInputBinRollPaper(const model::MainMediator& document);
void updateOtherSetting(model::MainMediator& document, const model::OtherSettingData& edited,
                        const std::function<void()>& commit, model::MainModel& mainModel);
std::shared_ptr<model::CRPMediator> crpMediator(const model::MainMediator& document);

} // namespace qmk::door
