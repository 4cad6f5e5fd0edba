// The generated part of the preferences window's layout-defaults page: the
// default slot size (last used or set, with the list of sizes and the
// inscribe pair), the slot margin as text with its bounds, the registered
// layout options and the start from a host. Not observable: it tells only
// the user interface.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class LayoutSettingsInfoPresentationModelBase : public ViewPresentationModel,
                                                public model::Observer {
    QMK_PM_CLASS(LayoutSettingsInfoPresentationModelBase, "LayoutSettingsInfoPresentationModel")
    QMK_PM_PROPERTY(bool, UseSettingSlotSize, false)
    QMK_PM_FROM_VIEW_MODEL(UseSettingSlotSize)
    QMK_PM_PROPERTY(bool, CanSetSlotSizeSetting, false)
    QMK_PM_PROPERTY(bool, IsInscribe, false)
    QMK_PM_FROM_VIEW_MODEL(IsInscribe)
    QMK_PM_PROPERTY(bool, IsCircumscribe, false)
    QMK_PM_FROM_VIEW_MODEL(IsCircumscribe)
    QMK_PM_LIST(PaperSizeDataPresentationModel, PaperSizeItems)
    QMK_PM_FROM_VIEW_MODEL(PaperSizeItems)
    QMK_PM_PROPERTY(std::shared_ptr<PaperSizeDataPresentationModel>, SelectedPaperSize)
    QMK_PM_FROM_VIEW_MODEL(SelectedPaperSize)
    QMK_PM_PROPERTY(bool, UseLastSlotSize, false)
    QMK_PM_FROM_VIEW_MODEL(UseLastSlotSize)
    QMK_PM_PROPERTY(std::string, Unit)
    QMK_PM_FROM_VIEW_MODEL(Unit)
    QMK_PM_PROPERTY(std::string, SlotMargin)
    QMK_PM_FROM_VIEW_MODEL(SlotMargin)
    QMK_PM_PROPERTY(std::string, MinSlotMargin)
    QMK_PM_PROPERTY(std::string, IncrementConstant)
    QMK_PM_PROPERTY(int32_t, NumberOfDecimals, 0)
    QMK_PM_FROM_VIEW_MODEL(NumberOfDecimals)
    QMK_PM_PROPERTY(std::string, MaxSlotMargin)
    QMK_PM_PROPERTY(bool, IsRegisteredLayoutApplyAllPages, false)
    QMK_PM_FROM_VIEW_MODEL(IsRegisteredLayoutApplyAllPages)
    QMK_PM_PROPERTY(bool, IsRegisteredLayoutAddNewPages, false)
    QMK_PM_FROM_VIEW_MODEL(IsRegisteredLayoutAddNewPages)
    QMK_PM_PROPERTY(bool, UseLastLaunchSettingLaunchOtherApp, false)
    QMK_PM_FROM_VIEW_MODEL(UseLastLaunchSettingLaunchOtherApp)
    QMK_PM_PROPERTY(bool, UseSlotSizeSettingLaunchOtherApp, false)
    QMK_PM_FROM_VIEW_MODEL(UseSlotSizeSettingLaunchOtherApp)

public:
    explicit LayoutSettingsInfoPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The page's default button.
    void setDefaultLayoutSettings() { onSetDefaultLayoutSettings(); }

    // The host-launch choice "keep the last setting" is the negation of the
    // copy's flag "use the slot size setting".
    virtual bool convertUseLastLaunchSettingLaunchOtherApp(bool useSlotSizeSetting) const = 0;
    virtual bool convertBackUseLastLaunchSettingLaunchOtherApp(bool useLastLaunch) const = 0;

protected:
    virtual void onSetDefaultLayoutSettings() {}
};

} // namespace qmk::view_model
