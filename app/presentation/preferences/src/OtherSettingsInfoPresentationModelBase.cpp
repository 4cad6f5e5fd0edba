/*
 * Clears both choices of the preview pair and announces them before a different settings copy is
 * installed as the model.
 */
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModelBase.h"

#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(OtherSettingsInfoPresentationModelBase)
QMK_PM_DEFINE_MODEL(OtherSettingsInfoPresentationModelBase, OtherSettingsInfoPresentationModel,
                    model::OtherSettings)

void OtherSettingsInfoPresentationModelBase::setCopyOtherSettings(
    std::shared_ptr<model::OtherSettings> copy) {
    // Passing the copy already held returns here, so the choice now shown is not cleared.
    if (getModel() == copy) {
        return;
    }
    // Neither choice of the pair is shown while the values change.
    setForSelfUseOnlyApplyPreview(false);
    setForSelfUseApplyPreviewThumbnail(false);
    notifyForViewModelUseOnlyApplyPreviewChanged(true);
    notifyForViewModelUseApplyPreviewThumbnailChanged(true);
    // Installed last, so the new copy takes over with the pair already cleared.
    setModel(std::move(copy));
}

} // namespace qmk::view_model
