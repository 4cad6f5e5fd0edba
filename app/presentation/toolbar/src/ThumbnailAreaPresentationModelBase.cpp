#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelBase.h"

#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ThumbnailAreaPresentationModelBase)

template <class T>
void ThumbnailAreaPresentationModelBase::rebind(std::weak_ptr<T>& held,
                                                const std::shared_ptr<T>& object) {
    if (const auto old = held.lock()) {
        if (old == object) {
            return;
        }
        old->removeObserver(this);
    }
    held = object;
    if (object) {
        object->addObserver(this);
    }
}

void ThumbnailAreaPresentationModelBase::adoptThumbnailItems() {
    const auto self =
        std::static_pointer_cast<ThumbnailAreaPresentationModel>(m_SelfPointer.lock());
    for (const auto& item : m_ThumbnailItems) {
        if (item) {
            item->setOwner(self);
        }
    }
}

void ThumbnailAreaPresentationModelBase::setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner) {
    const auto held = m_Owner.lock();
    if (held ? held == owner : owner == nullptr) {
        return;
    }
    if (held) {
        held->ownerObservable()->removeObserver(this);
    }
    m_Owner = owner;
    if (owner) {
        owner->ownerObservable()->addObserver(this);
    }
    bindModel(owner ? owner->ownerModel() : nullptr);
    setForSelfCurrentLayoutCategory(owner ? owner->ownerCurrentType() : nullptr);
    notifyModelBound(nullptr);
    notifyCurrentLayoutCategoryChanged(nullptr);
    notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_Owner, this, nullptr);
    onOwnerChanged();
}

void ThumbnailAreaPresentationModelBase::bindModel(const std::shared_ptr<model::MainModel>& model) {
    rebind(m_Model, model);
    rebind(m_Mediator, model ? model->getMediator() : nullptr);
    bindThumbnail(model ? model->getThumbnail() : nullptr);
    rebind(m_ImageRoot, model ? model->getImageRoot() : nullptr);
    bindGalleryWrap(model ? model->getGalleryWrap() : nullptr);
}

void ThumbnailAreaPresentationModelBase::bindThumbnail(
    const std::shared_ptr<model::Thumbnail>& thumbnail) {
    rebind(m_Thumbnail, thumbnail);
    setForSelfThumbnailItems(
        thumbnail ? ThumbnailItemPresentationModel::convert(thumbnail->getThumbnailItems())
                  : ThumbnailItemList{});
    adoptThumbnailItems();
    setForSelfMaxCountPerImage(thumbnail ? thumbnail->getMaxCountPerImage() : 0);
}

void ThumbnailAreaPresentationModelBase::bindGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    rebind(m_GalleryWrap, galleryWrap);
    setForSelfCurrentGWPreviewType(galleryWrap ? galleryWrap->getCurrentPreviewType() : 0);
    bindFrameSet(galleryWrap ? galleryWrap->getFrameSet() : nullptr);
}

void ThumbnailAreaPresentationModelBase::bindFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    rebind(m_GwFrameSet, frameSet);
    rebind(m_GwCurrentFrameinfo, frameSet ? frameSet->getCurrentFrameInfo() : nullptr);
}

void ThumbnailAreaPresentationModelBase::notifyThumbnailBound(model::Observer* originator) {
    notifyThumbnailItemsChanged(originator);
    notifyForViewModelMaxCountPerImageChanged(true);
    notifyMaxCountPerImageChanged(originator);
    notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_Thumbnail, this, originator);
    onThumbnailChanged();
}

void ThumbnailAreaPresentationModelBase::notifyGalleryWrapBound(model::Observer* originator) {
    notifyCurrentGWPreviewTypeChanged(originator);
    onGwCurrentFrameinfoChanged();
    onGwFrameSetChanged();
    onGalleryWrapChanged();
}

void ThumbnailAreaPresentationModelBase::notifyModelBound(model::Observer* originator) {
    namespace pid = model::pid;
    notifyPropertyChanged(pid::ThumbnailAreaPresentationModel_Mediator, this, originator);
    onMediatorChanged();
    notifyThumbnailBound(originator);
    notifyPropertyChanged(pid::ThumbnailAreaPresentationModel_ImageRoot, this, originator);
    onImageRootChanged();
    notifyGalleryWrapBound(originator);
    notifyPropertyChanged(pid::ThumbnailAreaPresentationModel_Model, this, originator);
    onModelChanged();
}

void ThumbnailAreaPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                model::Observable* source,
                                                                model::Observer* originator) {
    if (originator == this) {
        return;
    }
    namespace pid = model::pid;
    const auto owner = m_Owner.lock();
    if (owner && source == owner->ownerObservable()) {
        if (id == IToolBarAreaOwner::kModelId) {
            bindModel(owner->ownerModel());
            notifyModelBound(nullptr);
        } else if (id == IToolBarAreaOwner::kCurrentTypeId) {
            setForSelfCurrentLayoutCategory(owner->ownerCurrentType());
            notifyCurrentLayoutCategoryChanged(nullptr);
        }
        return;
    }
    const auto model = m_Model.lock();
    if (model && source == model.get()) {
        if (id == pid::MainModel_Mediator) {
            rebind(m_Mediator, model->getMediator());
            notifyPropertyChanged(pid::ThumbnailAreaPresentationModel_Mediator, this, nullptr);
            onMediatorChanged();
        } else if (id == pid::MainModel_Thumbnail) {
            receivingItems_ = true;
            bindThumbnail(model->getThumbnail());
            notifyThumbnailBound(nullptr);
            receivingItems_ = false;
        } else if (id == pid::MainModel_ImageRoot) {
            rebind(m_ImageRoot, model->getImageRoot());
            notifyPropertyChanged(pid::ThumbnailAreaPresentationModel_ImageRoot, this, nullptr);
            onImageRootChanged();
        } else if (id == pid::MainModel_GalleryWrap) {
            bindGalleryWrap(model->getGalleryWrap());
            notifyGalleryWrapBound(nullptr);
        }
        return;
    }
    const auto thumbnail = m_Thumbnail.lock();
    if (thumbnail && source == static_cast<model::Observable*>(thumbnail.get())) {
        if (id == pid::Thumbnail_MaxCountPerImage) {
            setForSelfMaxCountPerImage(thumbnail->getMaxCountPerImage());
            notifyForViewModelMaxCountPerImageChanged(true);
            notifyMaxCountPerImageChanged(nullptr);
        } else if (id == pid::Thumbnail_ThumbnailItems) {
            setForSelfThumbnailItems(
                ThumbnailItemPresentationModel::convert(thumbnail->getThumbnailItems()));
            adoptThumbnailItems();
            notifyThumbnailItemsChanged(nullptr);
        }
        return;
    }
    const auto galleryWrap = m_GalleryWrap.lock();
    if (galleryWrap && source == galleryWrap.get()) {
        if (id == pid::GalleryWrap_CurrentPreviewType) {
            setForSelfCurrentGWPreviewType(galleryWrap->getCurrentPreviewType());
            notifyCurrentGWPreviewTypeChanged(nullptr);
        } else if (id == pid::GalleryWrap_FrameSet) {
            bindFrameSet(galleryWrap->getFrameSet());
            onGwCurrentFrameinfoChanged();
            onGwFrameSetChanged();
        }
        return;
    }
    const auto frameSet = m_GwFrameSet.lock();
    if (frameSet && source == frameSet.get() && id == pid::GWFrameSet_CurrentFrameInfo) {
        rebind(m_GwCurrentFrameinfo, frameSet->getCurrentFrameInfo());
        onGwCurrentFrameinfoChanged();
    }
}

} // namespace qmk::view_model
