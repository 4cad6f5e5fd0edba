#include "qmk/presentation/preview/PreviewImageDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

// The image draw's values and the two the preview's image item also mirrors.
#define QMK_PREVIEW_IMAGE_ITEM_VALUES_(X)                                                          \
    QMK_IMAGE_DRAW_ITEM_VALUES(X)                                                                  \
    X(bool, IsInscribed, QMK_DRAW_ITEM_READ_)                                                      \
    X(model::ImageRequestStatus, RequestStatus, QMK_DRAW_ITEM_READ_)

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewImageDrawPresentationModelBase)

void PreviewImageDrawPresentationModelBase::setImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    if (m_ImageDraw != draw) {
        setFromObserverImageDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewImageDrawPresentationModelBase::setFromObserverImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfImageDraw(std::move(draw));
    QMK_PREVIEW_IMAGE_ITEM_VALUES_(QMK_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PREVIEW_IMAGE_ITEM_VALUES_(QMK_DRAW_ITEM_NOTIFY_)
    onImageDrawChanged();
}

void PreviewImageDrawPresentationModelBase::setForSelfImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    if (m_ImageDraw) {
        m_ImageDraw->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw = std::move(draw);
    if (!m_ImageDraw) {
        QMK_PREVIEW_IMAGE_ITEM_VALUES_(QMK_DRAW_ITEM_CLEAR_)
        return;
    }
    m_ImageDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_ImageDraw;
    QMK_PREVIEW_IMAGE_ITEM_VALUES_(QMK_DRAW_ITEM_COPY_)
}

void PreviewImageDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable*,
                                                                   model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_ImageDraw) {
        return;
    }
    reload(id);
}

void PreviewImageDrawPresentationModelBase::reload(model::PropertyId id) {
    const auto& draw = *m_ImageDraw;
    QMK_PREVIEW_IMAGE_ITEM_VALUES_(QMK_IMAGE_DRAW_ITEM_RELOAD_)
}

} // namespace qmk::view_model

#undef QMK_PREVIEW_IMAGE_ITEM_VALUES_
