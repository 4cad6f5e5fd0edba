/*
 * Keeps the menu's owner, model and mediator consistent with one another. They form a chain: the
 * owner supplies the model and the model supplies the mediator, so a change at one level is
 * carried down to the levels below. Each level has a setter that ignores equal values, a
 * setFromObserver step that also notifies, and a setForSelf step that stores without notifying.
 * Announcements from the observed owner and model enter through recievePropertyChanged and take
 * the same storing steps.
 */
#include "qmk/presentation/preview/RightClickMenuPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(RightClickMenuPresentationModelBase)

void RightClickMenuPresentationModelBase::setOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner) {
    if (owner_.lock() != owner) {
        setFromObserverOwner(owner, qmkOwnObserver(), true);
    }
}

void RightClickMenuPresentationModelBase::setFromObserverOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner, model::Observer*, bool) {
    // The whole chain is stored before the first callback runs, so no callback sees a new owner
    // together with the old model or mediator.
    setForSelfOwner(owner);
    onMediatorChanged();
    onModelChanged();
    onOwnerChanged();
}

void RightClickMenuPresentationModelBase::setForSelfOwner(
    const std::shared_ptr<MenuControllerPresentationModel>& owner) {
    Observing::follow(owner_, owner, qmkOwnObserver());
    // A null owner also clears the model and, through it, the mediator.
    setForSelfModel(owner ? owner->getModel() : nullptr);
}

void RightClickMenuPresentationModelBase::setModel(const std::shared_ptr<model::MainModel>& model) {
    // The members do not keep their targets alive, so the comparison locks first. A target that
    // has expired compares equal to null.
    if (model_.lock() != model) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void RightClickMenuPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer* originator, bool) {
    setForSelfModel(model);
    // A model set here is also handed up to the owner, along with the originator, so that menu and
    // controller keep the same model.
    if (const auto owner = getOwner()) {
        owner->setFromObserverModel(model, originator, true);
    }
    onMediatorChanged();
    onModelChanged();
}

void RightClickMenuPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::MainModel>& model) {
    Observing::follow(model_, model, qmkOwnObserver());
    // The mediator is always taken from the new model, which replaces one set directly through
    // setMediator.
    setForSelfMediator(model ? model->getMediator() : nullptr);
}

void RightClickMenuPresentationModelBase::setMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    if (mediator_.lock() != mediator) {
        setFromObserverMediator(mediator, qmkOwnObserver(), true);
    }
}

void RightClickMenuPresentationModelBase::setFromObserverMediator(
    const std::shared_ptr<model::MainMediator>& mediator, model::Observer*, bool) {
    // A mediator set this way stays local: neither the model nor the owner is told.
    setForSelfMediator(mediator);
    onMediatorChanged();
}

void RightClickMenuPresentationModelBase::setForSelfMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    Observing::follow(mediator_, mediator, qmkOwnObserver());
}

// What the main model's and the owning menu controller's announcements do.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(RightClickMenuPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.setForSelfMediator(holder->getMediator());
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MenuControllerPresentationModel_Model, self.getOwner(), {
        self.setForSelfModel(holder->getModel());
        self.onMediatorChanged();
        self.onModelChanged();
    })
};
// clang-format on

void RightClickMenuPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                 model::Observable* source,
                                                                 model::Observer* originator) {
    // Notifications this object originated are dropped; its setters have already stored the value
    // and run the callbacks, and handling them again would repeat that work.
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
