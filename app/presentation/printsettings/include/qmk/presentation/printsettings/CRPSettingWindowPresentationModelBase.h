// The generated part of the CRP setting window: the setting it edits (one
// data record per image), the rows made of the setting's records and the
// outcome, with the OK, Cancel and monitor-profile commands.
#pragma once

#include "qmk/color/CRPSetting.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/CRPSettingDataPresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

using CRPSettingRows = std::vector<std::shared_ptr<CRPSettingDataPresentationModel>>;

class CRPSettingWindowPresentationModelBase : public WindowPresentationModel,
                                              public model::Observer {
    QMK_PM_CLASS(CRPSettingWindowPresentationModelBase, "CRPSettingWindowPresentationModel")
    QMK_PM_STORED_(CRPSettingRows, CrpSrttingDatas, , )
    QMK_PM_VIEW_(CrpSrttingDatas)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsSuccess, false)

public:
    explicit CRPSettingWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // Observed while held; binding it makes the rows of its records.
    std::shared_ptr<model::CRPSetting> getCrpSettingModel() const { return setting_; }
    void setCrpSettingModel(const std::shared_ptr<model::CRPSetting>& setting) {
        if (setting_ != setting) {
            setFromObserverCrpSettingModel(setting, this, true);
        }
    }
    virtual void setFromObserverCrpSettingModel(const std::shared_ptr<model::CRPSetting>& setting,
                                                model::Observer* originator, bool notifyView);

    // A list set here goes to the setting's records.
    void setCrpSrttingDatas(CRPSettingRows rows) {
        if (m_CrpSrttingDatas != rows) {
            setFromObserverCrpSrttingDatas(std::move(rows), this, true);
        }
    }
    void setFromViewModelCrpSrttingDatas(CRPSettingRows rows) {
        setFromObserverCrpSrttingDatas(std::move(rows), this, false);
    }
    virtual void setFromObserverCrpSrttingDatas(CRPSettingRows rows, model::Observer* originator,
                                                bool notifyView);

    void setDRPSetting() { onSetDRPSetting(); }
    void cancelDRPSetting() { onCancelDRPSetting(); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }

    // The setting's list of records changed by somebody else: new rows.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onCrpSettingModelChanged() {}
    virtual void onSetDRPSetting() {}
    virtual void onCancelDRPSetting() {}
    virtual void onSystemDidChangeMonitorProfile() {}

private:
    void takeRowsFromSetting();

    std::shared_ptr<model::CRPSetting> setting_;
    // What the setting's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
