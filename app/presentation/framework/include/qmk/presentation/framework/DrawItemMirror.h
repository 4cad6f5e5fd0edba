// The values a page's drawing item mirrors from the one draw it holds, for
// the items that copy a draw whole and re-read one value when the draw
// announces it (the preview's and the pattern page's text and image items).
// Each list names X(T, P, READ), in the order the items store, call back,
// announce and re-read the values; READ(draw, P) makes the stored value from
// the draw's, and without a draw every value is value-initialised.
//
// Part of the presentation-model kit (PresentationProperty.h). An item's
// class expands QMK_PM_DRAW_ITEM_DECLARE_ over its list (getter,
// store, hook and callback of each value), its source file the steps below.
#pragma once

// The draw's value as it is.
#define QMK_PM_DRAW_ITEM_READ_(draw, P) (draw).get##P()
// The draw's rectangle through the item's own conversion, convertDstRect.
#define QMK_PM_DRAW_ITEM_READ_RECT_(draw, P) convertDstRect((draw).get##P())

// The values of a text draw (TextDrawPresentationModel).
#define QMK_PM_TEXT_DRAW_ITEM_VALUES(X)                                                            \
    X(std::string, TextData, QMK_PM_DRAW_ITEM_READ_)                                               \
    X(int32_t, ZIndex, QMK_PM_DRAW_ITEM_READ_)                                                     \
    X(std::shared_ptr<RectDoublePresentationModel>, DstRect, QMK_PM_DRAW_ITEM_READ_RECT_)          \
    X(std::string, FontName, QMK_PM_DRAW_ITEM_READ_)                                               \
    X(double, FontSize, QMK_PM_DRAW_ITEM_READ_)                                                    \
    X(bool, IsFontFamily, QMK_PM_DRAW_ITEM_READ_)                                                  \
    X(bool, IsBold, QMK_PM_DRAW_ITEM_READ_)                                                        \
    X(bool, IsItalic, QMK_PM_DRAW_ITEM_READ_)                                                      \
    X(std::shared_ptr<RgbaColorPresentationModel>, Color, QMK_PM_DRAW_ITEM_READ_)                  \
    X(model::TextAlignment, Alignment, QMK_PM_DRAW_ITEM_READ_)                                     \
    X(model::SlotContentRotate, Rotate, QMK_PM_DRAW_ITEM_READ_)

// The values of an image draw (ImageDrawPresentationModel).
#define QMK_PM_IMAGE_DRAW_ITEM_VALUES(X)                                                           \
    X(std::shared_ptr<model::ImageData>, ImageData, QMK_PM_DRAW_ITEM_READ_)                        \
    X(std::shared_ptr<RectDoublePresentationModel>, DstRect, QMK_PM_DRAW_ITEM_READ_RECT_)          \
    X(std::shared_ptr<RectPresentationModel>, SrcRect, QMK_PM_DRAW_ITEM_READ_)                     \
    X(int, Alpha, QMK_PM_DRAW_ITEM_READ_)                                                          \
    X(model::ImageRotate, Rotate, QMK_PM_DRAW_ITEM_READ_)                                          \
    X(int, ZIndex, QMK_PM_DRAW_ITEM_READ_)

// In the class: the value with its getter, store, hook and callback.
#define QMK_PM_DRAW_ITEM_DECLARE_(T, P, READ)                                                      \
    QMK_PM_STORED_(T, P, , )                                                                       \
    QMK_PM_VIEW_(P)

// In the source file, with `originator`, `held` (the draw, when one is held)
// and `draw` (the draw that announced `id`) in scope.
#define QMK_PM_DRAW_ITEM_NOTIFY_VIEW_(T, P, READ) notifyForViewModel##P##Changed(true);
#define QMK_PM_DRAW_ITEM_NOTIFY_(T, P, READ) notify##P##Changed(originator);
#define QMK_PM_DRAW_ITEM_CLEAR_(T, P, READ) setForSelf##P(T{});
#define QMK_PM_DRAW_ITEM_COPY_(T, P, READ) setForSelf##P(READ(held, P));
#define QMK_PM_DRAW_ITEM_RELOAD_(Draw, P, READ)                                                    \
    if (id == ::qmk::model::pid::Draw##PresentationModel_##P) {                                    \
        setForSelf##P(READ(draw, P));                                                              \
        notifyForViewModel##P##Changed(true);                                                      \
        on##P##Changed();                                                                          \
        return;                                                                                    \
    }
#define QMK_PM_TEXT_DRAW_ITEM_RELOAD_(T, P, READ) QMK_PM_DRAW_ITEM_RELOAD_(TextDraw, P, READ)
#define QMK_PM_IMAGE_DRAW_ITEM_RELOAD_(T, P, READ) QMK_PM_DRAW_ITEM_RELOAD_(ImageDraw, P, READ)
