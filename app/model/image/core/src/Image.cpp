// An imported image: creation, copies, its description and its items.
#include "qmk/image/Image.h"

#include "qmk/image/GWImageInfo.h"

#include <cmath>

namespace qmk::model {

Image::~Image() = default;

// Builds the image around a fresh ImageID made from the two parts of the given one. The name is
// stored twice, in spec_ and through setName, and makeGWImage reads the one in spec_.
std::shared_ptr<Image> Image::create(const ImageID& id, const ImageSpec& spec, bool hrpOn) {
    auto image = createInstance<Image, ImageBase>();
    image->setId(std::make_shared<ImageID>(id.getId(), id.getSourceIndex()));
    image->spec_ = spec;
    image->setName(spec.name);
    image->setting_.setFilterState(kImageFilterHRP, hrpOn);
    return image;
}

// Carries over the ID, name, invalid flag, spec and settings. Nothing here copies items_,
// nextItemNumber_ or gwImageInfo_, so a caller that needs those has to build them on the clone.
std::shared_ptr<Image> Image::clone() const {
    auto image = createInstance<Image, ImageBase>();
    image->setId(getId());
    image->setName(getName());
    image->setIsInvalid(getIsInvalid());
    image->spec_ = spec_;
    image->setting_ = setting_;
    return image;
}

// An image that has no ID yet matches nothing, not even an unset ID.
bool Image::hasImageID(const ImageID& id) const {
    const auto own = getId();
    return own && own->isEqual(id);
}

uint32_t Image::sourceIndex() const {
    const auto own = getId();
    return own ? own->getSourceIndex() : ImageID::kUnsetSourceIndex;
}

ImageSize Image::imageSize() const {
    return {spec_.dataSpec.width, spec_.dataSpec.height};
}

void Image::setDepth(BitDepth depth) {
    // A depth that is already known is never erased by None.
    if (depth == BitDepth::None && spec_.dataSpec.bitDepth != BitDepth::None) {
        return;
    }
    spec_.dataSpec.bitDepth = depth;
}

std::shared_ptr<Size100mm> Image::imageSize_100mm() const {
    const uint32_t resolution = spec_.resolution.horizontal;
    // A resolution of 0 would make the division below divide by zero, so it yields an empty size
    // instead.
    if (resolution == 0) {
        return Size100mm::create(0, 0);
    }
    // Pixels at thousandths of a dot per inch, in hundredths of a millimetre.
    auto length = [resolution](uint32_t pixels) {
        // For example, 3000 pixels at 300000 (300 dots per inch) give 3000 × 2540000 / 300000 =
        // 25400, which is 254 mm or ten inches. The product is formed in double because it would
        // overflow 32 bits.
        return static_cast<int32_t>(
            std::round(static_cast<double>(pixels) * 100.0 * 1000.0 * 25.4 / resolution));
    };
    return Size100mm::create(length(spec_.dataSpec.width), length(spec_.dataSpec.height));
}

bool Image::isNecessaryToProcessWith16Bits() const {
    // Every depth other than Bits8 counts, None included, so an image of unknown depth also
    // answers true. An 8-bit image does so only when one of the two filters is on.
    return spec_.dataSpec.bitDepth != BitDepth::Bits8 ||
           setting_.filterState(kImageFilterContrastReproduction) ||
           setting_.filterState(kImageFilterHRP);
}

// Without exifInfo the getter returns an empty string, so callers cannot tell a missing record
// from an empty field.
#define QMK_IMAGE_EXIF_GETTER_(Getter, field)                                                      \
    std::string Image::Getter() const {                                                            \
        return spec_.exifInfo ? spec_.exifInfo->field : std::string();                             \
    }

QMK_IMAGE_EXIF_GETTER_(getDate, date)
QMK_IMAGE_EXIF_GETTER_(getModel, model)
QMK_IMAGE_EXIF_GETTER_(getLens, lens)
QMK_IMAGE_EXIF_GETTER_(getMode, mode)
QMK_IMAGE_EXIF_GETTER_(getTimeValue, timeValue)
QMK_IMAGE_EXIF_GETTER_(getApertureValue, apertureValue)
QMK_IMAGE_EXIF_GETTER_(getExposureValue, exposureValue)
QMK_IMAGE_EXIF_GETTER_(getIso, iso)
QMK_IMAGE_EXIF_GETTER_(getWhiteBalance, whiteBalance)
QMK_IMAGE_EXIF_GETTER_(getPictureStyle, pictureStyle)

#undef QMK_IMAGE_EXIF_GETTER_

void Image::updateCount() {
    // Any code that changes items_ has to call this afterwards, or the stored count goes stale.
    setCount(static_cast<int32_t>(items_.size()));
}

std::shared_ptr<ImageItem> Image::addImageItem() {
    // The counter is never lowered here, so the number of a removed item is not handed out again.
    auto item = std::make_shared<ImageItem>(static_cast<int32_t>(nextItemNumber_++));
    items_.push_back(item);
    updateCount();
    return item;
}

bool Image::removeImageItem(int32_t itemID) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if ((*it)->getImageItemID() == itemID) {
            items_.erase(it);
            updateCount();
            return true;
        }
    }
    return false;
}

void Image::removeAllImageItems() {
    items_.clear();
    updateCount();
}

void Image::makeImageItemCount(int32_t n, const Rect& trim) {
    const auto wanted = static_cast<size_t>(n < 0 ? 0 : n);
    // Only the items created here receive trim; existing ones keep their own. With 2 items, n = 4
    // appends two, n = 1 makes the resize below drop the last one, and a negative n empties the
    // list.
    while (items_.size() < wanted) {
        items_.push_back(
            std::make_shared<ImageItem>(static_cast<int32_t>(nextItemNumber_++), trim));
    }
    items_.resize(wanted);
    updateCount();
}

std::shared_ptr<ImageItem> Image::findImageItem(int32_t itemID) const {
    for (const auto& item : items_) {
        if (item->getImageItemID() == itemID) {
            return item;
        }
    }
    return nullptr;
}

std::vector<int32_t> Image::getImageItemIDs() const {
    std::vector<int32_t> ids;
    ids.reserve(items_.size());
    for (const auto& item : items_) {
        ids.push_back(item->getImageItemID());
    }
    return ids;
}

bool Image::isTrimmed(int32_t itemID) const {
    const auto item = findImageItem(itemID);
    return item && item->isTrimmed();
}

Rect Image::getTrimRect_px(int32_t itemID) const {
    const auto item = findImageItem(itemID);
    return item ? item->getTrimRect_px() : Rect();
}

void Image::makeGWImage() {
    // The info is built once, so a later change of name or size does not reach it through this
    // method.
    if (gwImageInfo_) {
        return;
    }
    auto info = std::make_shared<GWImageInfo>();
    const auto id = getId();
    info->initialize(id ? *id : ImageID(), spec_.name, 0, imageSize());
    info->changeSplitCount(1, false);
    gwImageInfo_ = std::move(info);
}

} // namespace qmk::model
