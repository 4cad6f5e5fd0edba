/*
 * Mirrors the page number, page total and progress of a print mediator for the view. Setters store
 * a value, tell the view if asked, forward it to the mediator and then call a hook. Announcements
 * from the mediator come in through recievePropertyChanged and take a shorter way: the value is
 * read back, stored and shown, and the hook runs, but nothing is forwarded. The originator
 * argument keeps this object from reacting to its own writes.
 */
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModelBase.h"

#include "qmk/printjob/PrintMediator.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintProgressWindowPresentationModelBase)

void PrintProgressWindowPresentationModelBase::setMediator(
    std::shared_ptr<model::PrintMediator> mediator) {
    // Setting the mediator that is already bound returns without a new subscription, refresh or
    // hook call.
    if (mediator != mediator_) {
        setFromObserverMediator(std::move(mediator), this, true);
    }
}

// Counters are loaded before the view and the hooks hear of the change, so neither sees values of
// the previous mediator.
void PrintProgressWindowPresentationModelBase::setFromObserverMediator(
    std::shared_ptr<model::PrintMediator> mediator, model::Observer* originator, bool notifyView) {
    setForSelfMediator(std::move(mediator));
    notifyForViewModelMediatorChanged(notifyView);
    notifyMediatorChanged(originator);
}

// Moves the subscription from the old mediator to the new one and copies its present counters, so
// a window bound in the middle of a job starts with the right values. Null leaves the window
// unbound with its counters at zero.
void PrintProgressWindowPresentationModelBase::setForSelfMediator(
    std::shared_ptr<model::PrintMediator> mediator) {
    if (mediator_) {
        // Without this the old mediator would keep announcing to this object, and each
        // announcement would make the receivers reread the new mediator.
        mediator_->removeObserver(this);
    }
    mediator_ = std::move(mediator);
    if (mediator_) {
        mediator_->addObserver(this);
        setForSelfCurrentPageNumber(mediator_->getCurrentPageNumber());
        setForSelfMaxPageNumber(mediator_->getTotalPageCount());
        setForSelfCurrentPrintProgressValue(mediator_->getCurrentPrintProgressValue());
    } else {
        setForSelfCurrentPageNumber(0);
        setForSelfMaxPageNumber(0);
        setForSelfCurrentPrintProgressValue(0);
    }
}

// Binding always refreshes the counters in the user interface.
void PrintProgressWindowPresentationModelBase::notifyForViewModelMediatorChanged(bool) {
    notifyForViewModelCurrentPageNumberChanged(true);
    notifyForViewModelMaxPageNumberChanged(true);
    notifyForViewModelCurrentPrintProgressValueChanged(true);
}

// Runs the hooks of the three counters first and onMediatorChanged last, when the counter hooks
// have done their work. They are called even if a counter has the same value as before.
void PrintProgressWindowPresentationModelBase::notifyMediatorChanged(model::Observer*) {
    onCurrentPageNumberChanged();
    onMaxPageNumberChanged();
    onCurrentPrintProgressValueChanged();
    onMediatorChanged();
}

// For callers in code: an equal number ends here, so repeated updates do not cause repeated
// refreshes.
void PrintProgressWindowPresentationModelBase::setCurrentPageNumber(int32_t value) {
    if (value != m_CurrentPageNumber) {
        setFromObserverCurrentPageNumber(value, this, true);
    }
}

// For input from the view, which is not notified again since it supplied the number. Equal values
// are not filtered out.
void PrintProgressWindowPresentationModelBase::setFromViewModelCurrentPageNumber(int32_t value) {
    setFromObserverCurrentPageNumber(value, this, false);
}

// The hook comes last, after the mediator has been given the number, so it can rely on both
// holding it. The incoming originator is ignored; the mediator is told that this object made the
// change.
void PrintProgressWindowPresentationModelBase::setFromObserverCurrentPageNumber(int32_t value,
                                                                                model::Observer*,
                                                                                bool notifyView) {
    setForSelfCurrentPageNumber(value);
    notifyForViewModelCurrentPageNumberChanged(notifyView);
    if (mediator_) {
        mediator_->setFromObserverCurrentPageNumber(value, this);
    }
    onCurrentPageNumberChanged();
}

void PrintProgressWindowPresentationModelBase::setMaxPageNumber(uint32_t value) {
    if (value != m_MaxPageNumber) {
        setFromObserverMaxPageNumber(value, this, true);
    }
}

void PrintProgressWindowPresentationModelBase::setFromViewModelMaxPageNumber(uint32_t value) {
    setFromObserverMaxPageNumber(value, this, false);
}

// What is called the maximum page number here is the mediator's total page count. The two names
// must stay paired in this method, in setForSelfMaxPageNumber's callers and in the receiver for
// PrintMediator_TotalPageCount.
void PrintProgressWindowPresentationModelBase::setFromObserverMaxPageNumber(uint32_t value,
                                                                            model::Observer*,
                                                                            bool notifyView) {
    setForSelfMaxPageNumber(value);
    notifyForViewModelMaxPageNumberChanged(notifyView);
    if (mediator_) {
        mediator_->setFromObserverTotalPageCount(value, this);
    }
    onMaxPageNumberChanged();
}

void PrintProgressWindowPresentationModelBase::setCurrentPrintProgressValue(uint8_t value) {
    if (value != m_CurrentPrintProgressValue) {
        setFromObserverCurrentPrintProgressValue(value, this, true);
    }
}

void PrintProgressWindowPresentationModelBase::setFromViewModelCurrentPrintProgressValue(
    uint8_t value) {
    setFromObserverCurrentPrintProgressValue(value, this, false);
}

// Progress is an unsigned 8-bit value, so it can hold 0 to 255. No narrower range is enforced
// before it goes to the view and the mediator.
void PrintProgressWindowPresentationModelBase::setFromObserverCurrentPrintProgressValue(
    uint8_t value, model::Observer*, bool notifyView) {
    setForSelfCurrentPrintProgressValue(value);
    notifyForViewModelCurrentPrintProgressValueChanged(notifyView);
    if (mediator_) {
        mediator_->setFromObserverCurrentPrintProgressValue(value, this);
    }
    onCurrentPrintProgressValueChanged();
}

// What the print mediator's announcements do; recievePropertyChanged runs them
// only while a mediator is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrintProgressWindowPresentationModelBase) = {
    QMK_PM_ON(PrintMediator_CurrentPageNumber, {
        self.setForSelfCurrentPageNumber(self.mediator_->getCurrentPageNumber());
        self.notifyForViewModelCurrentPageNumberChanged(true);
        self.onCurrentPageNumberChanged();
    })
    QMK_PM_ON(PrintMediator_TotalPageCount, {
        self.setForSelfMaxPageNumber(self.mediator_->getTotalPageCount());
        self.notifyForViewModelMaxPageNumberChanged(true);
        self.onMaxPageNumberChanged();
    })
    QMK_PM_ON(PrintMediator_CurrentPrintProgressValue, {
        self.setForSelfCurrentPrintProgressValue(self.mediator_->getCurrentPrintProgressValue());
        self.notifyForViewModelCurrentPrintProgressValueChanged(true);
        self.onCurrentPrintProgressValueChanged();
    })
};
// clang-format on

void PrintProgressWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    // Drops announcements that this object caused, because the setter has already updated the view
    // and run the hook. With no mediator it must stop as well, since the receivers dereference
    // mediator_ directly.
    if (originator == this || !mediator_) {
        return;
    }
    // Picks the receiver by property id. It takes the value from the bound mediator, not from the
    // announcement, so the newest state is shown.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
