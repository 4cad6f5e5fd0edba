/*
 * Mirrors the values of a held image draw as properties of the item. Replacing the draw moves the
 * observer registration and copies all values, and later changes in the draw are reloaded one by
 * one through recievePropertyChanged().
 */
#include "qmk/presentation/color/PatternImageDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternImageDrawPresentationModelBase)

void PatternImageDrawPresentationModelBase::setImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    // Setting the same draw again does nothing, which spares a round of notifications.
    if (m_ImageDraw != draw) {
        setFromObserverImageDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PatternImageDrawPresentationModelBase::setFromObserverImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw, model::Observer* originator, bool) {
    // The values are copied before anything is announced, so listeners read the new draw
    // throughout.
    setForSelfImageDraw(std::move(draw));
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_)
    onImageDrawChanged();
}

void PatternImageDrawPresentationModelBase::setForSelfImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    // The old draw must be left before the pointer is replaced, or its changes would keep arriving
    // here.
    if (m_ImageDraw) {
        m_ImageDraw->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw = std::move(draw);
    if (!m_ImageDraw) {
        QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_CLEAR_)
        return;
    }
    m_ImageDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_ImageDraw;
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_COPY_)
}

void PatternImageDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable*,
                                                                   model::Observer* originator) {
    // Skips changes made by this item itself, and those arriving when no draw is held to read
    // from.
    if (originator == qmkOwnObserver() || !m_ImageDraw) {
        return;
    }
    const auto& draw = *m_ImageDraw;
    QMK_PM_IMAGE_DRAW_ITEM_VALUES(QMK_PM_IMAGE_DRAW_ITEM_RELOAD_)
}

} // namespace qmk::view_model
