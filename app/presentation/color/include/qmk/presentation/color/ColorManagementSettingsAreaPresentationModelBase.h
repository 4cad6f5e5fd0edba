// The generated part of the colour management area of the settings panel:
// the colour mode, printer profile and matching method pop-ups, black point
// compensation, the HRP check box with its setting button and the area's
// expanded state. It follows its owner (the settings panel) to the main
// model and mirrors the main model's colour management, the gallery wrap's
// preview type and the current layout category, all held weakly. Binding
// calls the user interface's callbacks and the change hooks in fixed
// orders; a model change re-reads the changed value without comparing and
// calls its callback and hook; what the area wrote itself is ignored. The
// area announces IsExpanded, CurrentGWPreviewType and the two layout
// category properties. Main thread only.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/presentation/color/ColorSettingsPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class ColorManagement;
class GalleryWrap;
class LayoutCategoryType;
class MainMediator;
class MainModel;
class TypeInfo;
} // namespace qmk::model

namespace qmk::view_model {

class BasicSettingsPanelUserControlPresentationModel;
class ColorModePresentationModel;
class CorrectionSettingWindowPresentationModel;
class ProfileDataPresentationModel;

using ColorModePresentationModels = std::vector<std::shared_ptr<ColorModePresentationModel>>;
using ProfileDataPresentationModels = std::vector<std::shared_ptr<ProfileDataPresentationModel>>;
using MatchingMethodList = std::vector<model::RenderingIntent>;
using MatchingMethodItemList = std::vector<std::string>;

class ColorManagementSettingsAreaPresentationModelBase : public ViewPresentationModel,
                                                         public model::Observable,
                                                         public model::Observer,
                                                         public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(ColorManagementSettingsAreaPresentationModelBase,
                 "ColorManagementSettingsAreaPresentationModel")
    // A window of which the area is the delegate asks to be closed: only the
    // held correction setting window is closed (onCloseCorrectionSettingWindow).
    QMK_PM_WINDOW_OWNER()

public:
    explicit ColorManagementSettingsAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // ---- the binding chain ----

    // The settings panel that holds the area. A template, so that the area
    // reads the panel's model without depending on the main window's
    // library; the panel instantiates it where the panel is complete.
    std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> getOwner() const {
        return m_Owner.lock();
    }
    template <class Panel> void setOwner(const std::shared_ptr<Panel>& owner) {
        if (owner == m_Owner.lock() && (owner || !m_OwnerObservable.lock())) {
            return;
        }
        OwnerLink link;
        link.panel = owner;
        link.observable = owner;
        link.modelOf = [](model::Observable& panel) {
            return static_cast<Panel&>(panel).getModel();
        };
        setFromObserverOwner(link, qmkOwnObserver(), true);
    }

protected:
    // What the area keeps of its owner.
    struct OwnerLink {
        std::shared_ptr<BasicSettingsPanelUserControlPresentationModel> panel;
        std::shared_ptr<model::Observable> observable;
        std::shared_ptr<model::MainModel> (*modelOf)(model::Observable&) = nullptr;
    };
    virtual void setFromObserverOwner(const OwnerLink& owner, model::Observer* originator,
                                      bool notifyView);
    void setForSelfOwner(const OwnerLink& owner);
    virtual void onOwnerChanged() {}

    std::weak_ptr<BasicSettingsPanelUserControlPresentationModel> m_Owner;
    std::weak_ptr<model::Observable> m_OwnerObservable;
    std::shared_ptr<model::MainModel> (*m_OwnerModelOf)(model::Observable&) = nullptr;

    QMK_PM_WEAK_LINK(model::MainModel, Model)
    QMK_PM_WEAK_LINK(model::MainMediator, Mediator)
    QMK_PM_WEAK_LINK(model::ColorManagement, ColorManagement)

    // ---- the area's own state ----
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsExpanded,
                               ColorManagementSettingsAreaPresentationModel_IsExpanded, false)
    QMK_PM_FROM_VIEW_MODEL(IsExpanded)

    // ---- the colour management's values ----
    QMK_PM_VALUE(ColorModePresentationModels, ColorModes, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(ColorModes)

public:
    // The current colour mode item, which the area also observes for its
    // IsUsingProfile.
    std::shared_ptr<ColorModePresentationModel> getCurrentColorMode() const {
        return m_CurrentColorMode;
    }
    void setCurrentColorMode(std::shared_ptr<ColorModePresentationModel> value) {
        if (value != m_CurrentColorMode) {
            setFromObserverCurrentColorMode(std::move(value), qmkOwnObserver(), true);
        }
    }
    void setFromViewModelCurrentColorMode(std::shared_ptr<ColorModePresentationModel> value) {
        setFromObserverCurrentColorMode(std::move(value), qmkOwnObserver(), false);
    }
    // Stores, tells the user interface when asked, writes the mode into the
    // colour management and announces IsProfileEnable with it.
    virtual void setFromObserverCurrentColorMode(std::shared_ptr<ColorModePresentationModel> value,
                                                 model::Observer* originator, bool notifyView);
    // Stores the item and moves the area's observer to it; IsProfileEnable
    // follows the item's IsUsingProfile.
    void setForSelfCurrentColorMode(std::shared_ptr<ColorModePresentationModel> value);
    QMK_PM_VIEW_(CurrentColorMode)

protected:
    virtual void onCurrentColorModeChanged() {}
    std::shared_ptr<ColorModePresentationModel> m_CurrentColorMode;

    QMK_PM_VALUE(ProfileDataPresentationModels, Profiles, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(Profiles)
    QMK_PM_VALUE(int32_t, CurrentProfileIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentProfileIndex)
    QMK_PM_PROPERTY(std::string, CurrentProfileName)
    QMK_PM_FROM_VIEW_MODEL(CurrentProfileName)
    QMK_PM_VALUE(bool, IsProfileEnable, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsProfileEnable)
    QMK_PM_VALUE(MatchingMethodList, MatchingMethods, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(MatchingMethods)
    QMK_PM_PROPERTY(MatchingMethodItemList, MatchingMethodItems)
    QMK_PM_FROM_VIEW_MODEL(MatchingMethodItems)
    QMK_PM_VALUE(int32_t, CurrentMatchingMethodIndex, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingMethodIndex)
    QMK_PM_VALUE(bool, IsMatchingMethodEnable, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsMatchingMethodEnable)
    QMK_PM_VALUE(bool, IsUsingBlackPointCompensation, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsUsingBlackPointCompensation)
    QMK_PM_VALUE(bool, IsUsingBlackPointCompensationEnable, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(IsUsingBlackPointCompensationEnable)
    QMK_PM_VALUE(model::SelectionStateID, UsingHRPStateID, VIEW, RELAYED)
    QMK_PM_FROM_VIEW_MODEL(UsingHRPStateID)
    QMK_PM_PROPERTY(bool, IsHRPEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsHRPEnable)
    QMK_PM_PROPERTY(bool, IsHRPVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsHRPVisibility)
    QMK_PM_VALUE(model::StateID, HRPStateID, RELAYED)

    // ---- the correction setting window ----
    QMK_PM_WINDOW(CorrectionSettingWindowPresentationModel, CorrectionSettingWindow)
    QMK_PM_PROPERTY(bool, IsHRPSettingEnable, false)
    QMK_PM_FROM_VIEW_MODEL(IsHRPSettingEnable)

    // ---- the gallery wrap and the layout category ----
    QMK_PM_WEAK_LINK(model::GalleryWrap, GalleryWrap)

public:
    model::GWPreviewType getCurrentGWPreviewType() const { return m_CurrentGWPreviewType; }
    void notifyCurrentGWPreviewTypeChanged(model::Observer* originator);

protected:
    virtual void onCurrentGWPreviewTypeChanged() {}
    model::GWPreviewType m_CurrentGWPreviewType = model::kGWWholePreview;

    QMK_PM_PROPERTY(bool, IsHRPSettingVisibility, false)
    QMK_PM_FROM_VIEW_MODEL(IsHRPSettingVisibility)

    QMK_PM_WEAK_LINK(model::LayoutCategoryType, LayoutCategoryType)
    QMK_PM_WEAK_LINK(model::TypeInfo, ObservingCurrentLayoutCategoryType)

public:
    // ---- commands of the user interface ----
    void colorModeSelectionChanged() { onColorModeSelectionChanged(); }
    void showHighlightCorrectionDialog() { onShowHighlightCorrectionDialog(); }
    void changedCheck() { onChangedCheck(); }
    void openCorrectionSettingWindow() { onOpenCorrectionSettingWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onColorModeSelectionChanged() {}
    virtual void onShowHighlightCorrectionDialog() {}
    virtual void onChangedCheck() {}
    virtual void onOpenCorrectionSettingWindow() = 0;

    // The user interface's callbacks and the hooks of every colour
    // management value, in their fixed orders.
    void notifyColorManagementCallbacks();
    void notifyColorManagementHooks();

private:
    void notifyModelChain();
    void readColorManagement();
    void readGalleryWrap();
    void notifyGalleryWrapChain();
    void notifyLayoutCategoryChain();
};

} // namespace qmk::view_model
