// The generated part of the print progress window: the print mediator it
// holds and observes, the page counters and progress value mirrored from it,
// and the copies line and contrast-reproduction note the owner sets.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class PrintMediator;
} // namespace qmk::model

namespace qmk::view_model {

class PrintProgressWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PrintProgressWindowPresentationModelBase, "PrintProgressWindowPresentationModel")
    QMK_PM_STORED_(int32_t, CurrentPageNumber, , 0)
    QMK_PM_VIEW_(CurrentPageNumber)
    QMK_PM_STORED_(uint32_t, MaxPageNumber, , 0)
    QMK_PM_VIEW_(MaxPageNumber)
    QMK_PM_STORED_(uint8_t, CurrentPrintProgressValue, , 0)
    QMK_PM_VIEW_(CurrentPrintProgressValue)
    QMK_PM_PROPERTY(uint32_t, CopiesNumber, 0)
    QMK_PM_PROPERTY(bool, CopiesVisibility, false)
    QMK_PM_PROPERTY(bool, CrpMessageVisibility, false)

public:
    explicit PrintProgressWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The mediator is owned: the window keeps the print's model alive.
    std::shared_ptr<model::PrintMediator> getMediator() const { return mediator_; }
    void setMediator(std::shared_ptr<model::PrintMediator> mediator);
    virtual void setFromObserverMediator(std::shared_ptr<model::PrintMediator> mediator,
                                         model::Observer* originator, bool notifyView);
    void setForSelfMediator(std::shared_ptr<model::PrintMediator> mediator);
    void notifyForViewModelMediatorChanged(bool notifyView);
    void notifyMediatorChanged(model::Observer* originator);

    // The three counters follow the mediator and are handed back to it.
    void setCurrentPageNumber(int32_t value);
    void setFromViewModelCurrentPageNumber(int32_t value);
    virtual void setFromObserverCurrentPageNumber(int32_t value, model::Observer* originator,
                                                  bool notifyView);
    void setMaxPageNumber(uint32_t value);
    void setFromViewModelMaxPageNumber(uint32_t value);
    virtual void setFromObserverMaxPageNumber(uint32_t value, model::Observer* originator,
                                              bool notifyView);
    void setCurrentPrintProgressValue(uint8_t value);
    void setFromViewModelCurrentPrintProgressValue(uint8_t value);
    virtual void setFromObserverCurrentPrintProgressValue(uint8_t value,
                                                          model::Observer* originator,
                                                          bool notifyView);

    // The command of the user interface.
    void stopPrint() { onStopPrint(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onMediatorChanged() {}
    virtual void onStopPrint() {}

private:
    std::shared_ptr<model::PrintMediator> mediator_;
    // What the mediator's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
