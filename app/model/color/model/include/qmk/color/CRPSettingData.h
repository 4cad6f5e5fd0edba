// One row of the CRP setting dialog: an image's contrast (CRP) and depth
// (DRP) reproduction switches, whether its DRP switch may be used, whether
// it is a depth-capable RAW image (the row then titles its DRP choice
// "IDS_MAIN_LUMEQ"), its thumbnail and its name. DRP is never on without CRP: clearing
// IsCRP clears IsDRP.
//
// Main thread only.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"

#include <memory>
#include <string>
#include <utility>

namespace qmk::model {

class CRPSettingDataBase : public Observable {
    QMK_MODEL_BASE(CRPSettingDataBase)
    QMK_PROPERTY(bool, IsCRP, CRPSettingData_IsCRP, false)
    QMK_PROPERTY(bool, IsDRP, CRPSettingData_IsDRP, false)
    QMK_PROPERTY(bool, CanDRP, CRPSettingData_CanDRP, false)
    QMK_PROPERTY(std::shared_ptr<ImageData>, Thumbnail, CRPSettingData_Thumbnail)
};

class CRPSettingData : public CRPSettingDataBase {
public:
    // A row with the initial values and no image.
    static std::shared_ptr<CRPSettingData> create();
    // Sets the image, IsCRP, IsDRP, the depth-capable RAW flag, CanDRP and
    // the thumbnail, in that order.
    static std::shared_ptr<CRPSettingData> create(std::shared_ptr<ImageID> id, bool isCRP,
                                                  bool isDRP, bool canDRP, bool canLUMEQ,
                                                  std::shared_ptr<ImageData> thumbnail);

    // The row's image; null for a row made without one. Told to nobody.
    std::shared_ptr<ImageID> getImageID() const { return imageID_; }
    // A depth-capable RAW image. Told to nobody.
    bool canLUMEQ() const { return canLUMEQ_; }
    void setCanLUMEQ(bool value) { canLUMEQ_ = value; }
    // The image's name as the thumbnail strip shows it, which names the
    // row's thumbnail for a screen reader. Told to nobody.
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }

protected:
    void onIsCRPChanged() override;

private:
    std::shared_ptr<ImageID> imageID_;
    bool canLUMEQ_ = false;
    std::string name_;
};

} // namespace qmk::model
