// The CRP setting dialog's model.
#include "qmk/color/CRPSetting.h"

#include "qmk/imagemodel/ImageDataCreator.h"

namespace qmk::model {

std::shared_ptr<CRPSetting> CRPSetting::create() {
    return createInstance<CRPSetting, CRPSettingBase>();
}

void CRPSetting::reloadImage(ImageCacheSystemID system,
                             const std::shared_ptr<ImageDataCreator>& creator) {
    // Without a creator no thumbnail could be made and every row that has one would be dropped, so
    // the list is left alone.
    if (!creator) {
        return;
    }
    CRPSettingDataList kept;
    for (const auto& row : getCrpSrttingDatas()) {
        if (!row) {
            continue;
        }
        const auto current = row->getThumbnail();
        if (!current) {
            kept.push_back(row);
            continue;
        }
        const auto id = row->getImageID();
        // This reference stays valid while the row's thumbnail is replaced, because current still
        // holds the old one.
        const ImageDataSpec& spec = current->imageDataSpec();
        auto thumbnail =
            id ? creator->createThumbnail(system, *id, spec.width, spec.height) : nullptr;
        if (!thumbnail) {
            continue;
        }
        // Cleared first so that the property changes even if the creator returns the object
        // already set.
        row->setThumbnail(nullptr);
        row->setThumbnail(std::move(thumbnail));
        kept.push_back(row);
    }
    setCrpSrttingDatas(std::move(kept));
}

} // namespace qmk::model
