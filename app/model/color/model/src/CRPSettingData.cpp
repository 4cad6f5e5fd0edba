// One row of the CRP setting dialog.
#include "qmk/color/CRPSettingData.h"

namespace qmk::model {

std::shared_ptr<CRPSettingData> CRPSettingData::create() {
    return createInstance<CRPSettingData, CRPSettingDataBase>();
}

std::shared_ptr<CRPSettingData> CRPSettingData::create(std::shared_ptr<ImageID> id, bool isCRP,
                                                       bool isDRP, bool canDRP, bool canLUMEQ,
                                                       std::shared_ptr<ImageData> thumbnail) {
    auto row = create();
    // The image is set only here and has no setter, so a row keeps the same image for its whole
    // life.
    row->imageID_ = std::move(id);
    row->setIsCRP(isCRP);
    row->setIsDRP(isDRP);
    row->setCanLUMEQ(canLUMEQ);
    row->setCanDRP(canDRP);
    row->setThumbnail(std::move(thumbnail));
    return row;
}

void CRPSettingData::onIsCRPChanged() {
    // Works in one direction only: a row with both switches on that loses CRP and gets it back
    // ends with CRP on and DRP off.
    if (!getIsCRP()) {
        setIsDRP(false);
    }
}

} // namespace qmk::model
