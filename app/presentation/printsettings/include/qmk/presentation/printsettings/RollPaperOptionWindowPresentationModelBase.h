// The generated part of the roll paper options dialog: the dialog edits a
// copy of the print setting's roll paper options (the roll paper, the
// automatic cutting and paper save) and shows the name of the roll paper
// loaded in the current paper source. It holds the copy strongly and the
// print setting, its current paper source and that source's roll paper
// weakly, and observes all four.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class InputBin;
class PrintSetting;
class RollPaperInfo;
class RollPaperOption;
} // namespace qmk::model

namespace qmk::view_model {

class RollPaperOptionWindowPresentationModelBase : public WindowPresentationModel,
                                                   public model::Observer {
    QMK_PM_CLASS(RollPaperOptionWindowPresentationModelBase,
                 "RollPaperOptionWindowPresentationModel")
    QMK_PM_PROPERTY(std::vector<std::string>, RollPaperOptions)
    QMK_PM_VALUE(int32_t, CurrentRollPaperIndex, VIEW, WRITTEN, EDITED)
    QMK_PM_PROPERTY(std::vector<std::string>, AutoCuttings)
    QMK_PM_VALUE(int32_t, CurrentAutoCuttingIndex, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsNoSpacesTopButton, VIEW, WRITTEN, EDITED)
    QMK_PM_STORED_(std::string, InstalledRollPaperName, , )
    QMK_PM_VIEW_(InstalledRollPaperName)

public:
    explicit RollPaperOptionWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return printSetting_.lock(); }
    void setPrintSetting(const std::shared_ptr<model::PrintSetting>& setting) {
        if (printSetting_.lock() != setting) {
            setFromObserverPrintSetting(setting, this, true);
        }
    }
    virtual void setFromObserverPrintSetting(const std::shared_ptr<model::PrintSetting>& setting,
                                             model::Observer* originator, bool notifyView);
    std::shared_ptr<model::InputBin> getCurrentInputBin() const { return inputBin_.lock(); }
    std::shared_ptr<model::RollPaperInfo> getInstalledRollPaper() const {
        return installedRoll_.lock();
    }

    std::shared_ptr<model::RollPaperOption> getCopyRollPaperOption() const { return copy_; }
    void setCopyRollPaperOption(const std::shared_ptr<model::RollPaperOption>& copy) {
        if (copy_ != copy) {
            setFromObserverCopyRollPaperOption(copy, this, true);
        }
    }
    virtual void
    setFromObserverCopyRollPaperOption(const std::shared_ptr<model::RollPaperOption>& copy,
                                       model::Observer* originator, bool notifyView);

    // The commands: OK, Cancel and restore defaults.
    void setRollPaperOption() { onSetRollPaperOption(); }
    void cancelRollPaperOption() { onCancelRollPaperOption(); }
    void setDefaultSetting() { onSetDefaultSetting(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // The copy's paper save value as the button state, and back.
    virtual bool convertIsNoSpacesTopButton(dp::PaperSave value) const = 0;
    virtual dp::PaperSave convertBackIsNoSpacesTopButton(bool on) const = 0;

protected:
    virtual void onPrintSettingChanged() {}
    virtual void onCurrentInputBinChanged() {}
    virtual void onInstalledRollPaperChanged() {}
    virtual void onCopyRollPaperOptionChanged() {}
    virtual void onSetRollPaperOption() {}
    virtual void onCancelRollPaperOption() {}
    // The copy's defaults become its current values.
    virtual void onSetDefaultSetting();

private:
    // From the print setting's current paper source (steps 2 to 4 of binding).
    void followCurrentInputBin();
    void followInstalledRollPaper();
    void announceInstalledRollPaper();

    std::weak_ptr<model::PrintSetting> printSetting_;
    std::weak_ptr<model::InputBin> inputBin_;
    std::weak_ptr<model::RollPaperInfo> installedRoll_;
    std::shared_ptr<model::RollPaperOption> copy_;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
