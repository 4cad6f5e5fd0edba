// The data of the HRP correction dialog: its rows (the HRP-capable images
// with their thumbnails and HRP switches) and the dialog's LRP switch and
// level. The colour-management update service reads it on confirmation.
//
// Main thread only.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/color/CorrectionImageData.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageCacheSystemID.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ImageDataCreator;

using CorrectionImageDataList = std::vector<std::shared_ptr<CorrectionImageData>>;

class CorrectionImageSettingBase : public Observable {
    QMK_MODEL_BASE(CorrectionImageSettingBase)
    QMK_PROPERTY(CorrectionImageDataList, CorrectionDataList,
                 CorrectionImageSetting_CorrectionDataList)
    QMK_PROPERTY(LRPSettingID, CurrentLRPSettingID, CorrectionImageSetting_CurrentLRPSettingID,
                 LRPSettingID::None)
    QMK_PROPERTY(bool, IsLRP, CorrectionImageSetting_IsLRP, false)
};

class CorrectionImageSetting : public CorrectionImageSettingBase {
public:
    // No rows, LRP off.
    static std::shared_ptr<CorrectionImageSetting> create();
    // Sets IsLRP, then the level, then the rows.
    static std::shared_ptr<CorrectionImageSetting> create(bool isLRP, LRPSettingID level,
                                                          const CorrectionImageDataList& rows);

    // Makes every row's thumbnail again at the size of its current one (the
    // monitor profile changed while the dialog is open): each new thumbnail
    // is announced even when the same object comes back; a row whose
    // thumbnail cannot be made again is dropped. A row without a thumbnail
    // has no size to renew and is kept as it is.
    void reloadImage(ImageCacheSystemID system, const std::shared_ptr<ImageDataCreator>& creator);
};

} // namespace qmk::model
