// One imported photograph as the model knows it: its identifier and name,
// the description fixed at import, the three processing switches and its
// image items, one per placement on the pages, each with its own trim. In
// gallery-wrap mode it also carries its gallery-wrap record and whether it
// is the image shown on the canvas. Main thread only.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/ImageBase.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class GWImageInfo;

class Image : public ImageBase {
public:
    // Use create; public for make_shared.
    Image() = default;
    ~Image() override;

    // A new image whose Id is a new object with the number and source index
    // of id, with a deep copy of spec, Name from the spec and the HRP switch
    // set to hrpOn.
    static std::shared_ptr<Image> create(const ImageID& id, const ImageSpec& spec, bool hrpOn);
    // Shares the ImageID object; same Name, IsInvalid, spec and switches; no
    // items, no gallery-wrap record, not the gallery-wrap target.
    std::shared_ptr<Image> clone() const;

    bool hasImageID(const ImageID& id) const;
    // 0xFFFFFFFF when the image has no identifier.
    uint32_t sourceIndex() const;
    ImageSize imageSize() const;
    bool isHRPAvailable() const { return spec_.hrpAvailable; }
    bool isLUMEQAvailable() const { return spec_.lumeqAvailable; }
    ImageSourceInfo imageSourceInfo() const { return spec_.source; }
    const ImageDataSpec& imageDataSpec() const { return spec_.dataSpec; }
    // Stores the bit depth; 0 (none) keeps a depth already known.
    void setDepth(BitDepth depth);
    ImageSetting imageSetting() const { return setting_; }
    // True when the switch changed; no property notification.
    bool setFilterState(ImageSettingFilterType type, bool on) {
        return setting_.setFilterState(type, on);
    }
    uint32_t resolutionX_1000dpi() const { return spec_.resolution.horizontal; }
    uint32_t resolutionY_1000dpi() const { return spec_.resolution.vertical; }
    // Both lengths from the horizontal resolution; 0 x 0 when it is 0.
    std::shared_ptr<Size100mm> imageSize_100mm() const;
    // Deeper than 8 bits, or the contrast or HDR switch on.
    bool isNecessaryToProcessWith16Bits() const;

    // The image came with photo information (an EXIF block).
    bool hasExifInfo() const { return spec_.exifInfo != nullptr; }
    // The ten photo-information texts; empty without photo information.
    std::string getDate() const;
    std::string getModel() const;
    std::string getLens() const;
    std::string getMode() const;
    std::string getTimeValue() const;
    std::string getApertureValue() const;
    std::string getExposureValue() const;
    std::string getIso() const;
    std::string getWhiteBalance() const;
    std::string getPictureStyle() const;

    // A new item numbered with the next item number; never refuses (the
    // image root keeps the limits).
    std::shared_ptr<ImageItem> addImageItem();
    // Removes the first item with that number; false when there is none.
    bool removeImageItem(int32_t itemID);
    // Keeps the next item number.
    void removeAllImageItems();
    // Adds items carrying a copy of trim, or drops items from position n on,
    // until there are n. n must not be negative.
    void makeImageItemCount(int32_t n, const Rect& trim);
    std::shared_ptr<ImageItem> findImageItem(int32_t itemID) const;
    bool isExistImageItemID(int32_t itemID) const { return findImageItem(itemID) != nullptr; }
    std::vector<std::shared_ptr<ImageItem>> getImageItems() const { return items_; }
    size_t imageItemsCount() const { return items_.size(); }
    std::vector<int32_t> getImageItemIDs() const;
    bool isTrimmed(int32_t itemID) const;
    // All zero when there is no such item.
    Rect getTrimRect_px(int32_t itemID) const;

    // May be empty.
    std::shared_ptr<GWImageInfo> getGWImageInfo() const { return gwImageInfo_; }
    // Creates and initialises the gallery-wrap record with one split, once.
    void makeGWImage();
    void releaseGWImageInfo() { gwImageInfo_.reset(); }
    bool isGWTarget() const { return gwTarget_; }
    void setIsGWTarget(bool on) { gwTarget_ = on; }

private:
    void updateCount();

    ImageSpec spec_;
    ImageSetting setting_;
    uint32_t nextItemNumber_ = 0;
    std::vector<std::shared_ptr<ImageItem>> items_;
    std::shared_ptr<GWImageInfo> gwImageInfo_;
    bool gwTarget_ = false;
};

} // namespace qmk::model
