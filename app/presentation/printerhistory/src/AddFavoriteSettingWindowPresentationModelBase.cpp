/*
 * Keeps the name, image file name, print time and comment of the dialog in step with the manager
 * it is bound to. An edit travels from a setter into the field, then to the view, the manager and
 * finally the change hook. A change announced by the manager takes the opposite way through the
 * receiver table and is not written back. Passing this object as the originator of its own writes
 * is what keeps the two directions from feeding each other.
 */
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(AddFavoriteSettingWindowPresentationModelBase)

void AddFavoriteSettingWindowPresentationModelBase::setAddFavoriteWindowManager(
    std::shared_ptr<model::AddFavoriteWindowManager> manager) {
    // Compares pointers: binding the manager already held does nothing, while another one with
    // equal values is bound anew.
    if (manager != manager_) {
        setFromObserverAddFavoriteWindowManager(std::move(manager), this, true);
    }
}

void AddFavoriteSettingWindowPresentationModelBase::setFromObserverAddFavoriteWindowManager(
    std::shared_ptr<model::AddFavoriteWindowManager> manager, model::Observer* originator,
    bool notifyView) {
    // The order matters: the fields are filled first, then the view is refreshed, and the hooks
    // run last on a complete state.
    setForSelfAddFavoriteWindowManager(std::move(manager));
    notifyForViewModelAddFavoriteWindowManagerChanged(notifyView);
    notifyAddFavoriteWindowManagerChanged(originator);
}

void AddFavoriteSettingWindowPresentationModelBase::setForSelfAddFavoriteWindowManager(
    std::shared_ptr<model::AddFavoriteWindowManager> manager) {
    // Without this the old manager would keep announcing to this window, and its changes would be
    // answered by reading the new manager.
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = std::move(manager);
    if (manager_) {
        manager_->addObserver(this);
        // The setForSelf calls fill the fields only. The public setters would send every value
        // straight back to the manager it was just read from.
        setForSelfName(manager_->getName());
        setForSelfImageFileName(manager_->getImgeFileName());
        setForSelfPrintTime(DateTimePresentationModel::convert(manager_->getPrintTime()));
        setForSelfComment(manager_->getComment());
    } else {
        // With no manager bound the values are emptied, so nothing of the previous entry stays on
        // display.
        setForSelfName({});
        setForSelfImageFileName({});
        setForSelfPrintTime(nullptr);
        setForSelfComment({});
    }
}

// Binding always refreshes the four values in the user interface.
void AddFavoriteSettingWindowPresentationModelBase::
    notifyForViewModelAddFavoriteWindowManagerChanged(bool) {
    notifyForViewModelNameChanged(true);
    notifyForViewModelImageFileNameChanged(true);
    notifyForViewModelPrintTimeChanged(true);
    notifyForViewModelCommentChanged(true);
}

void AddFavoriteSettingWindowPresentationModelBase::notifyAddFavoriteWindowManagerChanged(
    model::Observer*) {
    // All four hooks run even if a value is the same as before, and the one for the manager itself
    // comes last.
    onNameChanged();
    onImageFileNameChanged();
    onPrintTimeChanged();
    onCommentChanged();
    onAddFavoriteWindowManagerChanged();
}

void AddFavoriteSettingWindowPresentationModelBase::setName(std::string value) {
    // An equal value ends here, so code that sets the same name again causes neither a
    // notification nor a write to the manager.
    if (value != m_Name) {
        setFromObserverName(std::move(value), this, true);
    }
}

void AddFavoriteSettingWindowPresentationModelBase::setFromViewModelName(std::string value) {
    // The view already holds this text, hence no notification back to it. Unlike setName there is
    // no comparison: an equal value is still written on and runs the hook.
    setFromObserverName(std::move(value), this, false);
}

void AddFavoriteSettingWindowPresentationModelBase::setFromObserverName(std::string value,
                                                                        model::Observer*,
                                                                        bool notifyView) {
    setForSelfName(std::move(value));
    notifyForViewModelNameChanged(notifyView);
    if (manager_) {
        // Naming this object as the originator lets recievePropertyChanged drop the manager's echo
        // of this write.
        manager_->setFromObserverName(m_Name, this);
    }
    onNameChanged();
}

void AddFavoriteSettingWindowPresentationModelBase::setImageFileName(std::string value) {
    if (value != m_ImageFileName) {
        setFromObserverImageFileName(std::move(value), this, true);
    }
}

void AddFavoriteSettingWindowPresentationModelBase::setFromObserverImageFileName(std::string value,
                                                                                 model::Observer*,
                                                                                 bool notifyView) {
    setForSelfImageFileName(std::move(value));
    notifyForViewModelImageFileNameChanged(notifyView);
    if (manager_) {
        manager_->setFromObserverImgeFileName(m_ImageFileName, this);
    }
    onImageFileNameChanged();
}

void AddFavoriteSettingWindowPresentationModelBase::setPrintTime(
    std::shared_ptr<DateTimePresentationModel> value) {
    // Compares the entries by pointer, so two entries for the same moment count as different.
    if (value != m_PrintTime) {
        setFromObserverPrintTime(std::move(value), this, true);
    }
}

void AddFavoriteSettingWindowPresentationModelBase::setFromObserverPrintTime(
    std::shared_ptr<DateTimePresentationModel> value, model::Observer*, bool notifyView) {
    setForSelfPrintTime(std::move(value));
    notifyForViewModelPrintTimeChanged(notifyView);
    if (manager_) {
        // The manager keeps the model's own time type, so the view's entry is converted back
        // before it is stored.
        manager_->setFromObserverPrintTime(DateTimePresentationModel::convert(m_PrintTime), this);
    }
    onPrintTimeChanged();
}

void AddFavoriteSettingWindowPresentationModelBase::setComment(std::string value) {
    if (value != m_Comment) {
        setFromObserverComment(std::move(value), this, true);
    }
}

void AddFavoriteSettingWindowPresentationModelBase::setFromViewModelComment(std::string value) {
    // Works as for the name: no refresh of the view that sent the text, and no check for an equal
    // value.
    setFromObserverComment(std::move(value), this, false);
}

void AddFavoriteSettingWindowPresentationModelBase::setFromObserverComment(std::string value,
                                                                           model::Observer*,
                                                                           bool notifyView) {
    setForSelfComment(std::move(value));
    notifyForViewModelCommentChanged(notifyView);
    if (manager_) {
        manager_->setFromObserverComment(m_Comment, this);
    }
    onCommentChanged();
}

// What the manager's announcements do; recievePropertyChanged runs them only
// while a manager is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(AddFavoriteSettingWindowPresentationModelBase) = {
    QMK_PM_ON(AddFavoriteWindowManager_Comment, {
        self.setForSelfComment(self.manager_->getComment());
        self.notifyForViewModelCommentChanged(true);
        self.onCommentChanged();
    })
    QMK_PM_ON(AddFavoriteWindowManager_ImgeFileName, {
        self.setForSelfImageFileName(self.manager_->getImgeFileName());
        self.notifyForViewModelImageFileNameChanged(true);
        self.onImageFileNameChanged();
    })
    QMK_PM_ON(AddFavoriteWindowManager_Name, {
        self.setForSelfName(self.manager_->getName());
        self.notifyForViewModelNameChanged(true);
        self.onNameChanged();
    })
    QMK_PM_ON(AddFavoriteWindowManager_PrintTime, {
        self.setForSelfPrintTime(DateTimePresentationModel::convert(self.manager_->getPrintTime()));
        self.notifyForViewModelPrintTimeChanged(true);
        self.onPrintTimeChanged();
    })
};
// clang-format on

void AddFavoriteSettingWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Drops echoes of this window's own writes. The check for a manager is needed because the
    // receivers use manager_ without testing it.
    if (originator == this || !manager_) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
