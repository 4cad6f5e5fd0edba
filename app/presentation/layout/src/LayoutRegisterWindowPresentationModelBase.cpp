/*
 * Binds a RegisterLayoutManager and mirrors its working list as a list of names for the view.
 * Binding a manager and hearing its announcement both end in showWorkingList(), which converts the
 * entries, stores the names, notifies the view and then calls the change hook. Deletions go to the
 * manager, and the names follow when it announces the new list.
 */
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModelBase.h"

#include "qmk/layout/RegisterLayoutManager.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(LayoutRegisterWindowPresentationModelBase)

void LayoutRegisterWindowPresentationModelBase::setRegisterLayoutManager(
    const std::shared_ptr<model::RegisterLayoutManager>& manager) {
    // A repeated call with the same manager must not add this object as observer a second time.
    if (manager_ == manager) {
        return;
    }
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = manager;
    if (manager_) {
        manager_->addObserver(this);
    }
    // Also run when the manager was taken away, so that the old names disappear.
    showWorkingList();
    onRegisterLayoutManagerChanged();
}

void LayoutRegisterWindowPresentationModelBase::showWorkingList() {
    setForSelfEditingRegisterLayoutItems(
        manager_ ? convertEditingRegisterLayoutItems(manager_->getEditingRegisterLayoutTypes())
                 : std::vector<std::string>{});
    // The names are stored before the view and the hook hear of them, so both read the new list.
    notifyForViewModelEditingRegisterLayoutItemsChanged(true);
    onEditingRegisterLayoutItemsChanged();
}

void LayoutRegisterWindowPresentationModelBase::onDeleteLayout(int32_t index) {
    if (manager_) {
        manager_->deleteLayout(index);
    }
}

// What the register layout manager's announcements do; recievePropertyChanged
// runs them only while a manager is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(LayoutRegisterWindowPresentationModelBase) = {
    QMK_PM_ON(RegisterLayoutManager_EditingRegisterLayoutTypes, {
        self.showWorkingList();
    })
};
// clang-format on

void LayoutRegisterWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Without a manager there is no working list to show, and this object's own changes are not
    // handled again.
    if (originator == this || !manager_) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
