#include "qmk/presentation/preview/PreviewTextDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

// The text draw's values and the line limit the preview's text item also mirrors.
#define QMK_PREVIEW_TEXT_ITEM_VALUES_(X)                                                           \
    QMK_TEXT_DRAW_ITEM_VALUES(X)                                                                   \
    X(uint32_t, MaxLineCount, QMK_DRAW_ITEM_READ_)

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewTextDrawPresentationModelBase)

void PreviewTextDrawPresentationModelBase::setTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw != draw) {
        setFromObserverTextDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewTextDrawPresentationModelBase::setFromObserverTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfTextDraw(std::move(draw));
    QMK_PREVIEW_TEXT_ITEM_VALUES_(QMK_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PREVIEW_TEXT_ITEM_VALUES_(QMK_DRAW_ITEM_NOTIFY_)
    onTextDrawChanged();
}

void PreviewTextDrawPresentationModelBase::setForSelfTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw) {
        m_TextDraw->removeObserver(qmkOwnObserver());
    }
    m_TextDraw = std::move(draw);
    if (!m_TextDraw) {
        QMK_PREVIEW_TEXT_ITEM_VALUES_(QMK_DRAW_ITEM_CLEAR_)
        return;
    }
    m_TextDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_TextDraw;
    QMK_PREVIEW_TEXT_ITEM_VALUES_(QMK_DRAW_ITEM_COPY_)
}

void PreviewTextDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_TextDraw) {
        return;
    }
    const auto& draw = *m_TextDraw;
    QMK_PREVIEW_TEXT_ITEM_VALUES_(QMK_TEXT_DRAW_ITEM_RELOAD_)
}

} // namespace qmk::view_model

#undef QMK_PREVIEW_TEXT_ITEM_VALUES_
