// The data of the HRP correction dialog.
#include "qmk/color/CorrectionImageSetting.h"

#include "qmk/imagemodel/ImageDataCreator.h"

namespace qmk::model {

std::shared_ptr<CorrectionImageSetting> CorrectionImageSetting::create() {
    return createInstance<CorrectionImageSetting, CorrectionImageSettingBase>();
}

std::shared_ptr<CorrectionImageSetting>
CorrectionImageSetting::create(bool isLRP, LRPSettingID level,
                               const CorrectionImageDataList& rows) {
    auto setting = create();
    setting->setIsLRP(isLRP);
    setting->setCurrentLRPSettingID(level);
    // The list holds shared pointers, so the dialog works on the caller's row objects and a switch
    // changed in one is seen by both.
    setting->setCorrectionDataList(rows);
    return setting;
}

void CorrectionImageSetting::reloadImage(ImageCacheSystemID system,
                                         const std::shared_ptr<ImageDataCreator>& creator) {
    if (!creator) {
        return;
    }
    CorrectionImageDataList kept;
    for (const auto& row : getCorrectionDataList()) {
        if (!row) {
            continue;
        }
        const auto current = row->getImage();
        const auto id = row->getImageID();
        // Tested before the image ID is needed, so a row with neither thumbnail nor ID is kept.
        if (!current) {
            kept.push_back(row);
            continue;
        }
        const ImageDataSpec& spec = current->imageDataSpec();
        auto thumbnail =
            id ? creator->createThumbnail(system, *id, spec.width, spec.height) : nullptr;
        // Reached for a row without an image ID as well as for a failed creation. The row leaves
        // the list, and its HRP switch is then no longer among the dialog's data.
        if (!thumbnail) {
            continue;
        }
        // The null in between makes setting an identical object count as a change.
        row->setImage(nullptr);
        row->setImage(std::move(thumbnail));
        kept.push_back(row);
    }
    // Stored once after the loop, so the list being walked is not altered and observers get the
    // finished one.
    setCorrectionDataList(std::move(kept));
}

} // namespace qmk::model
