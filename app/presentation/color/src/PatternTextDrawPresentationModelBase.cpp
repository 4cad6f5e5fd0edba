/*
 * Mirrors the values of one text draw and follows its changes through an observer. Replacing the
 * draw swaps the observer, takes over the values and then sends the notices; later changes come in
 * through recievePropertyChanged. One macro lists the values, and each step expands it with a
 * different action, so the steps cover the same set.
 */
#include "qmk/presentation/color/PatternTextDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternTextDrawPresentationModelBase)

void PatternTextDrawPresentationModelBase::setTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw != draw) {
        setFromObserverTextDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PatternTextDrawPresentationModelBase::setFromObserverTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw, model::Observer* originator, bool) {
    // The values are replaced before a notice goes out, so a listener reading several of them gets
    // them from the same draw.
    setForSelfTextDraw(std::move(draw));
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_)
    onTextDrawChanged();
}

void PatternTextDrawPresentationModelBase::setForSelfTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw) {
        m_TextDraw->removeObserver(qmkOwnObserver());
    }
    m_TextDraw = std::move(draw);
    // Without a draw the values are cleared, and the return keeps the null pointer from being
    // dereferenced below.
    if (!m_TextDraw) {
        QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_CLEAR_)
        return;
    }
    m_TextDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_TextDraw;
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_COPY_)
}

void PatternTextDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    // Changes made by this object itself are ignored, as is a late notice after the draw was taken
    // away.
    if (originator == qmkOwnObserver() || !m_TextDraw) {
        return;
    }
    const auto& draw = *m_TextDraw;
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_TEXT_DRAW_ITEM_RELOAD_)
}

} // namespace qmk::view_model
