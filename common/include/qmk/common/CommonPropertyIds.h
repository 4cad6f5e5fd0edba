// The property identifiers of the common value types (Rect, Size, Point, Range,
// Margin and their double variants, Length100mm, Size100mm, Margin100mm,
// RgbaColor, DateTime). Every number is the design's; the area has no reserve
// block. How an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Each row hands X a name and its number, so one list can be expanded in several ways by passing
// different macros. The numbers are written out because they don't follow from the position: 105
// is followed by 353, and a new row shifts none of the others. Rows are in ascending order of
// number, and no number or name occurs twice. The type is part of the name since types share
// property names: Rect_Left is 764 and RectDouble_Left is 749. Each row but the last ends in a
// backslash; a // comment inside the list would swallow the rows after it.
#define QMK_COMMON_PROPERTY_IDS(X)                                                                 \
    X(DateTime_DateTime, 104)                                                                      \
    X(DateTime_UtcDateTime, 105)                                                                   \
    X(Length100mm_AllowSign, 353)                                                                  \
    X(Length100mm_Text, 354)                                                                       \
    X(Length100mm_Value, 355)                                                                      \
    X(Margin100mm_Bottom, 471)                                                                     \
    X(Margin100mm_Left, 472)                                                                       \
    X(Margin100mm_Right, 473)                                                                      \
    X(Margin100mm_Top, 474)                                                                        \
    X(MarginDouble_Bottom, 481)                                                                    \
    X(MarginDouble_Left, 482)                                                                      \
    X(MarginDouble_Right, 483)                                                                     \
    X(MarginDouble_Top, 484)                                                                       \
    X(Margin_Bottom, 485)                                                                          \
    X(Margin_Left, 486)                                                                            \
    X(Margin_Right, 487)                                                                           \
    X(Margin_Top, 488)                                                                             \
    X(PointDouble_X, 576)                                                                          \
    X(PointDouble_Y, 577)                                                                          \
    X(Point_X, 578)                                                                                \
    X(Point_Y, 579)                                                                                \
    X(Range_Max, 741)                                                                              \
    X(Range_Min, 742)                                                                              \
    X(RectDouble_Height, 748)                                                                      \
    X(RectDouble_Left, 749)                                                                        \
    X(RectDouble_Top, 750)                                                                         \
    X(RectDouble_Width, 751)                                                                       \
    X(Rect_Height, 763)                                                                            \
    X(Rect_Left, 764)                                                                              \
    X(Rect_Top, 765)                                                                               \
    X(Rect_Width, 766)                                                                             \
    X(RgbaColor_Alpha, 794)                                                                        \
    X(RgbaColor_Blue, 795)                                                                         \
    X(RgbaColor_Green, 796)                                                                        \
    X(RgbaColor_Red, 797)                                                                          \
    X(Size100mm_Height, 825)                                                                       \
    X(Size100mm_Width, 826)                                                                        \
    X(SizeDouble_Height, 827)                                                                      \
    X(SizeDouble_Width, 828)                                                                       \
    X(Size_Height, 829)                                                                            \
    X(Size_Width, 830)

// The list is passed by name, without parentheses, so it is not expanded here as an argument; the
// area macro can apply it to an X of its own, which then receives pairs such as Rect_Left and 764.
// A new identifier therefore needs just a new row above, and this line stays as it is. The area
// macro comes from PropertyId.h, so that include has to stand before this line, as does the list.
// The list macro is not undefined afterwards and stays visible to whatever includes this header,
// so its name must not be used for another list.
QMK_PROPERTY_ID_AREA(common, 0, -1, QMK_COMMON_PROPERTY_IDS)
