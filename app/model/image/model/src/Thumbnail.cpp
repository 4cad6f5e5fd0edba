// The thumbnail strip and its items.
#include "qmk/imagemodel/Thumbnail.h"

#include "qmk/image/GWImageInfo.h"

#include <algorithm>

namespace qmk::model {

// ---- ThumbnailItemBase ------------------------------------------------------------------

ThumbnailItemBase::~ThumbnailItemBase() = default;

void ThumbnailItemBase::notifyIsInvalidChanged(Observer* originator) {
    notifyPropertyChanged(pid::ThumbnailItem_IsInvalid, this, originator);
    onIsInvalidChanged();
}

void ThumbnailItemBase::setModel(std::shared_ptr<Image> model) {
    if (m_Model != model) {
        setFromObserverModel(std::move(model), this);
    }
}

void ThumbnailItemBase::setFromObserverModel(std::shared_ptr<Image> model, Observer* originator) {
    setForSelfModel(std::move(model));
    notifyModelChanged(originator);
}

void ThumbnailItemBase::setForSelfModel(std::shared_ptr<Image> model) {
    if (m_Model) {
        m_Model->removeObserver(this);
    }
    m_Model = std::move(model);
    if (m_Model) {
        m_Model->addObserver(this);
        setForSelfName(m_Model->getName());
        setForSelfCount(m_Model->getCount());
        setForSelfImageID(m_Model->getId());
        m_IsInvalid = m_Model->getIsInvalid();
    } else {
        setForSelfName(std::string());
        setForSelfCount(0);
        setForSelfImageID(nullptr);
        m_IsInvalid = false;
    }
}

void ThumbnailItemBase::notifyModelChanged(Observer* originator) {
    notifyNameChanged(originator);
    notifyCountChanged(originator);
    notifyImageIDChanged(originator);
    notifyIsInvalidChanged(originator);
    notifyPropertyChanged(pid::ThumbnailItem_Model, this, originator);
    onModelChanged();
}

// ---- ThumbnailItem ---------------------------------------------------------------------------

ThumbnailItem::~ThumbnailItem() = default;

std::shared_ptr<ThumbnailItem> ThumbnailItem::create() {
    return createInstance<ThumbnailItem, ThumbnailItemBase>();
}

std::shared_ptr<ThumbnailItem>
ThumbnailItem::create(std::shared_ptr<Image> image,
                      std::shared_ptr<IThumbnailImageCreator> creator) {
    auto item = create();
    item->setForSelfModel(std::move(image));
    item->creator_ = std::move(creator);
    return item;
}

void ThumbnailItem::createThumbnail(ImageCacheSystemID cacheSystem, uint32_t size) {
    const auto model = getModel();
    const auto id = model ? model->getId() : nullptr;
    if (getIsInvalid() || !id || !creator_) {
        return;
    }
    setThumbnail(creator_->createThumbnail(cacheSystem, *id, size, size));
}

std::string ThumbnailItem::getDate() const {
    const auto model = getModel();
    return model ? model->getDate() : std::string();
}

ImageSize ThumbnailItem::getOriginalSize() const {
    const auto model = getModel();
    return model ? model->imageSize() : ImageSize();
}

void ThumbnailItem::setFromObserverName(std::string value, Observer* originator) {
    ThumbnailItemBase::setFromObserverName(value, originator);
    if (const auto model = getModel()) {
        model->setFromObserverName(std::move(value), this);
    }
}

void ThumbnailItem::setFromObserverCount(int32_t value, Observer* originator) {
    ThumbnailItemBase::setFromObserverCount(value, originator);
    if (const auto model = getModel()) {
        model->setFromObserverCount(value, this);
    }
}

void ThumbnailItem::setFromObserverImageID(std::shared_ptr<ImageID> value, Observer* originator) {
    ThumbnailItemBase::setFromObserverImageID(value, originator);
    if (const auto model = getModel()) {
        model->setFromObserverId(std::move(value), this);
    }
}

void ThumbnailItem::setForSelfImageID(std::shared_ptr<ImageID> value) {
    if (m_ImageID) {
        m_ImageID->removeObserver(this);
    }
    ThumbnailItemBase::setForSelfImageID(std::move(value));
    if (m_ImageID) {
        m_ImageID->addObserver(this);
    }
}

void ThumbnailItem::recievePropertyChanged(PropertyId id, Observable* source,
                                           Observer* originator) {
    const auto model = getModel();
    if (originator == static_cast<Observer*>(this) || !model || source != model.get()) {
        return;
    }
    if (id == pid::Image_Count) {
        setForSelfCount(model->getCount());
        notifyCountChanged(nullptr);
    } else if (id == pid::Image_Id) {
        setForSelfImageID(model->getId());
        notifyImageIDChanged(nullptr);
    } else if (id == pid::Image_IsInvalid) {
        setForSelfIsInvalid(model->getIsInvalid());
        notifyIsInvalidChanged(nullptr);
    } else if (id == pid::Image_Name) {
        setForSelfName(model->getName());
        notifyNameChanged(nullptr);
    }
}

// ---- Thumbnail ---------------------------------------------------------------------------------

Thumbnail::~Thumbnail() = default;

std::shared_ptr<Thumbnail> Thumbnail::create() {
    return createInstance<Thumbnail, ThumbnailBase>();
}

void Thumbnail::initializeAtStartup(uint32_t maxCountPerImage) {
    setMaxCountPerImage(maxCountPerImage);
}

void Thumbnail::updateImges(ImageCacheSystemID cacheSystem,
                            const std::vector<std::shared_ptr<Image>>& images,
                            std::shared_ptr<IThumbnailImageCreator> creator, TypeID category,
                            bool listImages, int splitCount, bool recreate) {
    std::vector<std::shared_ptr<ThumbnailItem>> items;
    if (category != kCategoryGalleryWrap || listImages) {
        for (const auto& image : images) {
            std::shared_ptr<ThumbnailItem> item;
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
            if (const auto split = info ? info->splitImageInfoAt(index) : nullptr) {
                item->setIsPrint(split->isPrintTarget());
            }
            item->createThumbnail(cacheSystem, kThumbnailSize);
        }
    }
    setThumbnailItems(std::move(items));
}

void Thumbnail::setPrintTarget(int position, bool on) {
    if (position < 0 || static_cast<size_t>(position) >= m_ThumbnailItems.size()) {
        return;
    }
    if (const auto& item = m_ThumbnailItems[static_cast<size_t>(position)]) {
        item->setIsPrint(on);
    }
}

void Thumbnail::updateIsExistImageCount() {
    setIsExistImageCount(std::any_of(
        m_ThumbnailItems.begin(), m_ThumbnailItems.end(),
        [](const std::shared_ptr<ThumbnailItem>& item) { return item && item->getCount() > 0; }));
}

void Thumbnail::recievePropertyChanged(PropertyId id, Observable*, Observer*) {
    if (id == pid::ThumbnailItem_Count) {
        updateIsExistImageCount();
    }
}

void Thumbnail::onThumbnailItemsChanged() {
    updateIsExistImageCount();
}

void Thumbnail::setForSelfThumbnailItems(std::vector<std::shared_ptr<ThumbnailItem>> items) {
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
