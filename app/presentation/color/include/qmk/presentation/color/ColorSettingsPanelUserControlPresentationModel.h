// The colour adjustment panel: the tone-curve channels offered by colour
// mode and the current one, the monochrome tone presets shown to the user,
// the pattern print button's state, every adjustment through a correction
// operation service of its own (each one model operation that empties the
// undo history), the resets and the tone-curve files. Made by the main
// window (and, for a pattern print model, by the pattern print window).
#pragma once

// The base is generated from ColorSettingsPanelUserControlPresentationModel.pm.
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::application_service {
class CorrectionSettingOperationService;
} // namespace qmk::application_service

namespace qmk::view_model {

class ColorSettingsPanelUserControlPresentationModel
    : public ColorSettingsPanelUserControlPresentationModelBase {
public:
    using ColorSettingsPanelUserControlPresentationModelBase::
        ColorSettingsPanelUserControlPresentationModelBase;

    // The file types of the tone-curve dialogs.
    static const std::string FILTER_TYPES;

    static std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>
    create(VisualPresentationModel* parent);

    // The layout info's multi-slot selection mode; false without one.
    bool getIsMultiImageSlotSelectMode() const;
    // The layout info's selected slots; empty without one.
    model::ImageSlotList getCurrentImageSlotInfos() const;

    // A new service for one operation, or none while the mediator is gone.
    std::unique_ptr<application_service::CorrectionSettingOperationService>
    getCorrectionSettingOperationService() const;

    // The colour channels in a colour mode, the gray channel otherwise, none
    // without a mode.
    void updateToneCurveChannels();
    // The presets offered and the current one, while the model's current
    // tone is one of its list.
    void updateMonochromeTones();
    // Keeps a current channel that is offered; else the model's channel, or
    // the first offered.
    void updateCurrentToneCurveChannel();
    void setCurrentToneCurveChannelByID(model::ToneCurveChannelID id);
    // Enabled for a current slot with an image, unless several slots are
    // selected.
    void changePatternPrintButtonStatus();
    // The model's presets without the custom tone, unless it is the current one.
    MonochroToneDataPresentationModels getDislpayMonochroTones(
        const std::shared_ptr<MonochroToneDataPresentationModel>& current) const;

    void setFromObserverCurrentToneCurveChannel(
        std::shared_ptr<ToneCurveChannelPresentationModel> channel, model::Observer* originator,
        bool notifyView) override;

protected:
    void onCorrectionSettingsChanged() override;
    void onColorModeChanged() override { updateToneCurveChannels(); }
    void onModelMonochromeTonesChanged() override { updateMonochromeTones(); }
    void onCurrentModelMonochromeToneChanged() override { updateMonochromeTones(); }
    void onToneCurveChannelsChanged() override { updateCurrentToneCurveChannel(); }
    void onCurrentToneCurveChannelIDChanged() override {
        setCurrentToneCurveChannelByID(getCurrentToneCurveChannelID());
    }
    void onToneCurveResetFlagChanged() override;
    void onCurrentImageSlotInfoChanged() override { changePatternPrintButtonStatus(); }

    // Through the correction service.
    void onResetCorrection() override;
    // The first channel current, anchor 0 selected everywhere, then the
    // mediator's tone-curve reset.
    void onResetToneCurves() override;
    void onLoadToneCurves() override;
    void onSaveToneCurves() override;
    void onReactionCurrentMonochromeToneChanged() override;
    void onStartChangeColorParameterContinuous() override;
    void onEndChangeColorParameterContinuous() override;
    // A new pattern print model and the window over it, run until it closes.
    void onOpenPatternPrintWindow() override;
    // A confirmed pattern into the main model; the window taken away.
    void onClosePatternPrintWindow() override;

    void setForObservableColorBalanceC(int value, model::Observer* originator) override;
    void setForObservableColorBalanceY(int value, model::Observer* originator) override;
    void setForObservableColorBalanceM(int value, model::Observer* originator) override;
    void setForObservableBrightness(int value, model::Observer* originator) override;
    void setForObservableContrast(int value, model::Observer* originator) override;
    void setForObservableCurrentMonochromeContrasty(
        std::shared_ptr<MonochromeContrastyDataPresentationModel> value,
        model::Observer* originator) override;
    void setForObservableCurrentModelMonochromeTone(
        std::shared_ptr<MonochroToneDataPresentationModel> value,
        model::Observer* originator) override;
    void setForObservableMonochromePoint(std::shared_ptr<model::Point> value,
                                         model::Observer* originator) override;
    void setForObservableHighlight(int value, model::Observer* originator) override;
    void setForObservableShadow(int value, model::Observer* originator) override;
    void setForObservableApplyDarkerTone(bool value, model::Observer* originator) override;
    void setForObservableDarkerToneValue(int value, model::Observer* originator) override;
    // Applies the darker tone as the value control is enabled, and shows it applied.
    void setForObservableIsDarkerToneValueEnabled(bool value, model::Observer* originator) override;
    // The correction settings' own lists and flag, which no operation changes.
    void setForObservableMonochromeContrasties(MonochromeContrastyDataPresentationModels value,
                                               model::Observer* originator) override;
    void setForObservableModelMonochromeTones(MonochroToneDataPresentationModels value,
                                              model::Observer* originator) override;
    void setForObservableCanMonochromeTone(bool value, model::Observer* originator) override;
    // Into the current channel.
    void setForObservableToneCurvePoints(PointPresentationModels value,
                                         model::Observer* originator) override;
    void setForObservableSelectedToneCurvePointIndex(int value,
                                                     model::Observer* originator) override;
    // Into the colour mode.
    void setForObservableColorVisibility(bool value, model::Observer* originator) override;
    void setForObservableMonochromeVisibility(bool value, model::Observer* originator) override;

private:
    // Selected anchor 0 in every colour and monochrome channel.
    void selectFirstAnchorOfEveryChannel();
};

} // namespace qmk::view_model
