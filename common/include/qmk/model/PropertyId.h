// The single enumeration of the properties of every model and presentation
// model. Observers switch over it and change tracking records it; the values
// never leave the running application.
//
// Entries are named Class_Property. Each area keeps its own section below and
// only appends to it. Where a property's number is known from the design it is
// written out; properties without one take the next free value of their
// area's reserve block (given in the section's heading), so two areas never
// collide.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class PropertyId : int32_t {
    // --- common value types --------------------------------------------------
    DateTime_DateTime = 104,
    DateTime_UtcDateTime = 105,
    Length100mm_AllowSign = 353,
    Length100mm_Text = 354,
    Length100mm_Value = 355,
    Margin100mm_Bottom = 471,
    Margin100mm_Left = 472,
    Margin100mm_Right = 473,
    Margin100mm_Top = 474,
    MarginDouble_Bottom = 481,
    MarginDouble_Left = 482,
    MarginDouble_Right = 483,
    MarginDouble_Top = 484,
    Margin_Bottom = 485,
    Margin_Left = 486,
    Margin_Right = 487,
    Margin_Top = 488,
    PointDouble_X = 576,
    PointDouble_Y = 577,
    Point_X = 578,
    Point_Y = 579,
    Range_Max = 741,
    Range_Min = 742,
    RectDouble_Height = 748,
    RectDouble_Left = 749,
    RectDouble_Top = 750,
    RectDouble_Width = 751,
    Rect_Height = 763,
    Rect_Left = 764,
    Rect_Top = 765,
    Rect_Width = 766,
    RgbaColor_Alpha = 794,
    RgbaColor_Blue = 795,
    RgbaColor_Green = 796,
    RgbaColor_Red = 797,
    Size100mm_Height = 825,
    Size100mm_Width = 826,
    SizeDouble_Height = 827,
    SizeDouble_Width = 828,
    Size_Height = 829,
    Size_Width = 830,

    // --- environment and main model (reserve 10000-10999) ---------------------

    // --- layout document model (reserve 11000-11999) --------------------------

    // --- layout generation and pattern print (reserve 12000-12999) ------------

    // --- images (reserve 13000-13999) -----------------------------------------

    // --- print settings, print job (reserve 14000-14999) ----------------------

    // --- colour management, gallery wrap, user data (reserve 15000-15999) -----

    // --- presentation models (reserve 16000-17999) ----------------------------

    // --- tests only (reserve 90000-90999) ---------------------------------------
    Test_Value = 90000,
    Test_Ratio = 90001,
    Test_Name = 90002,
    Test_List = 90003,
    Test_Child = 90004,
    Test_ObservingValue = 90005,
    Test_ObservingInner = 90006,
    Test_ObservingInnerValue = 90007,
    Test_Inner = 90008,
};

} // namespace qmk::model
