// The CRP setting dialog's model: one row per image of the thumbnail strip.
// On confirmation the dialog hands its rows to the CRP mediator.
//
// Main thread only.
#pragma once

#include "qmk/color/CRPSettingData.h"
#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ImageDataCreator;

using CRPSettingDataList = std::vector<std::shared_ptr<CRPSettingData>>;

class CRPSettingBase : public Observable {
    QMK_MODEL_BASE(CRPSettingBase)
    QMK_PROPERTY(CRPSettingDataList, CrpSrttingDatas, CRPSetting_CrpSrttingDatas)
};

class CRPSetting : public CRPSettingBase {
public:
    // No rows.
    static std::shared_ptr<CRPSetting> create();

    // Makes every row's thumbnail again at the size of its current one (the
    // monitor profile changed while the dialog is open): each new thumbnail
    // is announced even when the same object comes back; a row whose
    // thumbnail cannot be made again is dropped. A row without a thumbnail
    // has no size to renew and is kept as it is.
    void reloadImage(ImageCacheSystemID system, const std::shared_ptr<ImageDataCreator>& creator);
};

} // namespace qmk::model
