/*
 * Replaces the bound model::Configuration copy: the four exclusive choices are cleared and
 * announced first, and setModel then brings in the values of the new copy.
 */
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModelBase.h"

#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ConfigurationInfoPresentationModelBase)
QMK_PM_DEFINE_MODEL(ConfigurationInfoPresentationModelBase, ConfigurationInfoPresentationModel,
                    model::Configuration)

void ConfigurationInfoPresentationModelBase::setCopyConfiguration(
    std::shared_ptr<model::Configuration> copy) {
    // The copy already bound returns here, before the clearing, so its choices stay on show and
    // nothing is announced.
    if (getModel() == copy) {
        return;
    }
    // No radio group shows two chosen buttons while the values change.
    setForSelfUseMilimeter(false);
    setForSelfUseInch(false);
    setForSelfUsePrint(false);
    setForSelfUseSaveBox(false);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    notifyForViewModelUsePrintChanged(true);
    notifyForViewModelUseSaveBoxChanged(true);
    setModel(std::move(copy));
}

} // namespace qmk::view_model
