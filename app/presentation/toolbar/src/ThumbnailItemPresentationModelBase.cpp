#include "qmk/presentation/toolbar/ThumbnailItemPresentationModelBase.h"

#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/ObserverManager.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ThumbnailItemPresentationModelBase)

namespace {

model::ObserverManager<ThumbnailItemPresentationModel, model::ThumbnailItem>&
thumbnailItemRegistry() {
    static model::ObserverManager<ThumbnailItemPresentationModel, model::ThumbnailItem> registry;
    return registry;
}

} // namespace

std::shared_ptr<ThumbnailItemPresentationModel>
ThumbnailItemPresentationModelBase::convert(const std::shared_ptr<model::ThumbnailItem>& item) {
    return thumbnailItemRegistry().convert(item);
}

std::shared_ptr<model::ThumbnailItem> ThumbnailItemPresentationModelBase::convert(
    const std::shared_ptr<ThumbnailItemPresentationModel>& item) {
    return thumbnailItemRegistry().convert(item);
}

std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>
ThumbnailItemPresentationModelBase::convert(
    const std::vector<std::shared_ptr<model::ThumbnailItem>>& items) {
    return thumbnailItemRegistry().convert(items);
}

std::vector<std::shared_ptr<model::ThumbnailItem>> ThumbnailItemPresentationModelBase::convert(
    const std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>& items) {
    return thumbnailItemRegistry().convert(items);
}

void ThumbnailItemPresentationModelBase::setOwner(
    const std::shared_ptr<ThumbnailAreaPresentationModel>& owner) {
    const auto held = m_Owner.lock();
    if (held == owner) {
        return;
    }
    if (held) {
        held->removeObserver(this);
    }
    m_Owner = owner;
    if (owner) {
        owner->addObserver(this);
    }
    onOwnerChanged();
}

void ThumbnailItemPresentationModelBase::setModel(
    const std::shared_ptr<model::ThumbnailItem>& item) {
    if (m_Model.lock() != item) {
        setFromObserverModel(item, this, true);
    }
}

void ThumbnailItemPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::ThumbnailItem>& item, model::Observer*, bool) {
    setForSelfModel(item);
    notifyForViewModelCountChanged(true);
    notifyForViewModelImageIDChanged(true);
    notifyForViewModelIsInvalidChanged(true);
    notifyForViewModelIsPrintChanged(true);
    notifyForViewModelSplitIndexChanged(true);
    notifyNameChanged(nullptr);
    notifyCountChanged(nullptr);
    notifyImageIDChanged(nullptr);
    notifyIsInvalidChanged(nullptr);
    notifyThumbnailChanged(nullptr);
    notifyIsPrintChanged(nullptr);
    notifySplitIndexChanged(nullptr);
    onModelChanged();
}

void ThumbnailItemPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::ThumbnailItem>& item) {
    if (const auto old = m_Model.lock()) {
        old->removeObserver(this);
    }
    m_Model = item;
    if (item) {
        item->addObserver(this);
    }
    setForSelfName(item ? item->getName() : std::string());
    setForSelfCount(item ? item->getCount() : 0);
    setForSelfImageID(item ? ImageIDPresentationModel::convert(item->getImageID()) : nullptr);
    setForSelfIsInvalid(item && item->getIsInvalid());
    setForSelfThumbnail(item ? item->getThumbnail() : nullptr);
    setForSelfIsPrint(item && item->getIsPrint());
    setForSelfSplitIndex(item ? item->getSplitIndex() : 0);
}

void ThumbnailItemPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                model::Observable* source,
                                                                model::Observer* originator) {
    if (originator == this) {
        return;
    }
    const auto item = getModel();
    if (!item || source != item.get()) {
        return;
    }
    namespace pid = model::pid;
    if (id == pid::ThumbnailItem_Count) {
        setForSelfCount(item->getCount());
        notifyForViewModelCountChanged(true);
        notifyCountChanged(nullptr);
    } else if (id == pid::ThumbnailItem_ImageID) {
        setForSelfImageID(ImageIDPresentationModel::convert(item->getImageID()));
        notifyForViewModelImageIDChanged(true);
        notifyImageIDChanged(nullptr);
    } else if (id == pid::ThumbnailItem_IsInvalid) {
        setForSelfIsInvalid(item->getIsInvalid());
        notifyForViewModelIsInvalidChanged(true);
        notifyIsInvalidChanged(nullptr);
    } else if (id == pid::ThumbnailItem_IsPrint) {
        setForSelfIsPrint(item->getIsPrint());
        notifyForViewModelIsPrintChanged(true);
        notifyIsPrintChanged(nullptr);
    } else if (id == pid::ThumbnailItem_Name) {
        setForSelfName(item->getName());
        notifyNameChanged(nullptr);
    } else if (id == pid::ThumbnailItem_SplitIndex) {
        setForSelfSplitIndex(item->getSplitIndex());
        notifyForViewModelSplitIndexChanged(true);
        notifySplitIndexChanged(nullptr);
    } else if (id == pid::ThumbnailItem_Thumbnail) {
        setForSelfThumbnail(item->getThumbnail());
        notifyThumbnailChanged(nullptr);
    }
}

} // namespace qmk::view_model
