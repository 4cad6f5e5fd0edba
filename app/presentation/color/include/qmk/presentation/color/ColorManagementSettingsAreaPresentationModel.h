// The colour management area of the settings panel: which HRP controls are
// shown and enabled, the profile pop-up's text, the checks and questions
// before a colour mode or HRP change (results 61, 56 and 12), the mediator
// calls and services that apply each choice, and the correction setting
// window it builds over the images with HRP available and applies on OK.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class CorrectionImageSetting;
class IColorManagementAccessor;
class IColorManagementCorrectionAccessor;
class IGalleryWrapAccessor;
class IImageCorrectionSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ColorManagementSettingsAreaPresentationModel
    : public ColorManagementSettingsAreaPresentationModelBase {
public:
    using ColorManagementSettingsAreaPresentationModelBase::
        ColorManagementSettingsAreaPresentationModelBase;

    static std::shared_ptr<ColorManagementSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);

    // Each null while its model object is gone.
    const model::IColorManagementAccessor* getColorManagementAccessor() const;
    const model::IColorManagementCorrectionAccessor* getColorManagementCorrectionAccessor() const;
    const model::IImageCorrectionSettingAccessor* getImageCorrectionSettingAccessor() const;
    const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const;
    // The main model's image cache system; the main one without a main model.
    model::ImageCacheSystemID getImageCacheSystemID() const;

    // The gallery-wrap category shows its other preview on a current image
    // without HRP, and the mode would use LRP: the preview would have to
    // change first.
    bool needChangeGWPreviewType(model::ColorModeID mode) const;

    // Asks before a mode that makes the images be acquired again; a refused
    // choice leaves the mode as it was.
    void setFromObserverCurrentColorMode(std::shared_ptr<ColorModePresentationModel> value,
                                         model::Observer* originator, bool notifyView) override;
    // Refused while the gallery-wrap category shows its other preview;
    // otherwise asked first.
    void setFromObserverUsingHRPStateID(model::SelectionStateID value, model::Observer* originator,
                                        bool notifyView) override;

    // Through the mediator or its colour management service. A printer
    // profile chosen whose file cannot be read as an RGB profile is refused
    // with a message: the model, the area and the pop-up keep the profile
    // chosen before, so that no print is made with one it cannot use.
    void setForObservableCurrentProfileIndex(int32_t value, model::Observer* originator) override;
    void setForObservableCurrentMatchingMethodIndex(int32_t value,
                                                    model::Observer* originator) override;
    void setForObservableIsUsingBlackPointCompensation(bool value,
                                                       model::Observer* originator) override;
    void setForObservableUsingHRPStateID(model::SelectionStateID value,
                                         model::Observer* originator) override;

protected:
    void onCurrentProfileIndexChanged() override;
    void onUsingHRPStateIDChanged() override;
    void onHRPStateIDChanged() override;
    void onCurrentGWPreviewTypeChanged() override;
    void onObservingCurrentLayoutCategoryTypeChanged() override;

    void onColorModeSelectionChanged() override;
    void onShowHighlightCorrectionDialog() override;
    void onChangedCheck() override;
    void onOpenCorrectionSettingWindow() override;
    void onCloseCorrectionSettingWindow() override;
    // The printer profiles read again from the profile folders (the profile
    // pop-up opening): a profile added since is offered, the chosen one
    // stays chosen, and nothing changes when the folders hold the same.
    void onUpdatePrinterProfiles() override;

private:
    model::TypeID currentLayoutCategoryTypeId() const;

    bool isHRPChangeRefused_ = false;
    bool isHandlingColorModeSelection_ = false;
    bool isColorModeChangeRefused_ = false;
    std::shared_ptr<ColorModePresentationModel> previousColorMode_;
    // The setting the open correction setting window edits (the window holds
    // it weakly).
    std::shared_ptr<model::CorrectionImageSetting> correctionSetting_;
};

} // namespace qmk::view_model
