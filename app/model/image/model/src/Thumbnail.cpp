// The thumbnail strip: its items refilled from the main images.
#include "qmk/imagemodel/Thumbnail.h"

#include "qmk/image/GWImageInfo.h"

#include <algorithm>

namespace qmk::model {

// ---- Thumbnail ---------------------------------------------------------------------------------

Thumbnail::~Thumbnail() = default;

std::shared_ptr<Thumbnail> Thumbnail::create() {
    return createInstance<Thumbnail, ThumbnailBase>();
}

void Thumbnail::initializeAtStartup(uint32_t maxCountPerImage) {
    setMaxCountPerImage(maxCountPerImage);
}

// Rebuilds the strip in a local list and swaps it in at the end. Normally there is one item for
// each image; for gallery wrap without listImages there is one for each split of a single image.
// In that second mode, several images, no image or a splitCount below 1 leave the strip empty.
void Thumbnail::updateImges(ImageCacheSystemID cacheSystem,
                            const std::vector<std::shared_ptr<Image>>& images,
                            std::shared_ptr<IThumbnailImageCreator> creator, TypeID category,
                            bool listImages, int splitCount, bool recreate) {
    std::vector<std::shared_ptr<ThumbnailItem>> items;
    if (category != kCategoryGalleryWrap || listImages) {
        for (const auto& image : images) {
            std::shared_ptr<ThumbnailItem> item;
            // Unless recreate is set, an item already showing the same Image object is reused, so
            // what it holds carries over. The old list must stay intact until the loop ends.
            if (!recreate) {
                const auto found = std::find_if(m_ThumbnailItems.begin(), m_ThumbnailItems.end(),
                                                [&](const std::shared_ptr<ThumbnailItem>& current) {
                                                    return current && current->getModel() == image;
                                                });
                if (found != m_ThumbnailItems.end()) {
                    item = *found;
                }
            }
            if (!item) {
                item = ThumbnailItem::create(image, creator);
            }
            items.push_back(item);
            item->createThumbnail(cacheSystem, kThumbnailSize);
        }
    } else if (images.size() == 1 && splitCount >= 1) {
        const auto& image = images.front();
        const auto info = image ? image->getGWImageInfo() : nullptr;
        for (int index = 0; index < splitCount; ++index) {
            auto item = ThumbnailItem::create(image, creator);
            items.push_back(item);
            item->setSplitIndex(index);
            // Without split information the item keeps its initial print flag.
            if (const auto split = info ? info->splitImageInfoAt(index) : nullptr) {
                item->setIsPrint(split->isPrintTarget());
            }
            item->createThumbnail(cacheSystem, kThumbnailSize);
        }
    }
    setThumbnailItems(std::move(items));
}

void Thumbnail::setPrintTarget(int position, bool on) {
    // The position may be stale or negative; it is tested before the cast, which would turn -1
    // into a huge index.
    if (position < 0 || static_cast<size_t>(position) >= m_ThumbnailItems.size()) {
        return;
    }
    if (const auto& item = m_ThumbnailItems[static_cast<size_t>(position)]) {
        item->setIsPrint(on);
    }
}

void Thumbnail::updateIsExistImageCount() {
    // True as soon as one item has a count above zero; an empty strip gives false.
    setIsExistImageCount(std::any_of(
        m_ThumbnailItems.begin(), m_ThumbnailItems.end(),
        [](const std::shared_ptr<ThumbnailItem>& item) { return item && item->getCount() > 0; }));
}

// Reacts to the count of an observed item and ignores its other properties. This relies on
// setForSelfThumbnailItems having registered the strip with each item.
void Thumbnail::recievePropertyChanged(PropertyId id, Observable*, Observer*) {
    if (id == pid::ThumbnailItem_Count) {
        updateIsExistImageCount();
    }
}

void Thumbnail::onThumbnailItemsChanged() {
    updateIsExistImageCount();
}

// Replaces the items and moves the observation along with them.
void Thumbnail::setForSelfThumbnailItems(std::vector<std::shared_ptr<ThumbnailItem>> items) {
    // The old items must be released before the new ones are observed. A reused item is in both
    // lists, and in the reverse order it would end up unobserved and its count changes would be
    // missed.
    for (const auto& item : m_ThumbnailItems) {
        if (item) {
            item->removeObserver(this);
        }
    }
    for (const auto& item : items) {
        if (item) {
            item->addObserver(this);
        }
    }
    m_ThumbnailItems = std::move(items);
}

} // namespace qmk::model
