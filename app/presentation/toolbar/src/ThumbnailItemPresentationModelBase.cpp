/*
 * Binds a presentation item to one model thumbnail item and keeps local copies of its values.
 * Binding copies every value first and announces afterwards; later, the receiver table refreshes a
 * single value when the model item announces it. Owner and model are held weakly and observed
 * while bound. A shared registry converts between model items and presentation items in both
 * directions.
 */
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
    // Created on first use and shared by all four convert overloads, so single items and lists, in
    // either direction, go through the same registry.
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

// Moves the subscription from the old strip to the new one and then runs the hook. The strip calls
// this for its whole list after each rebuild, so an item that already has this owner must cost
// nothing.
void ThumbnailItemPresentationModelBase::setOwner(
    const std::shared_ptr<ThumbnailAreaPresentationModel>& owner) {
    const auto held = m_Owner.lock();
    // An expired owner locks to null and therefore equals a null argument; in that case the
    // function returns without running onOwnerChanged.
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
    // Setting the item that is already bound is ignored. setFromObserverModel has no such test:
    // called directly with the same item, it copies and announces everything again.
    if (m_Model.lock() != item) {
        setFromObserverModel(item, this, true);
    }
}

void ThumbnailItemPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::ThumbnailItem>& item, model::Observer*, bool) {
    // All copies are refreshed before the first announcement. For example, the thumbnail is
    // announced before the split index, yet a thumbnail handler that builds an icon name from the
    // split index already reads the new one.
    setForSelfModel(item);
    // Five values have a separate view model notification. Name and thumbnail do not, which
    // matches their entries in the receiver table.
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

// Swaps the observed item and copies its values without announcing them; setFromObserverModel does
// that afterwards.
void ThumbnailItemPresentationModelBase::setForSelfModel(
    const std::shared_ptr<model::ThumbnailItem>& item) {
    if (const auto old = m_Model.lock()) {
        // Removal must come before the addObserver call below. If the same item is bound again,
        // the opposite order would add the observer and then take it away, leaving the item
        // unobserved.
        old->removeObserver(this);
    }
    m_Model = item;
    if (item) {
        item->addObserver(this);
    }
    // A null item resets every copy: empty name, count and split index 0, no image ID or
    // thumbnail, and both flags false. Nothing of the previous item remains visible.
    setForSelfName(item ? item->getName() : std::string());
    setForSelfCount(item ? item->getCount() : 0);
    setForSelfImageID(item ? ImageIDPresentationModel::convert(item->getImageID()) : nullptr);
    setForSelfIsInvalid(item && item->getIsInvalid());
    setForSelfThumbnail(item ? item->getThumbnail() : nullptr);
    setForSelfIsPrint(item && item->getIsPrint());
    setForSelfSplitIndex(item ? item->getSplitIndex() : 0);
}

// What each announced identifier of the bound model item does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ThumbnailItemPresentationModelBase) = {
    QMK_PM_ON_HELD(ThumbnailItem_Count, self.getModel(), {
        self.setForSelfCount(holder->getCount());
        self.notifyForViewModelCountChanged(true);
        self.notifyCountChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_ImageID, self.getModel(), {
        self.setForSelfImageID(ImageIDPresentationModel::convert(holder->getImageID()));
        self.notifyForViewModelImageIDChanged(true);
        self.notifyImageIDChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_IsInvalid, self.getModel(), {
        self.setForSelfIsInvalid(holder->getIsInvalid());
        self.notifyForViewModelIsInvalidChanged(true);
        self.notifyIsInvalidChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_IsPrint, self.getModel(), {
        self.setForSelfIsPrint(holder->getIsPrint());
        self.notifyForViewModelIsPrintChanged(true);
        self.notifyIsPrintChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_Name, self.getModel(), {
        self.setForSelfName(holder->getName());
        self.notifyNameChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_SplitIndex, self.getModel(), {
        self.setForSelfSplitIndex(holder->getSplitIndex());
        self.notifyForViewModelSplitIndexChanged(true);
        self.notifySplitIndexChanged(nullptr);
    })
    QMK_PM_ON_HELD(ThumbnailItem_Thumbnail, self.getModel(), {
        self.setForSelfThumbnail(holder->getThumbnail());
        self.notifyThumbnailChanged(nullptr);
    })
};
// clang-format on

void ThumbnailItemPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                model::Observable* source,
                                                                model::Observer* originator) {
    // The setters pass this as originator when they write to the model item. Their value is
    // already stored and they announce it themselves, so handling the echo would do the work
    // twice.
    if (originator == this) {
        return;
    }
    const auto item = getModel();
    // The strip is observed as well as the model item, and its announcements stop here because the
    // source differs. The same test drops a late announcement from an item that has since been
    // replaced.
    if (!item || source != item.get()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
