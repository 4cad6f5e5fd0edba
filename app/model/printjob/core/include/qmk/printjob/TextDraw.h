// The drawing of one text: the text, its slot rectangle on the paper
// (1/100 mm, the slot's own object), font, colour, alignment, rotation and
// the number of lines the slot holds. Its setters announce with no
// originator; it has no change hooks.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/Rect.h"
#include "qmk/common/RgbaColor.h"
#include "qmk/layoutgen/TextAlignment.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class TextDraw : public Observable {
public:
    // Made straight with make_shared, whereas ImageDraw and RectDraw go through createInstance;
    // the new drawing holds the member defaults below.
    static std::shared_ptr<TextDraw> create() { return std::make_shared<TextDraw>(); }

// Makes the getter and setter of one property around the member named m_ plus the property name,
// so each use needs a matching member declared below. The setter stores first and announces
// afterwards, so an observer that reads back gets the new value; an equal value is dropped without
// an announcement. The getter returns a reference to the member, which shows later changes, so
// copy it to keep an old value.
#define QMK_TEXT_DRAW_PROPERTY_(T, P, Id)                                                          \
    const T& get##P() const {                                                                      \
        return m_##P;                                                                              \
    }                                                                                              \
    void set##P(T value) {                                                                         \
        if (!(m_##P == value)) {                                                                   \
            m_##P = std::move(value);                                                              \
            notifyPropertyChanged(pid::Id, this, nullptr);                                         \
        }                                                                                          \
    }
    QMK_TEXT_DRAW_PROPERTY_(std::string, TextData, TextDraw_TextData)
    QMK_TEXT_DRAW_PROPERTY_(int, ZIndex, TextDraw_ZIndex)
    QMK_TEXT_DRAW_PROPERTY_(std::shared_ptr<Rect>, DstRect, TextDraw_DstRect)
    QMK_TEXT_DRAW_PROPERTY_(std::string, FontName, TextDraw_FontName)
    QMK_TEXT_DRAW_PROPERTY_(double, FontSize, TextDraw_FontSize)
    QMK_TEXT_DRAW_PROPERTY_(bool, IsFontFamily, TextDraw_IsFontFamily)
    QMK_TEXT_DRAW_PROPERTY_(bool, IsBold, TextDraw_IsBold)
    QMK_TEXT_DRAW_PROPERTY_(bool, IsItalic, TextDraw_IsItalic)
    QMK_TEXT_DRAW_PROPERTY_(std::shared_ptr<RgbaColor>, Color, TextDraw_Color)
    QMK_TEXT_DRAW_PROPERTY_(TextAlignment, Alignment, TextDraw_Alignment)
    QMK_TEXT_DRAW_PROPERTY_(SlotContentRotate, Rotate, TextDraw_Rotate)
    QMK_TEXT_DRAW_PROPERTY_(unsigned int, MaxLineCount, TextDraw_MaxLineCount)
#undef QMK_TEXT_DRAW_PROPERTY_

private:
    std::string m_TextData;
    int m_ZIndex = 0;
    // Empty until set. The setter compares the pointers, not the coordinates: another Rect object
    // with equal numbers counts as a change and is announced, while altering the held object in
    // place does not pass through this setter.
    std::shared_ptr<Rect> m_DstRect;
    std::string m_FontName;
    double m_FontSize = 0.0;
    bool m_IsFontFamily = false;
    bool m_IsBold = false;
    bool m_IsItalic = false;
    // Empty until set, and compared by pointer like m_DstRect.
    std::shared_ptr<RgbaColor> m_Color;
    TextAlignment m_Alignment = TextAlignment::Left;
    SlotContentRotate m_Rotate = 0;
    unsigned int m_MaxLineCount = 0;
};

} // namespace qmk::model
