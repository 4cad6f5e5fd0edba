/*
 * Keeps an item's own values in step with the image draw it observes. Setting a different draw
 * moves the observer registration, copies or clears the values, tells the view and then the
 * observers, and ends with a hook for the derived class. Later changes of the held draw arrive
 * through recievePropertyChanged and are reloaded by property id.
 */
#include "qmk/presentation/preview/PreviewImageDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

// The item mirrors the image draw's values and two more of its own, IsInscribed and
// RequestStatus, in that order.
QMK_PM_DEFINE_CALLBACKS(PreviewImageDrawPresentationModelBase)

void PreviewImageDrawPresentationModelBase::setImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    // Setting the draw already held does nothing, so there is no second registration and no
    // notification.
    if (m_ImageDraw != draw) {
        setFromObserverImageDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewImageDrawPresentationModelBase::setFromObserverImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw, model::Observer* originator, bool) {
    // All values are stored before the first notification, so a listener that reads several of
    // them never meets a mix of two draws.
    setForSelfImageDraw(std::move(draw));
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PM_DRAW_ITEM_NOTIFY_VIEW_(bool, IsInscribed, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_DRAW_ITEM_NOTIFY_VIEW_(model::ImageRequestStatus, RequestStatus, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_)
    QMK_PM_DRAW_ITEM_NOTIFY_(bool, IsInscribed, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_DRAW_ITEM_NOTIFY_(model::ImageRequestStatus, RequestStatus, QMK_PM_DRAW_ITEM_READ_)
    onImageDrawChanged();
}

void PreviewImageDrawPresentationModelBase::setForSelfImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    // Has to happen before the pointer is replaced, or the old draw would go on announcing its
    // changes to this item.
    if (m_ImageDraw) {
        m_ImageDraw->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw = std::move(draw);
    if (!m_ImageDraw) {
        QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_CLEAR_)
        QMK_PM_DRAW_ITEM_CLEAR_(bool, IsInscribed, QMK_PM_DRAW_ITEM_READ_)
        QMK_PM_DRAW_ITEM_CLEAR_(model::ImageRequestStatus, RequestStatus, QMK_PM_DRAW_ITEM_READ_)
        return;
    }
    m_ImageDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_ImageDraw;
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_COPY_)
    QMK_PM_DRAW_ITEM_COPY_(bool, IsInscribed, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_DRAW_ITEM_COPY_(model::ImageRequestStatus, RequestStatus, QMK_PM_DRAW_ITEM_READ_)
}

void PreviewImageDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable*,
                                                                   model::Observer* originator) {
    // A change this item originated is not read back; the null test also protects reload, which
    // dereferences the draw unchecked.
    if (originator == qmkOwnObserver() || !m_ImageDraw) {
        return;
    }
    reload(id);
}

void PreviewImageDrawPresentationModelBase::reload(model::PropertyId id) {
    const auto& draw = *m_ImageDraw;
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_IMAGE_DRAW_ITEM_RELOAD_)
    QMK_PM_IMAGE_DRAW_ITEM_RELOAD_(bool, IsInscribed, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_IMAGE_DRAW_ITEM_RELOAD_(model::ImageRequestStatus, RequestStatus, QMK_PM_DRAW_ITEM_READ_)
}

} // namespace qmk::view_model
