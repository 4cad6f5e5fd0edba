// The presentation's door to the document the main mediator holds: its
// models, its model operations and the mediator's own commands, and the
// undo history's and the main menu's services. Each area's services come
// through the area's door (qmk/core/<area>/<Area>Door.h); a service function
// makes a new service, owned by the caller, as the mediator's service
// containers do, and none before the start-up made the containers or while
// a model the service needs is missing. The caller includes the header of
// the service or model it uses.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>

namespace qmk::model {
class DragOperationInfo;
class IRotate90AngleCalculator;
class ImageRoot;
class Layout;
class LayoutCategoryType;
class MainMediator;
class Observable;

// The mediator as the observable a presentation model follows (the view
// models' Observing finds it by argument-dependent lookup).
Observable& observableOf(MainMediator& document);
} // namespace qmk::model

namespace qmk::application_service {
class MainMenuService;
} // namespace qmk::application_service

namespace qmk::service {
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::door {

// One model operation with its follow-ups.
MQTResult operateModel(model::MainMediator& document, const std::function<MQTResult()>& operation);

// The document's models; null before the start-up made them.
std::shared_ptr<model::Layout> layout(const model::MainMediator& document);
std::shared_ptr<model::LayoutCategoryType> layoutCategory(const model::MainMediator& document);
std::shared_ptr<model::ImageRoot> imageRoot(const model::MainMediator& document);
std::shared_ptr<model::DragOperationInfo> dragOperationInfo(const model::MainMediator& document);
std::shared_ptr<model::IRotate90AngleCalculator>
rotate90AngleCalculator(const model::MainMediator& document);

// The mediator's commands the presentation gives: deleting the current slot
// or the selection (the undo history emptied) and whether an image file can
// be opened now.
void deleteCurrentImageSlot(model::MainMediator& document);
bool canOpenImageFile(const model::MainMediator& document);

std::unique_ptr<service::OperationHistoryService>
operationHistoryService(const model::MainMediator& document);
std::unique_ptr<application_service::MainMenuService>
mainMenuService(const model::MainMediator& document);

} // namespace qmk::door
