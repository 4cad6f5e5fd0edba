// The generated part of the colour adjustment panel: the colour balance,
// brightness, contrast, highlight, shadow and darker-tone values, the
// monochrome presets and tone point, the tone-curve channels with the
// current channel's points and selected point, the visibility flags, the
// pattern print button and window, and the binding to the model objects
// behind them (main model → mediator, colour management → colour mode,
// correction settings, layout → layout info → image slot), all held weakly
// and observed. Binding calls the user interface's callbacks and the change
// hooks in fixed orders; a model change re-reads the changed value and calls
// its callback and hooks; what the panel wrote itself is ignored. While a new
// current channel is taken over, input from the user interface is dropped.
// The panel announces IsExpanded and PatternPrintEnabled. Main thread only.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::model {
class ColorManagement;
class ColorMode;
class CorrectionSettings;
class Layout;
class LayoutInfo;
class MainMediator;
class MainModel;
} // namespace qmk::model

namespace qmk::view_model {

class MainWindowPresentationModel;
class MonochroToneDataPresentationModel;
class MonochromeContrastyDataPresentationModel;
class PatternPrintWindowPresentationModel;

using ToneCurveChannelPresentationModels =
    std::vector<std::shared_ptr<ToneCurveChannelPresentationModel>>;
using MonochroToneDataPresentationModels =
    std::vector<std::shared_ptr<MonochroToneDataPresentationModel>>;
using MonochromeContrastyDataPresentationModels =
    std::vector<std::shared_ptr<MonochromeContrastyDataPresentationModel>>;

// The panel's values are the kit's (QMK_PM_VALUE): a correction value has a
// write-back the panel or the derived class overrides; the user interface's
// setters are ignored while a channel is taken over.
class ColorSettingsPanelUserControlPresentationModelBase : public ViewPresentationModel,
                                                           public model::Observable,
                                                           public model::Observer,
                                                           public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(ColorSettingsPanelUserControlPresentationModelBase,
                 "ColorSettingsPanelUserControlPresentationModel")
    QMK_PM_WINDOW_OWNER()

public:
    explicit ColorSettingsPanelUserControlPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The main window that holds the panel; none in the pattern print window.
    std::shared_ptr<MainWindowPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MainWindowPresentationModel>& owner) {
        if (owner != owner_.lock()) {
            owner_ = owner;
            onOwnerChanged();
        }
    }

    // The model shown: the application's main model or a pattern print model.
    void setModel(const std::shared_ptr<model::MainModel>& model) {
        if (model != m_Model.lock()) {
            setFromObserverModel(model, qmkOwnObserver(), true);
        }
    }
    // The binding chain, the callbacks of the mirrored values, then the hooks.
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);

    // The layout info's multi-slot selection mode; false without one.
    bool getIsMultiImageSlotSelectMode() const;
    // The layout info's selected slots; empty without one.
    model::ImageSlotList getCurrentImageSlotInfos() const;

    // ---- commands, each through its overridable twin
    void resetCorrection() { onResetCorrection(); }
    void resetToneCurves() { onResetToneCurves(); }
    void loadToneCurves() { onLoadToneCurves(); }
    void saveToneCurves() { onSaveToneCurves(); }
    void reactionCurrentMonochromeToneChanged() { onReactionCurrentMonochromeToneChanged(); }
    void startChangeColorParameterContinuous() { onStartChangeColorParameterContinuous(); }
    void endChangeColorParameterContinuous() { onEndChangeColorParameterContinuous(); }
    void openPatternPrintWindow() { onOpenPatternPrintWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onOwnerChanged() {}
    // The CorrectionSettings' own reset, while it lives.
    virtual void onResetCorrection();
    // The mediator's tone-curve reset, while it lives.
    virtual void onResetToneCurves();
    virtual void onLoadToneCurves() {}
    virtual void onSaveToneCurves() {}
    virtual void onReactionCurrentMonochromeToneChanged() {}
    virtual void onStartChangeColorParameterContinuous() {}
    virtual void onEndChangeColorParameterContinuous() {}
    virtual void onOpenPatternPrintWindow() {}

    // While set, every setFromViewModel member ignores its input.
    bool updatingCurrentToneCurveChannel = false;

private:
    std::weak_ptr<MainWindowPresentationModel> owner_;

    QMK_PM_WEAK_FOLLOWED(model::MainModel, Model)
    QMK_PM_WEAK_FOLLOWED(model::MainMediator, Mediator)
    // The pattern print window while it is open; the panel is its delegate.
    QMK_PM_WINDOW(PatternPrintWindowPresentationModel, PatternPrintWindow)
    QMK_PM_WEAK_FOLLOWED(model::ColorManagement, ColorManagement)
    QMK_PM_WEAK_FOLLOWED(model::CorrectionSettings, CorrectionSettings)
    QMK_PM_WEAK_FOLLOWED(model::ColorMode, ColorMode)

    QMK_PM_VALUE(bool, IsExpanded, VIEW,
                 ANNOUNCED(ColorSettingsPanelUserControlPresentationModel_IsExpanded),
                 DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(IsExpanded, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(ToneCurveChannelPresentationModels, ColorToneCurveChannels)
    QMK_PM_VALUE(ToneCurveChannelPresentationModels, MonochromeToneCurveChannels)

    QMK_PM_VALUE(int, ColorBalanceC, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ColorBalanceC, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, ColorBalanceY, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ColorBalanceY, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, ColorBalanceM, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ColorBalanceM, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, Brightness, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(Brightness, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, Contrast, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(Contrast, updatingCurrentToneCurveChannel)

    QMK_PM_VALUE(MonochromeContrastyDataPresentationModels, MonochromeContrasties, VIEW, WRITTEN)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(MonochromeContrasties, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(std::shared_ptr<MonochromeContrastyDataPresentationModel>,
                 CurrentMonochromeContrasty, VIEW, WRITTEN)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(CurrentMonochromeContrasty, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(MonochroToneDataPresentationModels, ModelMonochromeTones, WRITTEN)
    QMK_PM_VALUE(std::shared_ptr<MonochroToneDataPresentationModel>, CurrentModelMonochromeTone,
                 WRITTEN)
    QMK_PM_VALUE(MonochroToneDataPresentationModels, MonochromeTones, VIEW)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(MonochromeTones, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(std::shared_ptr<MonochroToneDataPresentationModel>, CurrentMonochromeTone, VIEW)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(CurrentMonochromeTone, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(std::shared_ptr<model::Point>, MonochromePoint, VIEW, WRITTEN)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(MonochromePoint, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, Highlight, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(Highlight, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, Shadow, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(Shadow, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(bool, ApplyDarkerTone, VIEW, WRITTEN, DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ApplyDarkerTone, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, DarkerToneValue, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(DarkerToneValue, updatingCurrentToneCurveChannel)
    // Follows ApplyDarkerTone: the darker-tone value control is enabled
    // exactly while the darker tone is applied.
    QMK_PM_VALUE(bool, IsDarkerToneValueEnabled, VIEW, WRITTEN, DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(IsDarkerToneValueEnabled, updatingCurrentToneCurveChannel)

    QMK_PM_VALUE(ToneCurveChannelPresentationModels, ToneCurveChannels, VIEW)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ToneCurveChannels, updatingCurrentToneCurveChannel)

public:
    // ---- the channel being edited, observed
    std::shared_ptr<ToneCurveChannelPresentationModel> getCurrentToneCurveChannel() const {
        return m_CurrentToneCurveChannel;
    }
    void setCurrentToneCurveChannel(std::shared_ptr<ToneCurveChannelPresentationModel> channel) {
        if (channel != m_CurrentToneCurveChannel) {
            setFromObserverCurrentToneCurveChannel(std::move(channel), qmkOwnObserver(), true);
        }
    }
    void setFromViewModelCurrentToneCurveChannel(
        std::shared_ptr<ToneCurveChannelPresentationModel> channel) {
        if (!updatingCurrentToneCurveChannel) {
            setFromObserverCurrentToneCurveChannel(std::move(channel), qmkOwnObserver(), false);
        }
    }
    // Takes the channel over with the guard set: its points and selected
    // index, their callbacks, the channel's callback when asked, the hooks.
    virtual void setFromObserverCurrentToneCurveChannel(
        std::shared_ptr<ToneCurveChannelPresentationModel> channel, model::Observer* originator,
        bool notifyView);
    // Observes the channel and copies its points and selected index.
    void
    setForSelfCurrentToneCurveChannel(std::shared_ptr<ToneCurveChannelPresentationModel> channel);

protected:
    virtual void onCurrentToneCurveChannelChanged() {}
    std::shared_ptr<ToneCurveChannelPresentationModel> m_CurrentToneCurveChannel;

private:
    QMK_PM_VIEW_(CurrentToneCurveChannel)

public:
    // ---- read-only mirrors of the corrections
    model::ToneCurveChannelID getCurrentToneCurveChannelID() const {
        return m_CurrentToneCurveChannelID;
    }
    bool getToneCurveResetFlag() const { return m_ToneCurveResetFlag; }

protected:
    virtual void onCurrentToneCurveChannelIDChanged() {}
    virtual void onToneCurveResetFlagChanged() {}
    model::ToneCurveChannelID m_CurrentToneCurveChannelID = model::ToneCurveChannelID::RGB;
    bool m_ToneCurveResetFlag = false;

private:
    QMK_PM_VALUE(PointPresentationModels, ToneCurvePoints, VIEW, WRITTEN)
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ToneCurvePoints, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(int, SelectedToneCurvePointIndex, VIEW, WRITTEN, DEFAULT(0))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(SelectedToneCurvePointIndex, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(bool, ColorVisibility, VIEW, WRITTEN, DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(ColorVisibility, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(bool, MonochromeVisibility, VIEW, WRITTEN, DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(MonochromeVisibility, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(bool, MainWindowColorSettingVisibility, VIEW, DEFAULT(true))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(MainWindowColorSettingVisibility, updatingCurrentToneCurveChannel)
    QMK_PM_VALUE(bool, CanMonochromeTone, VIEW, WRITTEN, DEFAULT(false))
    QMK_PM_FROM_VIEW_MODEL_UNLESS(CanMonochromeTone, updatingCurrentToneCurveChannel)
    // The pattern print button is enabled; no setter for the user interface.
    QMK_PM_VALUE(bool, PatternPrintEnabled, VIEW,
                 ANNOUNCED(ColorSettingsPanelUserControlPresentationModel_PatternPrintEnabled),
                 DEFAULT(false))

    QMK_PM_WEAK_FOLLOWED(model::Layout, Layout)
    QMK_PM_WEAK_FOLLOWED(model::LayoutInfo, CurrentLayoutInfo)
    QMK_PM_WEAK_FOLLOWED(model::ImageSlotInfo, CurrentImageSlotInfo)

private:
    // The callbacks of the values read from the corrections, then their
    // hooks ending with onCorrectionSettingsChanged.
    void notifyViewOfCorrections();
    void notifyCorrectionsChanged();
};

} // namespace qmk::view_model
