// The image root's per-image queries, item counting, HRP switches, trims and
// the operations on the gallery-wrap target. Images are looked up among the
// master images by number; an unknown id gives a neutral answer.
#include "qmk/color/CorrectionImageData.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/MQTResult.h"

#include <algorithm>

namespace qmk::model {

// Serves lookups and edits on two lists of shared images, m_MasterImages and m_MainImages. Most
// calls go through findImage, whose raw pointer is only borrowed: it lasts as long as a list or
// another owner keeps the image, so it must not be stored. The gallery-wrap edits go through
// targetInfo instead and do nothing until changeGWTarget has flagged an image that has
// gallery-wrap information. HRP totals are counted afresh from the images on each query, so there
// is no tally to keep in step. The getters that return bool write their out-parameters only when
// they return true.
Image* ImageRoot::findImage(const ImageID& id) const {
    return getImage(id).get();
}

// Scans in list order and returns the first match, so if two entries answered to the same id the
// later one would never be reached. The cost grows with the list, which matters to callers that
// look up ids in a loop.
std::shared_ptr<Image> ImageRoot::getImage(const ImageID& id) const {
    for (const auto& image : m_MasterImages) {
        if (image && image->hasImageID(id)) {
            return image;
        }
    }
    return nullptr;
}

bool ImageRoot::hasImage(const ImageID& id) const {
    return findImage(id) != nullptr;
}

// ---- one image ------------------------------------------------------------------------

bool ImageRoot::imageName(const ImageID& id, std::string* name) const {
    const Image* image = findImage(id);
    if (image == nullptr || name == nullptr) {
        return false;
    }
    *name = image->getName();
    return true;
}

bool ImageRoot::getImageName(const ImageID& id, std::string* name) const {
    return imageName(id, name);
}

bool ImageRoot::imageSize(const ImageID& id, ImageSize* size) const {
    const Image* image = findImage(id);
    if (image == nullptr || size == nullptr) {
        return false;
    }
    *size = image->imageSize();
    return true;
}

ImageSize ImageRoot::getImageSize(const ImageID& id) const {
    const Image* image = findImage(id);
    return image ? image->imageSize() : ImageSize();
}

// The item id is ignored: each item reports the size of its whole image, whatever its trim.
bool ImageRoot::getImageItemSize(const ImageID& id, int, ImageSize* size) const {
    return imageSize(id, size);
}

std::shared_ptr<Size100mm> ImageRoot::originalImageSize_100mm(const ImageID& id) const {
    const Image* image = findImage(id);
    return image ? image->imageSize_100mm() : Size100mm::create(0, 0);
}

bool ImageRoot::imageResolution(const ImageID& id, uint32_t* horizontal, uint32_t* vertical) const {
    const Image* image = findImage(id);
    // Both pointers are checked before either is written, so the caller never gets half a
    // resolution.
    if (image == nullptr || horizontal == nullptr || vertical == nullptr) {
        return false;
    }
    *horizontal = image->resolutionX_1000dpi();
    *vertical = image->resolutionY_1000dpi();
    return true;
}

bool ImageRoot::imageTrimRect(const ImageID& id, int itemID, Rect* result) const {
    const Image* image = findImage(id);
    // Asking for the trim of an item that the image does not hold fails here, before
    // getTrimRect_px is called.
    if (image == nullptr || result == nullptr || !image->isExistImageItemID(itemID)) {
        return false;
    }
    *result = image->getTrimRect_px(itemID);
    return true;
}

bool ImageRoot::imageFilterState(const ImageID& id, ImageSettingFilterType type) const {
    const Image* image = findImage(id);
    return image != nullptr && image->imageSetting().filterState(type);
}

bool ImageRoot::isHRPImage(const ImageID& id) const {
    return imageFilterState(id, kImageFilterHRP);
}

// An unknown image gives -1, so callers that add up counts must test for it first.
int ImageRoot::getImageCount(const ImageID& id) const {
    const Image* image = findImage(id);
    return image ? image->getCount() : -1;
}

std::vector<int> ImageRoot::getImageItemIDs(const ImageID& id) const {
    const Image* image = findImage(id);
    if (image == nullptr) {
        return {};
    }
    const auto items = image->getImageItemIDs();
    return std::vector<int>(items.begin(), items.end());
}

// Looks in the main list, not the master list. An image that the filter has dropped gives false
// here while hasImage still gives true.
bool ImageRoot::isInMainImages(const ImageID& id) const {
    return std::any_of(
        m_MainImages.begin(), m_MainImages.end(),
        [&](const std::shared_ptr<Image>& image) { return image && image->hasImageID(id); });
}

bool ImageRoot::getIsHRPAvailable(const ImageID& id, bool* available) const {
    const Image* image = findImage(id);
    if (image == nullptr || available == nullptr) {
        return false;
    }
    *available = image->isHRPAvailable();
    return true;
}

bool ImageRoot::getIsLUMEQAvailable(const ImageID& id, bool* available) const {
    const Image* image = findImage(id);
    if (image == nullptr || available == nullptr) {
        return false;
    }
    *available = image->isLUMEQAvailable();
    return true;
}

void ImageRoot::setInvalidOfImageID(const ImageID& id) {
    if (Image* image = findImage(id)) {
        image->setIsInvalid(true);
    }
}

// ---- lists and positions ----------------------------------------------------------------

std::vector<ImageID> ImageRoot::getImageIDs() const {
    // One id is pushed for each master entry, with a default ImageID for a null entry or an image
    // without an id. Positions therefore match the index that imageID takes; skipping such entries
    // would shift them.
    std::vector<ImageID> ids;
    ids.reserve(m_MasterImages.size());
    for (const auto& image : m_MasterImages) {
        const auto id = image ? image->getId() : nullptr;
        ids.push_back(id ? ImageID(*id) : ImageID());
    }
    return ids;
}

ImageID ImageRoot::imageID(int index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= m_MasterImages.size()) {
        return ImageID();
    }
    const auto& image = m_MasterImages[static_cast<size_t>(index)];
    const auto id = image ? image->getId() : nullptr;
    return id ? ImageID(*id) : ImageID();
}

std::vector<std::shared_ptr<Image>> ImageRoot::mainImages() const {
    return m_MainImages;
}

std::vector<std::shared_ptr<Image>> ImageRoot::getUnusedImages() const {
    std::vector<std::shared_ptr<Image>> unused;
    // Equal sizes are read as nothing left out. That holds while the main images are a subset of
    // the master images without repeats.
    if (m_MasterImages.size() == m_MainImages.size()) {
        return unused;
    }
    for (const auto& image : m_MasterImages) {
        // Images are matched by pointer, not by id, so both lists must share the same Image
        // objects.
        if (std::find(m_MainImages.begin(), m_MainImages.end(), image) == m_MainImages.end()) {
            unused.push_back(image);
        }
    }
    return unused;
}

// ---- HRP switches --------------------------------------------------------------------------

bool ImageRoot::hasHRPAvailableImage() const {
    return hrpAvailableImageCount() > 0;
}

bool ImageRoot::hasLUMEQAvailableImage() const {
    return std::any_of(
        m_MasterImages.begin(), m_MasterImages.end(),
        [](const std::shared_ptr<Image>& image) { return image && image->isLUMEQAvailable(); });
}

int32_t ImageRoot::hrpAvailableImageCount() const {
    return static_cast<int32_t>(std::count_if(
        m_MasterImages.begin(), m_MasterImages.end(),
        [](const std::shared_ptr<Image>& image) { return image && image->isHRPAvailable(); }));
}

// Counts by the filter state alone, without asking isHRPAvailable.
int32_t ImageRoot::hrpSettingImageCount() const {
    return static_cast<int32_t>(std::count_if(
        m_MasterImages.begin(), m_MasterImages.end(), [](const std::shared_ptr<Image>& image) {
            return image && image->imageSetting().filterState(kImageFilterHRP);
        }));
}

// Sums up the switches for one three-state control. With three available images, none on gives
// Off, two on give Mixed and three on give On.
SelectionStateID ImageRoot::getUseHRPStateID() const {
    const int32_t on = hrpSettingImageCount();
    // Zero has to be tested first: with no HRP image at all, the comparison below would be 0 == 0
    // and report On.
    if (on == 0) {
        return SelectionStateID::Off;
    }
    return on == hrpAvailableImageCount() ? SelectionStateID::On : SelectionStateID::Mixed;
}

// Makes a snapshot with one row for each image that can use HRP. Editing a row does not touch its
// image until the rows are handed to updateImageIsHRP, which finds the images again by id.
std::vector<std::shared_ptr<CorrectionImageData>> ImageRoot::getHRPImageSettings() const {
    std::vector<std::shared_ptr<CorrectionImageData>> rows;
    for (const auto& image : m_MasterImages) {
        if (!image || !image->isHRPAvailable()) {
            continue;
        }
        auto row = CorrectionImageData::create();
        row->setImageName(image->getName());
        if (const auto id = image->getId()) {
            // The row gets its own copy of the id. An image without an id still gets a row, but
            // updateImageIsHRP will pass over it.
            row->setImageID(id->clone());
        }
        row->setIsHRP(image->imageSetting().filterState(kImageFilterHRP));
        rows.push_back(std::move(row));
    }
    return rows;
}

void ImageRoot::updateAllImageIsHRP(bool on) {
    for (const auto& image : m_MasterImages) {
        // Images that cannot use HRP keep their state, whichever way the switch goes.
        if (image && image->isHRPAvailable()) {
            image->setFilterState(kImageFilterHRP, on);
        }
    }
}

// Applies the rows in order, so if two rows name the same image the later one decides. Rows that
// are null, lack an id or name an unknown image are skipped, and images without a row keep their
// state.
void ImageRoot::updateImageIsHRP(const std::vector<std::shared_ptr<CorrectionImageData>>& rows) {
    for (const auto& row : rows) {
        const auto id = row ? row->getImageID() : nullptr;
        if (!id) {
            continue;
        }
        if (Image* image = findImage(*id)) {
            image->setFilterState(kImageFilterHRP, row->getIsHRP());
        }
    }
}

// False can mean an unknown image as well as a false from the image's own setFilterState.
bool ImageRoot::setImageFilterState(const ImageID& id, ImageSettingFilterType type, bool on) {
    Image* image = findImage(id);
    return image != nullptr && image->setFilterState(type, on);
}

// ---- items and counts ------------------------------------------------------------------------

bool ImageRoot::canCountUpImage(const ImageID& id, unsigned n) const {
    const Image* image = findImage(id);
    return image != nullptr &&
           static_cast<uint64_t>(image->imageItemsCount()) + n <= kMaxCountPerImage;
}

// Tells whether the image is full or, with beyond, overfull. A count equal to the limit is full
// but not beyond it. An unknown image is neither.
bool ImageRoot::isMaxCount(const ImageID& id, bool beyond) const {
    const Image* image = findImage(id);
    if (image == nullptr) {
        return false;
    }
    const size_t count = image->imageItemsCount();
    return beyond ? count > kMaxCountPerImage : count >= kMaxCountPerImage;
}

// Adds one item and hands back the pair of ids that names it. The item id in the pair is what
// removeImageCount and the trim calls expect.
int ImageRoot::countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) {
    Image* image = findImage(id);
    if (image == nullptr || set == nullptr) {
        return MQTResultInvalidParameter;
    }
    // Testing before addImageItem means that a refused call leaves the image unchanged and has
    // nothing to undo.
    if (!canCountUpImage(id, 1)) {
        return MQTResultImageCountLimit;
    }
    const auto item = image->addImageItem();
    *set = std::make_shared<ImageIDSet>(*image->getId(), item->getImageItemID());
    return MQTResultSuccess;
}

bool ImageRoot::removeImageCount(const ImageID& id, int itemID) {
    Image* image = findImage(id);
    return image != nullptr && image->removeImageItem(itemID);
}

void ImageRoot::clearAllImageCount() {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->removeAllImageItems();
        }
    }
}

// False covers an unknown image, an unknown item and a setTrimRect that itself returned false.
bool ImageRoot::setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) {
    const Image* image = findImage(id);
    const auto item = image ? image->findImageItem(itemID) : nullptr;
    return item != nullptr && item->setTrimRect(trimRect);
}

// ---- gallery wrap ------------------------------------------------------------------------------

ImageRotate ImageRoot::rotateAngle(ImageRotate current, RotateOperation operation) {
    // An angle outside 0 to 3 is handed back unchanged, so the modulo below sees only valid steps.
    if (current < 0 || current > 3) {
        return current;
    }
    // Operation 0 steps forwards and any other value steps back. Adding 3 equals subtracting 1
    // modulo 4 without going negative: stepping back from 0 gives 3, and stepping forwards from 3
    // gives 0.
    return operation == 0 ? (current + 1) % 4 : (current + 3) % 4;
}

// Finds the first flagged master image and lends out its information. The result is null when no
// image is flagged, and also when the flagged one has no information, so each caller tests it. The
// pointer must not outlive the image's hold on that information.
GWImageInfo* ImageRoot::targetInfo() const {
    for (const auto& image : m_MasterImages) {
        if (image && image->isGWTarget()) {
            return image->getGWImageInfo().get();
        }
    }
    return nullptr;
}

// Searches the main images, whereas targetInfo searches the master images. A target that the
// filter has dropped is therefore not the current image, though the edits still reach its
// information.
std::shared_ptr<Image> ImageRoot::currentImage() const {
    for (const auto& image : m_MainImages) {
        if (image && image->isGWTarget()) {
            return image;
        }
    }
    return nullptr;
}

bool ImageRoot::isEqualCurrentImageID(const ImageID& id) const {
    const auto target = currentImage();
    return target != nullptr && target->hasImageID(id);
}

// Moves the target flag. The old flags are cleared on the main images, while the new target is
// looked up among the master images.
void ImageRoot::changeGWTarget(const ImageID& id) {
    for (const auto& image : m_MainImages) {
        if (image) {
            image->setIsGWTarget(false);
        }
    }
    // The flag is set after the loop, which would otherwise clear it again. With an unknown id, no
    // main image is left flagged.
    if (Image* image = findImage(id)) {
        image->setIsGWTarget(true);
    }
}

// Unlike changeGWTarget, this clears the whole master list, including images outside the main
// list.
void ImageRoot::clearGWTargetAll() {
    for (const auto& image : m_MasterImages) {
        if (image) {
            image->setIsGWTarget(false);
        }
    }
}

// Without a target the answer is 0, which is also a valid angle.
ImageRotate ImageRoot::gwRotate() const {
    const GWImageInfo* info = targetInfo();
    return info ? info->rotate() : 0;
}

void ImageRoot::changeGWImageRotate(RotateOperation operation) {
    if (GWImageInfo* info = targetInfo()) {
        info->setRotate(rotateAngle(info->rotate(), operation));
    }
}

void ImageRoot::setPrintTargetToSplitImage(int index, bool on) {
    const GWImageInfo* info = targetInfo();
    // Without a target, or when there is no split at this index, the call has no effect.
    if (const auto split = info ? info->splitImageInfoAt(index) : nullptr) {
        split->setPrintTarget(on);
    }
}

void ImageRoot::setPrintTargetToAllSplitImages(bool on) {
    if (GWImageInfo* info = targetInfo()) {
        info->setAllPrintTargets(on);
    }
}

void ImageRoot::changeSplitCount(int count, bool keep) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeSplitCount(count, keep);
    }
}

void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
    }
}

void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                       double trimScaleY) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
        info->setTrimImageScale(trimScaleX, trimScaleY);
    }
}

void ImageRoot::changeFrameSetPosition(double scale, const Point& center_px, double trimScaleX,
                                       double trimScaleY, ImageRotate rotate) {
    if (GWImageInfo* info = targetInfo()) {
        info->changeFrameSetPosition(scale, center_px);
        info->setTrimImageScale(trimScaleX, trimScaleY);
        // The angle is stored as given, as an absolute value. Only changeGWImageRotate steps from
        // the current one through rotateAngle.
        info->setRotate(rotate);
    }
}

void ImageRoot::getFrameSetPosition(double* scale, Point* center_px) const {
    const GWImageInfo* info = targetInfo();
    const auto position = info ? info->frameSetPositionData() : nullptr;
    // There is no return value to report failure, and both outputs stay untouched unless
    // everything is present. Callers should set them to known values beforehand.
    if (scale == nullptr || center_px == nullptr || !position) {
        return;
    }
    *scale = position->imageScale();
    *center_px = position->frameSetCenter_px();
}

// Numbers the images in the order of the ids; the lists themselves are not rearranged.
void ImageRoot::sortImages(const std::vector<std::shared_ptr<ImageID>>& ids) {
    int32_t order = 1;
    for (const auto& id : ids) {
        const Image* image = id ? findImage(*id) : nullptr;
        if (const auto info = image ? image->getGWImageInfo() : nullptr) {
            // The number advances only when it is used, so gaps do not arise: for ids A, B and C
            // where B has no gallery-wrap information, A gets 1 and C gets 2.
            info->setOrder(order++);
        }
    }
}

// Walks the main images only, so an image outside that list is not asked to release its
// information.
void ImageRoot::releaseGWImageInfoAll() {
    for (const auto& image : m_MainImages) {
        if (image) {
            image->releaseGWImageInfo();
        }
    }
}

} // namespace qmk::model
