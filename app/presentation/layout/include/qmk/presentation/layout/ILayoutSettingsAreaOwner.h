// What the layout settings and text settings areas need of the settings panel
// that holds them: the panel as an observed object with the identifiers it
// announces its owner's and its main model's changes under, its main model
// and the main window it sits in. The panel implements it; the areas hold it
// weakly and never reach the panel's own class, which lives above them.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/PropertyId.h"

#include <memory>

namespace qmk::model {
class MainModel;
} // namespace qmk::model

namespace qmk::view_model {

class ILayoutSettingsAreaMainWindow;

class ILayoutSettingsAreaOwner {
public:
    virtual ~ILayoutSettingsAreaOwner() = default;

    virtual model::Observable& getAreaOwnerObservable() = 0;
    // The identifiers the panel announces a new main window and a new main model under.
    virtual model::PropertyId getAreaOwnerOwnerChangedId() const = 0;
    virtual model::PropertyId getAreaOwnerModelChangedId() const = 0;

    virtual std::shared_ptr<model::MainModel> getAreaOwnerModel() const = 0;
    // Null while the panel has no main window, or one that offers the areas nothing.
    virtual std::shared_ptr<ILayoutSettingsAreaMainWindow> getAreaOwnerMainWindow() const = 0;
};

// The observable an area follows the panel as.
inline model::Observable& observableOf(ILayoutSettingsAreaOwner& owner) {
    return owner.getAreaOwnerObservable();
}

} // namespace qmk::view_model
