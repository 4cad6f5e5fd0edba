// The CRP setting window: one row per image with its thumbnail and its CRP
// and DRP switches. The rows write through to the given records; OK reports
// success only when a record differs from how it was when the window
// opened, and the opener then applies the records.
#pragma once

#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModelBase.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class CRPSettingWindowPresentationModel : public CRPSettingWindowPresentationModelBase {
public:
    CRPSettingWindowPresentationModel(VisualPresentationModel* owner,
                                      model::ImageCacheSystemID systemId)
        : CRPSettingWindowPresentationModelBase(owner)
        , systemId_(systemId) {}

    static std::shared_ptr<CRPSettingWindowPresentationModel>
    create(VisualPresentationModel* owner, model::ImageCacheSystemID systemId,
           const model::CRPSettingDataList& datas,
           const std::shared_ptr<model::ImageDataCreator>& creator);

    // The given records with the user's edits.
    model::CRPSettingDataList getSettingDatas() const;

protected:
    bool onWindowClose() override;
    void onSetDRPSetting() override;
    void onCancelDRPSetting() override;
    void onSystemDidChangeMonitorProfile() override;

private:
    bool isEdited() const;

    model::ImageCacheSystemID systemId_;
    std::shared_ptr<model::ImageDataCreator> creator_;
    model::CRPSettingDataList initialSettings_;
};

} // namespace qmk::view_model
