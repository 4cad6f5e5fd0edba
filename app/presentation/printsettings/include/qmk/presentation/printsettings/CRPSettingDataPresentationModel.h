// One image's row of the CRP setting window. Its DRP column is titled for a
// depth-capable RAW image ("IDS_MAIN_LUMEQ") or any other image
// ("IDS_MAIN_CRP_DEPTH_INFORMATION").
#pragma once

#include "qmk/presentation/printsettings/CRPSettingDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class CRPSettingDataPresentationModel : public CRPSettingDataPresentationModelBase {
public:
    static std::shared_ptr<CRPSettingDataPresentationModel> create();

protected:
    void onCanDRPChanged() override;
};

} // namespace qmk::view_model
