/*
 * Keeps a copy of a text draw's values in step with the text draw it observes. Replacing the text
 * draw moves the observer registration, refreshes the copies and then announces the new values; a
 * change inside the held text draw arrives through recievePropertyChanged and reloads from it.
 */
#include "qmk/presentation/preview/PreviewTextDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

// The item mirrors the text draw's values and its own line limit, MaxLineCount, last.
QMK_PM_DEFINE_CALLBACKS(PreviewTextDrawPresentationModelBase)

void PreviewTextDrawPresentationModelBase::setTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    // Setting the text draw already held does nothing, so it causes no notifications and no second
    // registration.
    if (m_TextDraw != draw) {
        setFromObserverTextDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewTextDrawPresentationModelBase::setFromObserverTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw, model::Observer* originator, bool) {
    // The copies are refreshed before anything is announced, so that listeners reading back during
    // a notification see the new values.
    setForSelfTextDraw(std::move(draw));
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_VIEW_)
    QMK_PM_DRAW_ITEM_NOTIFY_VIEW_(uint32_t, MaxLineCount, QMK_PM_DRAW_ITEM_READ_)
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_NOTIFY_)
    QMK_PM_DRAW_ITEM_NOTIFY_(uint32_t, MaxLineCount, QMK_PM_DRAW_ITEM_READ_)
    onTextDrawChanged();
}

void PreviewTextDrawPresentationModelBase::setForSelfTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    // The old text draw must be released before the pointer is replaced; otherwise it would go on
    // reporting changes to this item.
    if (m_TextDraw) {
        m_TextDraw->removeObserver(qmkOwnObserver());
    }
    m_TextDraw = std::move(draw);
    // With no text draw the mirrored values are cleared rather than left over from the previous
    // one.
    if (!m_TextDraw) {
        QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_CLEAR_)
        QMK_PM_DRAW_ITEM_CLEAR_(uint32_t, MaxLineCount, QMK_PM_DRAW_ITEM_READ_)
        return;
    }
    m_TextDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_TextDraw;
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_DRAW_ITEM_COPY_)
    QMK_PM_DRAW_ITEM_COPY_(uint32_t, MaxLineCount, QMK_PM_DRAW_ITEM_READ_)
}

void PreviewTextDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    // Changes this item itself originated are skipped, as is a notification that arrives when no
    // text draw is held.
    if (originator == qmkOwnObserver() || !m_TextDraw) {
        return;
    }
    const auto& draw = *m_TextDraw;
    QMK_PM_TEXT_DRAW_ITEM_VALUES(QMK_PM_TEXT_DRAW_ITEM_RELOAD_)
    QMK_PM_TEXT_DRAW_ITEM_RELOAD_(uint32_t, MaxLineCount, QMK_PM_DRAW_ITEM_READ_)
}

} // namespace qmk::view_model
