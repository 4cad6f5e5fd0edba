// The generated part of the HRP/LRP correction setting window: the
// correction setting it edits (held weakly and observed), its rows, the LRP
// switch with its three level flags (one radio group over the setting's
// level), the labels, the outcome, the busy flag and the two preview windows
// it opens and is the delegate of.
#pragma once

#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/presentation/color/CorrectionImageDataPresentationModel.h"
#include "qmk/presentation/color/HrpPreviewWindowPresentationModel.h"
#include "qmk/presentation/color/LrpPreviewWindowPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

using CorrectionImageDataPresentationModels =
    std::vector<std::shared_ptr<CorrectionImageDataPresentationModel>>;

class CorrectionSettingWindowPresentationModelBase : public WindowPresentationModel,
                                                     public model::Observer,
                                                     public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(CorrectionSettingWindowPresentationModelBase,
                 "CorrectionSettingWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_WINDOW(HrpPreviewWindowPresentationModel, HrpPreviewWindow)
    QMK_PM_WINDOW(LrpPreviewWindowPresentationModel, LrpPreviewWindow)

    QMK_PM_STORED_(CorrectionImageDataPresentationModels, CorrectionDataList, , )
    QMK_PM_VIEW_(CorrectionDataList)

public:
    void setCorrectionDataList(CorrectionImageDataPresentationModels rows) {
        if (rows != m_CorrectionDataList) {
            setFromObserverCorrectionDataList(std::move(rows), qmkOwnObserver(), true);
        }
    }
    void setFromViewModelCorrectionDataList(CorrectionImageDataPresentationModels rows) {
        setFromObserverCorrectionDataList(std::move(rows), qmkOwnObserver(), false);
    }
    // Stores; the rows' models go to the setting's list.
    virtual void setFromObserverCorrectionDataList(CorrectionImageDataPresentationModels rows,
                                                   model::Observer* originator, bool notifyView);

private:
    QMK_PM_PROPERTY(int32_t, CurrentCorrectionDataIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(CurrentCorrectionDataIndex)
    QMK_PM_PROPERTY(bool, IsLRPVisibility, false)

    QMK_PM_STORED_(bool, IsLRP, , false)
    QMK_PM_VIEW_(IsLRP)

public:
    void setIsLRP(bool value) {
        if (value != m_IsLRP) {
            setFromObserverIsLRP(value, qmkOwnObserver(), true);
        }
    }
    void setFromViewModelIsLRP(bool value) { setFromObserverIsLRP(value, qmkOwnObserver(), false); }
    // Stores, writes the setting's IsLRP, and IsLRPVisibility follows.
    virtual void setFromObserverIsLRP(bool value, model::Observer* originator, bool notifyView);

private:
    QMK_PM_PROPERTY(bool, IsLRPPreviewEnabled, false)
    QMK_PM_DECLARED(bool, IsNormalLrpSettingID, false)
    QMK_PM_DECLARED(bool, IsMiddleLrpSettingID, false)
    QMK_PM_DECLARED(bool, IsHighLrpSettingID, false)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsSuccess, false)
    QMK_PM_PROPERTY(bool, IsUpdateSettingEnabled, false)
    QMK_PM_PROPERTY(std::string, DetailLRPLabel)
    QMK_PM_PROPERTY(std::string, CorrectionLabel)
    QMK_PM_PROPERTY(std::string, CorrectionTypeLabel)
    QMK_PM_PROPERTY(bool, TaskState, false)
    QMK_PM_FROM_VIEW_MODEL(TaskState)

public:
    explicit CorrectionSettingWindowPresentationModelBase(VisualPresentationModel* parent)
        : WindowPresentationModel(parent) {}

    // The setting the window edits, observed while it lives.
    std::shared_ptr<model::CorrectionImageSetting> getCorrectionSettingModel() const {
        return setting_.lock();
    }
    void setCorrectionSettingModel(const std::shared_ptr<model::CorrectionImageSetting>& setting);

    // ---- commands ----
    void setCorrectionSetting() { onSetCorrectionSetting(); }
    void cancelCorrectionSetting() { onCancelCorrectionSetting(); }
    void showPreview() { onShowPreview(); }
    void updateCheck() { onUpdateCheck(); }
    void systemDidChangeMonitorProfile() { onSystemDidChangeMonitorProfile(); }
    void checkTaskState() { onCheckTaskState(); }
    void cancelImageTask() { onCancelImageTask(); }
    void openHrpPreviewWindow() { onOpenHrpPreviewWindow(); }
    void openLrpPreviewWindow() { onOpenLrpPreviewWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the setting's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

protected:
    virtual void onCorrectionSettingModelChanged() {}
    virtual void onSetCorrectionSetting() {}
    virtual void onCancelCorrectionSetting() {}
    virtual void onShowPreview() {}
    virtual void onUpdateCheck() {}
    virtual void onSystemDidChangeMonitorProfile() {}
    virtual void onCheckTaskState() {}
    virtual void onCancelImageTask() {}
    virtual void onOpenHrpPreviewWindow() = 0;
    virtual void onOpenLrpPreviewWindow() = 0;

private:
    // The three level flags cleared and their callbacks run.
    void clearLevelFlags();
    void writeLevel(model::LRPSettingID level, model::Observer* originator);

    std::weak_ptr<model::CorrectionImageSetting> setting_;
};

} // namespace qmk::view_model
