// One picture of the thumbnail strip: its image's name, count, number and
// invalid state mirrored both ways, and its picture.
#include "qmk/imagemodel/ThumbnailItem.h"

#include <string>
#include <utility>

namespace qmk::model {

// ---- ThumbnailItemBase ------------------------------------------------------------------

ThumbnailItemBase::~ThumbnailItemBase() = default;

void ThumbnailItemBase::notifyIsInvalidChanged(Observer* originator) {
    notifyPropertyChanged(pid::ThumbnailItem_IsInvalid, this, originator);
    onIsInvalidChanged();
}

// Does nothing when the same model is given again, so no observer hears of a change that did not
// happen.
void ThumbnailItemBase::setModel(std::shared_ptr<Image> model) {
    if (m_Model != model) {
        setFromObserverModel(std::move(model), this);
    }
}

void ThumbnailItemBase::setFromObserverModel(std::shared_ptr<Image> model, Observer* originator) {
    setForSelfModel(std::move(model));
    notifyModelChanged(originator);
}

// Swaps the model and copies its values without telling anyone; notifyModelChanged does that
// afterwards. The old model is left before the pointer changes, otherwise it would go on reporting
// to this item. A null model resets the fields to an empty name, 0, no id and valid.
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

// Runs once all the fields are set, so an observer that reads the count during the name's
// notification already gets the new model's count. The model's own notification follows those of
// its values.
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

// Takes the image over silently, with no notifications. A null creator is accepted:
// createThumbnail then returns without making a picture.
std::shared_ptr<ThumbnailItem>
ThumbnailItem::create(std::shared_ptr<Image> image,
                      std::shared_ptr<IThumbnailImageCreator> creator) {
    auto item = create();
    item->setForSelfModel(std::move(image));
    item->creator_ = std::move(creator);
    return item;
}

// Asks for a picture within a square of the given size. An invalid image, a missing id or a
// missing creator leaves the present thumbnail as it is.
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

// The base gets a copy because the value is still needed for the model. The model is given this
// item as originator, by which recievePropertyChanged knows the echo and drops it.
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

// Keeps this item an observer of exactly the id it holds: it leaves the old one before the base
// replaces it and joins whatever the base stored.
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
    // Drops the echo of this item's own writes, and reports from any source but the current model,
    // such as the id it also observes.
    if (originator == static_cast<Observer*>(this) || !model || source != model.get()) {
        return;
    }
    // The notification carries no value, so each branch reads the model again, stores it silently,
    // then notifies.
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

} // namespace qmk::model
