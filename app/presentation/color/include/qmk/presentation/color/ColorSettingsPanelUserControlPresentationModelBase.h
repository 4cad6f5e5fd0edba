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

#include "qmk/color/ColorMode.h"
#include "qmk/common/Point.h"
#include "qmk/core/MainModel.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/color/ColorSettingsPropertyIds.h"
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"
#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::model {
class ColorManagement;
class CorrectionSettings;
class Layout;
class LayoutInfo;
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class MainWindowPresentationModel;
class PatternPrintWindowPresentationModel;

using ToneCurveChannelPresentationModels =
    std::vector<std::shared_ptr<ToneCurveChannelPresentationModel>>;
using MonochroToneDataPresentationModels =
    std::vector<std::shared_ptr<MonochroToneDataPresentationModel>>;
using MonochromeContrastyDataPresentationModels =
    std::vector<std::shared_ptr<MonochromeContrastyDataPresentationModel>>;

// A value of the panel: store, the callback when asked (VIEW: VIEW or
// NO_VIEW), the write-back (WRITE_BACK: NONE, OVERRIDABLE through
// setForObservable<P>, OWN through the panel's writeBack<P>), the
// announcement (ANNOUNCE: ANNOUNCED or SILENT), the hook.
#define QMK_CSP_VALUE_(T, P, VIEW, WRITE_BACK, ANNOUNCE, ...)                                      \
public:                                                                                            \
    T get##P() const {                                                                             \
        return m_##P;                                                                              \
    }                                                                                              \
    void setForSelf##P(T value) {                                                                  \
        m_##P = std::move(value);                                                                  \
    }                                                                                              \
    void notify##P##Changed([[maybe_unused]] ::qmk::model::Observer* originator) {                 \
        QMK_CSP_ANNOUNCE_##ANNOUNCE(P) on##P##Changed();                                           \
    }                                                                                              \
    void set##P(T value) {                                                                         \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), qmkOwnObserver(), true);                          \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(T value, ::qmk::model::Observer* originator,                   \
                                    [[maybe_unused]] bool notifyView) {                            \
        setForSelf##P(std::move(value));                                                           \
        QMK_CSP_UI_##VIEW(P) QMK_CSP_WB_##WRITE_BACK(P) notify##P##Changed(originator);            \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    T m_##P{__VA_ARGS__};                                                                          \
    QMK_CSP_SLOT_##VIEW(P)                                                                         \
                                                                                                   \
        private:

#define QMK_CSP_ANNOUNCE_ANNOUNCED(P)                                                              \
    this->notifyPropertyChanged(                                                                   \
        ::qmk::model::pid::ColorSettingsPanelUserControlPresentationModel_##P, this, originator);
#define QMK_CSP_ANNOUNCE_SILENT(P)
#define QMK_CSP_UI_VIEW(P) QMK_PM_UI_STEP_(P)
#define QMK_CSP_UI_NO_VIEW(P)
#define QMK_CSP_SLOT_VIEW(P) QMK_PM_VIEW_(P)
#define QMK_CSP_SLOT_NO_VIEW(P)
#define QMK_CSP_WB_NONE(P)
#define QMK_CSP_WB_OVERRIDABLE(P) setForObservable##P(m_##P, qmkOwnObserver());
#define QMK_CSP_WB_OWN(P) writeBack##P();

// The user interface's setter: ignored while a channel is taken over.
#define QMK_CSP_FROM_VIEW_(P)                                                                      \
public:                                                                                            \
    void setFromViewModel##P(decltype(m_##P) value) {                                              \
        if (!updatingCurrentToneCurveChannel) {                                                    \
            setFromObserver##P(std::move(value), qmkOwnObserver(), false);                         \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

// A correction value with an overridable write-back.
#define QMK_CSP_CORRECTION_(T, P, VIEW, ...)                                                       \
    QMK_CSP_VALUE_(T, P, VIEW, OVERRIDABLE, SILENT, __VA_ARGS__)                                   \
protected:                                                                                         \
    virtual void setForObservable##P(T value, ::qmk::model::Observer* originator);                 \
                                                                                                   \
private:

// A model object of the binding chain, held weakly and observed.
#define QMK_CSP_OBJECT_(C, P)                                                                      \
public:                                                                                            \
    std::shared_ptr<C> get##P() const {                                                            \
        return m_##P.lock();                                                                       \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    void setForSelf##P(const std::shared_ptr<C>& value);                                           \
    virtual void on##P##Changed() {}                                                               \
    std::weak_ptr<C> m_##P;                                                                        \
                                                                                                   \
private:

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

    QMK_CSP_OBJECT_(model::MainModel, Model)
    QMK_CSP_OBJECT_(model::MainMediator, Mediator)
    // The pattern print window while it is open; the panel is its delegate.
    QMK_PM_WINDOW(PatternPrintWindowPresentationModel, PatternPrintWindow)
    QMK_CSP_OBJECT_(model::ColorManagement, ColorManagement)
    QMK_CSP_OBJECT_(model::CorrectionSettings, CorrectionSettings)
    QMK_CSP_OBJECT_(model::ColorMode, ColorMode)

    QMK_CSP_VALUE_(bool, IsExpanded, VIEW, NONE, ANNOUNCED, false)
    QMK_CSP_FROM_VIEW_(IsExpanded)
    QMK_CSP_VALUE_(ToneCurveChannelPresentationModels, ColorToneCurveChannels, NO_VIEW, NONE,
                   SILENT, )
    QMK_CSP_VALUE_(ToneCurveChannelPresentationModels, MonochromeToneCurveChannels, NO_VIEW, NONE,
                   SILENT, )

    QMK_CSP_CORRECTION_(int, ColorBalanceC, VIEW, 0)
    QMK_CSP_FROM_VIEW_(ColorBalanceC)
    QMK_CSP_CORRECTION_(int, ColorBalanceY, VIEW, 0)
    QMK_CSP_FROM_VIEW_(ColorBalanceY)
    QMK_CSP_CORRECTION_(int, ColorBalanceM, VIEW, 0)
    QMK_CSP_FROM_VIEW_(ColorBalanceM)
    QMK_CSP_CORRECTION_(int, Brightness, VIEW, 0)
    QMK_CSP_FROM_VIEW_(Brightness)
    QMK_CSP_CORRECTION_(int, Contrast, VIEW, 0)
    QMK_CSP_FROM_VIEW_(Contrast)

    QMK_CSP_VALUE_(MonochromeContrastyDataPresentationModels, MonochromeContrasties, VIEW, OWN,
                   SILENT, )
    QMK_CSP_FROM_VIEW_(MonochromeContrasties)
    QMK_CSP_CORRECTION_(std::shared_ptr<MonochromeContrastyDataPresentationModel>,
                        CurrentMonochromeContrasty, VIEW, )
    QMK_CSP_FROM_VIEW_(CurrentMonochromeContrasty)
    QMK_CSP_VALUE_(MonochroToneDataPresentationModels, ModelMonochromeTones, NO_VIEW, OWN, SILENT, )
    QMK_CSP_CORRECTION_(std::shared_ptr<MonochroToneDataPresentationModel>,
                        CurrentModelMonochromeTone, NO_VIEW, )
    QMK_CSP_VALUE_(MonochroToneDataPresentationModels, MonochromeTones, VIEW, NONE, SILENT, )
    QMK_CSP_FROM_VIEW_(MonochromeTones)
    QMK_CSP_VALUE_(std::shared_ptr<MonochroToneDataPresentationModel>, CurrentMonochromeTone, VIEW,
                   NONE, SILENT, )
    QMK_CSP_FROM_VIEW_(CurrentMonochromeTone)
    QMK_CSP_CORRECTION_(std::shared_ptr<model::Point>, MonochromePoint, VIEW, )
    QMK_CSP_FROM_VIEW_(MonochromePoint)
    QMK_CSP_CORRECTION_(int, Highlight, VIEW, 0)
    QMK_CSP_FROM_VIEW_(Highlight)
    QMK_CSP_CORRECTION_(int, Shadow, VIEW, 0)
    QMK_CSP_FROM_VIEW_(Shadow)
    QMK_CSP_CORRECTION_(bool, ApplyDarkerTone, VIEW, false)
    QMK_CSP_FROM_VIEW_(ApplyDarkerTone)
    QMK_CSP_CORRECTION_(int, DarkerToneValue, VIEW, 0)
    QMK_CSP_FROM_VIEW_(DarkerToneValue)
    // Follows ApplyDarkerTone: the darker-tone value control is enabled
    // exactly while the darker tone is applied.
    QMK_CSP_VALUE_(bool, IsDarkerToneValueEnabled, VIEW, OWN, SILENT, false)
    QMK_CSP_FROM_VIEW_(IsDarkerToneValueEnabled)

    QMK_CSP_VALUE_(ToneCurveChannelPresentationModels, ToneCurveChannels, VIEW, NONE, SILENT, )
    QMK_CSP_FROM_VIEW_(ToneCurveChannels)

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
    QMK_CSP_VALUE_(PointPresentationModels, ToneCurvePoints, VIEW, OWN, SILENT, )
    QMK_CSP_FROM_VIEW_(ToneCurvePoints)
    QMK_CSP_VALUE_(int, SelectedToneCurvePointIndex, VIEW, OWN, SILENT, 0)
    QMK_CSP_FROM_VIEW_(SelectedToneCurvePointIndex)
    QMK_CSP_VALUE_(bool, ColorVisibility, VIEW, OWN, SILENT, false)
    QMK_CSP_FROM_VIEW_(ColorVisibility)
    QMK_CSP_VALUE_(bool, MonochromeVisibility, VIEW, OWN, SILENT, false)
    QMK_CSP_FROM_VIEW_(MonochromeVisibility)
    QMK_CSP_VALUE_(bool, MainWindowColorSettingVisibility, VIEW, NONE, SILENT, true)
    QMK_CSP_FROM_VIEW_(MainWindowColorSettingVisibility)
    QMK_CSP_VALUE_(bool, CanMonochromeTone, VIEW, OWN, SILENT, false)
    QMK_CSP_FROM_VIEW_(CanMonochromeTone)
    // The pattern print button is enabled; no setter for the user interface.
    QMK_CSP_VALUE_(bool, PatternPrintEnabled, VIEW, NONE, ANNOUNCED, false)

    QMK_CSP_OBJECT_(model::Layout, Layout)
    QMK_CSP_OBJECT_(model::LayoutInfo, CurrentLayoutInfo)
    QMK_CSP_OBJECT_(model::ImageSlotInfo, CurrentImageSlotInfo)

private:
    void writeBackMonochromeContrasties();
    void writeBackModelMonochromeTones();
    void writeBackIsDarkerToneValueEnabled();
    void writeBackToneCurvePoints();
    void writeBackSelectedToneCurvePointIndex();
    void writeBackColorVisibility();
    void writeBackMonochromeVisibility();
    void writeBackCanMonochromeTone();

    // The callbacks of the values read from the corrections, then their
    // hooks ending with onCorrectionSettingsChanged.
    void notifyViewOfCorrections();
    void notifyCorrectionsChanged();
};

#undef QMK_CSP_VALUE_
#undef QMK_CSP_FROM_VIEW_
#undef QMK_CSP_ANNOUNCE_ANNOUNCED
#undef QMK_CSP_ANNOUNCE_SILENT
#undef QMK_CSP_UI_VIEW
#undef QMK_CSP_UI_NO_VIEW
#undef QMK_CSP_SLOT_VIEW
#undef QMK_CSP_SLOT_NO_VIEW
#undef QMK_CSP_WB_NONE
#undef QMK_CSP_WB_OVERRIDABLE
#undef QMK_CSP_WB_OWN
#undef QMK_CSP_CORRECTION_
#undef QMK_CSP_OBJECT_

} // namespace qmk::view_model
