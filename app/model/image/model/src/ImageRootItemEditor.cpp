// The image root's item counting and trims.
#include "qmk/imagemodel/ImageRootItemEditor.h"

#include "qmk/image/Image.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>

namespace qmk::model {

// Counts, adds, removes and trims the items of one image, looking the image up afresh through
// context_ on each call. countUpImage is the guarded way to add an item: it asks canCountUpImage
// first, so the limit kMaxCountPerImage is tested in one place. The test adds in 64 bits, so a
// large n cannot wrap round to a small sum and pass. An unknown id changes nothing and gives
// false, -1, an empty list or InvalidParameter.
bool ImageRootItemEditor::canCountUpImage(const ImageID& id, unsigned n) const {
    const auto image = context_.findImage(id);
    return image != nullptr && static_cast<uint64_t>(image->imageItemsCount()) + n <=
                                   ImageRootContext::kMaxCountPerImage;
}

// With exactly kMaxCountPerImage items the answer is true when beyond is false, and false when it
// is true. An unknown image also gives false, so false does not prove that there is room.
bool ImageRootItemEditor::isMaxCount(const ImageID& id, bool beyond) const {
    const auto image = context_.findImage(id);
    if (image == nullptr) {
        return false;
    }
    const size_t count = image->imageItemsCount();
    return beyond ? count > ImageRootContext::kMaxCountPerImage
                  : count >= ImageRootContext::kMaxCountPerImage;
}

MQTResult ImageRootItemEditor::countUpImage(const ImageID& id, std::shared_ptr<ImageIDSet>* set) {
    const auto image = context_.findImage(id);
    if (image == nullptr || set == nullptr) {
        return MQTResult::InvalidParameter;
    }
    // The image is known to exist here, so a refusal can only mean the limit. Nothing has been
    // added yet, and *set is left as it was.
    if (!canCountUpImage(id, 1)) {
        return MQTResult::ImageCountLimit;
    }
    const auto item = image->addImageItem();
    *set = std::make_shared<ImageIDSet>(*image->getId(), item->getImageItemID());
    return MQTResult::Success;
}

bool ImageRootItemEditor::removeImageCount(const ImageID& id, int itemID) {
    const auto image = context_.findImage(id);
    return image != nullptr && image->removeImageItem(itemID);
}

void ImageRootItemEditor::clearAllImageCount() {
    for (const auto& image : context_.master()) {
        if (image) {
            image->removeAllImageItems();
        }
    }
}

int ImageRootItemEditor::getImageCount(const ImageID& id) const {
    const auto image = context_.findImage(id);
    return image ? image->getCount() : -1;
}

std::vector<int> ImageRootItemEditor::getImageItemIDs(const ImageID& id) const {
    const auto image = context_.findImage(id);
    if (image == nullptr) {
        return {};
    }
    const auto items = image->getImageItemIDs();
    return std::vector<int>(items.begin(), items.end());
}

bool ImageRootItemEditor::setTrimRect(const ImageID& id, int itemID, const Rect& trimRect) {
    const auto image = context_.findImage(id);
    const auto item = image ? image->findImageItem(itemID) : nullptr;
    return item != nullptr && item->setTrimRect(trimRect);
}

bool ImageRootItemEditor::imageTrimRect(const ImageID& id, int itemID, Rect* result) const {
    const auto image = context_.findImage(id);
    // The item id is tested before the trim is read, and *result is written only on success.
    if (image == nullptr || result == nullptr || !image->isExistImageItemID(itemID)) {
        return false;
    }
    *result = image->getTrimRect_px(itemID);
    return true;
}

} // namespace qmk::model
