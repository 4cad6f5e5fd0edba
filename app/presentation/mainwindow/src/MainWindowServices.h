// What the main window's collaborators ask of the mediator alike: the undo
// history emptied, the favourite area's operations, a category's identifier
// and the user data the main model could not read, told to the user.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class MainMediator;
class MainModel;
} // namespace qmk::model

namespace qmk::application_service {
class FavoriteAreaOperationService;
} // namespace qmk::application_service

namespace qmk::view_model {

class TypeInfoPresentationModel;
class VisualPresentationModel;

void clearUndoHistory(const std::shared_ptr<model::MainMediator>& mediator);

// The favourite area's operations, made for one use; null without the
// application's services.
std::unique_ptr<application_service::FavoriteAreaOperationService>
favoriteAreaOperations(const std::shared_ptr<model::MainMediator>& mediator);

// The category's identifier; the standard category without one.
model::TypeID typeIdOf(const std::shared_ptr<TypeInfoPresentationModel>& type);

// Tells what the main model's user data kept aside since it was last told.
void tellUnreadableUserData(VisualPresentationModel* parent,
                            const std::shared_ptr<model::MainModel>& mainModel);

// Tells that the monitor profile the settings choose for this host cannot
// match the display: a file that is there but holds no RGB profile (changed
// since it was chosen). The setting is kept; nothing is said for a file that
// is gone (the display is then shown unmatched) or for another method.
void tellUnusableMonitorProfile(VisualPresentationModel* parent,
                                const std::shared_ptr<model::MainModel>& mainModel);

} // namespace qmk::view_model
