#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModelBase.h"
#include "qmk/core/document/DocumentDoor.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(GWFrameSizeSettingWindowPresentationModelBase)

void GWFrameSizeSettingWindowPresentationModelBase::setMediator(
    const std::shared_ptr<model::MainMediator>& mediator) {
    if (mediator == mediator_.lock()) {
        return;
    }
    if (const auto old = mediator_.lock()) {
        Observing::observable(*old).removeObserver(this);
    }
    mediator_ = mediator;
    if (mediator) {
        Observing::observable(*mediator).addObserver(this);
    }
    notifyPropertyChanged(model::pid::GWFrameSizeSettingWindowPresentationModel_Mediator, this,
                          this);
    onMediatorChanged();
}

} // namespace qmk::view_model
