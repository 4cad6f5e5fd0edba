// The generated part of the preferences window's configuration page: the
// printing options of the copied configuration, both ways (the copy is the
// page's bound model), the values the page derives from them, the choice to
// show every confirmation again and the progress window of the paper
// information update. Not observable: it tells only the user interface.
#pragma once

#include "qmk/mediator/Configuration.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class ConfigurationInfoPresentationModel;

class ConfigurationInfoPresentationModelBase : public ViewPresentationModel,
                                               public model::Observer,
                                               public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(ConfigurationInfoPresentationModelBase, "ConfigurationInfoPresentationModel")
    QMK_PM_MODEL(model::Configuration, ConfigurationInfoPresentationModel)
    QMK_PM_WINDOW_OWNER()
    QMK_PM_BOUND(bool, IsPrintPageByPage, Configuration_IsPrintPageByPage)
    QMK_PM_FROM_VIEW_MODEL(IsPrintPageByPage)
    QMK_PM_BOUND(bool, IsPrintUnits, Configuration_IsPrintUnits)
    QMK_PM_FROM_VIEW_MODEL(IsPrintUnits)
    QMK_PM_PROPERTY(bool, IsPrintUnitsEnabled, false)
    QMK_PM_PROPERTY(std::vector<std::string>, MarginBorderlessLevels)
    QMK_PM_BOUND(int32_t, CurrentMarginBorderlessIndex, Configuration_CurrentMarginBorderlessIndex)
    QMK_PM_FROM_VIEW_MODEL(CurrentMarginBorderlessIndex)
    QMK_PM_BOUND(bool, IsPrintTopQuality, Configuration_IsPrintTopQuality)
    QMK_PM_FROM_VIEW_MODEL(IsPrintTopQuality)
    QMK_PM_PROPERTY(bool, UseMilimeter, false)
    QMK_PM_FROM_VIEW_MODEL(UseMilimeter)
    QMK_PM_PROPERTY(bool, UseInch, false)
    QMK_PM_FROM_VIEW_MODEL(UseInch)
    QMK_PM_PROPERTY(bool, OutputMethodVisibility, false)
    QMK_PM_PROPERTY(bool, UsePrint, false)
    QMK_PM_FROM_VIEW_MODEL(UsePrint)
    QMK_PM_PROPERTY(bool, UseSaveBox, false)
    QMK_PM_FROM_VIEW_MODEL(UseSaveBox)
    QMK_PM_PROPERTY(std::vector<int32_t>, BoxNumbers)
    QMK_PM_BOUND(int32_t, CurrentBoxNumber, Configuration_CurrentBoxNumber)
    QMK_PM_FROM_VIEW_MODEL(CurrentBoxNumber)
    QMK_PM_PROPERTY(std::string, SelectionRangeBoxNumber)
    QMK_PM_BOUND(std::string, SavedDataName, Configuration_SavedDataName)
    QMK_PM_FROM_VIEW_MODEL(SavedDataName)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfSaveDataName, 255)
    QMK_PM_BOUND(bool, PrintAfterCompleteReception, Configuration_PrintAfterCompleteReception)
    QMK_PM_FROM_VIEW_MODEL(PrintAfterCompleteReception)
    QMK_PM_PROPERTY(bool, IsPrintAfterCompleteReceptionEnabled, false)
    QMK_PM_BOUND(bool, IsPrintOneWay, Configuration_IsPrintOneWay)
    QMK_PM_FROM_VIEW_MODEL(IsPrintOneWay)
    QMK_PM_PROPERTY(bool, PrintOneWayVisibility, false)
    QMK_PM_BOUND(bool, IsUseEasyPrintSettings, Configuration_IsUseEasyPrintSettings)
    QMK_PM_FROM_VIEW_MODEL(IsUseEasyPrintSettings)
    QMK_PM_PROPERTY(bool, ShowAllConfirmDialogs, false)
    QMK_PM_FROM_VIEW_MODEL(ShowAllConfirmDialogs)
    QMK_PM_PROPERTY(bool, CanChangeShowAllConfirmDialogs, false)
    QMK_PM_WINDOW(ProgressWindowPresentationModel, ProgressWindow)

public:
    explicit ConfigurationInfoPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The copied configuration is the bound model.
    std::shared_ptr<model::Configuration> getCopyConfiguration() const { return getModel(); }
    void setCopyConfiguration(std::shared_ptr<model::Configuration> copy);

    // The commands of the user interface.
    void updatePaperInfo() { onUpdatePaperInfo(); }
    void setDefaultConfiguration() { onSetDefaultConfiguration(); }
    // Does nothing: the update opens its progress window itself
    // (closeProgressWindow comes with the window property).
    void openProgressWindow() {}

protected:
    virtual void onUpdatePaperInfo() {}
    virtual void onSetDefaultConfiguration() {}
};

} // namespace qmk::view_model
