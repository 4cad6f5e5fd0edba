// The processing switches of the image root's images (HRP, CRP, DRP) and
// what each image can take: HDR print (HRP) and the LUMEQ mask. Switches
// change without a notification. An unknown id gives a neutral answer.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class CorrectionImageData;

class ImageRootHRPEditor {
public:
    // The context outlives the editor.
    explicit ImageRootHRPEditor(const ImageRootContext& context)
        : context_(context) {}

    // The image's switch of that type.
    bool imageFilterState(const ImageID& id, ImageSettingFilterType type) const;
    // True when the switch changed.
    bool setImageFilterState(const ImageID& id, ImageSettingFilterType type, bool on);
    bool isHRPImage(const ImageID& id) const;
    // True and whether the image can take HDR print, or the LUMEQ mask,
    // stored; false for a null pointer.
    bool getIsHRPAvailable(const ImageID& id, bool* available) const;
    bool getIsLUMEQAvailable(const ImageID& id, bool* available) const;
    bool hasHRPAvailableImage() const;
    bool hasLUMEQAvailableImage() const;
    // Master images with the HRP switch on; able to take HDR print.
    int32_t hrpSettingImageCount() const;
    int32_t hrpAvailableImageCount() const;
    // Off when no image uses HRP, on when every able image does, else mixed.
    SelectionStateID getUseHRPStateID() const;
    // The correction dialog's rows: one new row per able image, in order,
    // with its name, identifier and switch.
    std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const;
    // Each row's switch onto its image; rows without an id or of an unknown
    // image are skipped.
    void updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows);
    // Every image able to take HDR print.
    void updateAllImageIsHRP(bool on);

private:
    const ImageRootContext& context_;
};

} // namespace qmk::model
