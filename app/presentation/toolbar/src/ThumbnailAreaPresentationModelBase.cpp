/*
 * Mirrors the thumbnail part of the document model for a tool bar strip and keeps that mirror
 * current through observer subscriptions. The owner supplies a main model, and from it the
 * mediator, thumbnail, image root, gallery wrap, frame set and current frame info are bound in
 * turn through weak pointers. The bind functions store values and the notify functions announce
 * them; callers bind first, so a listener that reads back during an announcement finds the new
 * state. The receiver table reruns just the part of this chain that an incoming announcement
 * concerns.
 */
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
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
    // A held object that has already been destroyed locks to null, so there is no subscription
    // left to remove and the new object is simply taken.
    if (const auto old = held.lock()) {
        // Rebinding the same live object keeps its existing subscription; going on would remove
        // and add the observer for no change.
        if (old == object) {
            return;
        }
        Observing::observable(*old).removeObserver(this);
    }
    // A null object still overwrites the pointer, so after rebind(held, nullptr) the member is
    // empty and nothing is observed through it.
    held = object;
    if (object) {
        Observing::observable(*object).addObserver(this);
    }
}

// Makes this strip the owner of its current items. It has to follow every replacement of the item
// list, because an item reaches the mediator, the image cache ID and the gallery wrap state
// through its owner.
void ThumbnailAreaPresentationModelBase::adoptThumbnailItems() {
    // The cast is unchecked, so the object behind m_SelfPointer must really be a
    // ThumbnailAreaPresentationModel. If the self pointer is not set, the items are given a null
    // owner.
    const auto self =
        std::static_pointer_cast<ThumbnailAreaPresentationModel>(m_SelfPointer.lock());
    for (const auto& item : m_ThumbnailItems) {
        if (item) {
            item->setOwner(self);
        }
    }
}

// Moves the subscription from the old owner to the new one, rebuilds everything derived from the
// owner, then announces it. A null owner runs the same path and leaves the strip unbound, with an
// empty item list and zero counts.
void ThumbnailAreaPresentationModelBase::setOwner(const std::shared_ptr<IToolBarAreaOwner>& owner) {
    const auto held = m_Owner.lock();
    // With a live owner held, only the same owner counts as no change. With none held, or one that
    // has expired, a null argument is no change and any real owner is bound.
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
    // Model and layout category are both stored before the first announcement below, so a handler
    // for one never sees the other still belonging to the previous owner.
    bindModel(owner ? owner->ownerModel() : nullptr);
    setForSelfCurrentLayoutCategory(owner ? owner->ownerCurrentType() : nullptr);
    notifyModelBound(nullptr);
    notifyCurrentLayoutCategoryChanged(nullptr);
    notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_Owner, this, nullptr);
    onOwnerChanged();
}

// Rebinds the model and everything reached through it, without announcing the model-level
// properties; callers follow with notifyModelBound. A null model passes null down every branch,
// which drops the subscriptions to the old parts.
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
    // The model items are converted to presentation items here; without a thumbnail the list
    // becomes empty rather than keeping items of the old document.
    setForSelfThumbnailItems(
        thumbnail ? ThumbnailItemPresentationModel::convert(thumbnail->getThumbnailItems())
                  : ThumbnailItemList{});
    adoptThumbnailItems();
    setForSelfMaxCountPerImage(thumbnail ? thumbnail->getMaxCountPerImage() : 0);
}

void ThumbnailAreaPresentationModelBase::bindGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    rebind(m_GalleryWrap, galleryWrap);
    // Preview type 0 is the value used when there is no gallery wrap.
    setForSelfCurrentGWPreviewType(galleryWrap ? galleryWrap->getCurrentPreviewType() : 0);
    bindFrameSet(galleryWrap ? galleryWrap->getFrameSet() : nullptr);
}

void ThumbnailAreaPresentationModelBase::bindFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    rebind(m_GwFrameSet, frameSet);
    // The current frame info belongs to the frame set, so it is rebound along with it. Otherwise
    // the strip would go on observing a frame of the previous set.
    rebind(m_GwCurrentFrameinfo, frameSet ? frameSet->getCurrentFrameInfo() : nullptr);
}

// Announces what bindThumbnail stored, items and count first and the thumbnail itself last. The
// originator is handed through so that an observer can recognise a change it started itself.
void ThumbnailAreaPresentationModelBase::notifyThumbnailBound(model::Observer* originator) {
    notifyThumbnailItemsChanged(originator);
    notifyForViewModelMaxCountPerImageChanged(true);
    notifyMaxCountPerImageChanged(originator);
    notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_Thumbnail, this, originator);
    onThumbnailChanged();
}

void ThumbnailAreaPresentationModelBase::notifyGalleryWrapBound(model::Observer* originator) {
    notifyCurrentGWPreviewTypeChanged(originator);
    // Frame info and frame set have no property announcement here, just these hooks. They run from
    // the innermost object outwards, after bindGalleryWrap has already set all three pointers.
    onGwCurrentFrameinfoChanged();
    onGwFrameSetChanged();
    onGalleryWrapChanged();
}

// Announces a complete model change, parts before the whole: a listener waiting for the Model
// property is told after mediator, thumbnail, image root and gallery wrap have been announced.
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

namespace {

// The owner while its observable is the announcing one; none otherwise.
std::shared_ptr<IToolBarAreaOwner> thaOwner(std::shared_ptr<IToolBarAreaOwner> owner,
                                            model::Observable* source) {
    return owner && source == owner->ownerObservable() ? owner : nullptr;
}

} // namespace

// What each announced identifier does; each is taken from the object the
// strip holds for it only. The owner announces under its interface's
// identifiers, which its entries name themselves.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ThumbnailAreaPresentationModelBase) = {
    QMK_PM_ON_ID(IToolBarAreaOwner::kModelId, {
        if (const auto owner = thaOwner(self.getOwner(), source)) {
            // The owner stays the same here, so its subscription and the layout category are left
            // alone and just the model chain is rebuilt.
            self.bindModel(owner->ownerModel());
            self.notifyModelBound(nullptr);
        }
    })
    QMK_PM_ON_ID(IToolBarAreaOwner::kCurrentTypeId, {
        if (const auto owner = thaOwner(self.getOwner(), source)) {
            self.setForSelfCurrentLayoutCategory(owner->ownerCurrentType());
            self.notifyCurrentLayoutCategoryChanged(nullptr);
        }
    })
    QMK_PM_ON_FROM(MainModel_Mediator, self.m_Model, {
        self.rebind(self.m_Mediator, holder->getMediator());
        self.notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_Mediator, &self,
                                   nullptr);
        self.onMediatorChanged();
    })
    QMK_PM_ON_FROM(MainModel_Thumbnail, self.m_Model, {
        self.receivingItems_ = true;
        self.bindThumbnail(holder->getThumbnail());
        self.notifyThumbnailBound(nullptr);
        self.receivingItems_ = false;
    })
    QMK_PM_ON_FROM(MainModel_ImageRoot, self.m_Model, {
        self.rebind(self.m_ImageRoot, holder->getImageRoot());
        self.notifyPropertyChanged(model::pid::ThumbnailAreaPresentationModel_ImageRoot, &self,
                                   nullptr);
        self.onImageRootChanged();
    })
    QMK_PM_ON_FROM(MainModel_GalleryWrap, self.m_Model, {
        self.bindGalleryWrap(holder->getGalleryWrap());
        self.notifyGalleryWrapBound(nullptr);
    })
    QMK_PM_ON_FROM(Thumbnail_MaxCountPerImage, self.m_Thumbnail, {
        self.setForSelfMaxCountPerImage(holder->getMaxCountPerImage());
        self.notifyForViewModelMaxCountPerImageChanged(true);
        self.notifyMaxCountPerImageChanged(nullptr);
    })
    QMK_PM_ON_FROM(Thumbnail_ThumbnailItems, self.m_Thumbnail, {
        self.setForSelfThumbnailItems(
            ThumbnailItemPresentationModel::convert(holder->getThumbnailItems()));
        self.adoptThumbnailItems();
        self.notifyThumbnailItemsChanged(nullptr);
    })
    QMK_PM_ON_FROM(GalleryWrap_CurrentPreviewType, self.m_GalleryWrap, {
        self.setForSelfCurrentGWPreviewType(holder->getCurrentPreviewType());
        self.notifyCurrentGWPreviewTypeChanged(nullptr);
    })
    QMK_PM_ON_FROM(GalleryWrap_FrameSet, self.m_GalleryWrap, {
        self.bindFrameSet(holder->getFrameSet());
        self.onGwCurrentFrameinfoChanged();
        self.onGwFrameSetChanged();
    })
    QMK_PM_ON_FROM(GWFrameSet_CurrentFrameInfo, self.m_GwFrameSet, {
        self.rebind(self.m_GwCurrentFrameinfo, holder->getCurrentFrameInfo());
        self.onGwCurrentFrameinfoChanged();
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(ThumbnailAreaPresentationModelBase)

} // namespace qmk::view_model
