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
    CenterAlignment_Id = 20,
    CenterAlignment_Name = 21,
    ImageSlotInfo_AspectRatio = 250,
    ImageSlotInfo_IsAspectRatioFixed = 251,
    ImageSlotInfo_IsInscribed = 252,
    ImageSlotInfo_Rect_100mm = 253,
    ImageSlotInfo_Rotate = 254,
    LayoutCategoryType_CurrentLayoutCategoryType = 271,
    LayoutCategoryType_LayoutCategoryTypes = 272,
    LayoutInfo_CurrentImageSlotInfo = 273,
    LayoutInfo_CurrentLayoutPageInfo = 274,
    LayoutInfo_CurrentPageNum = 275,
    LayoutInfo_IsExistEffectivePage = 276,
    LayoutInfo_IsGotoNextPageEnable = 277,
    LayoutInfo_IsGotoPreviousPageEnable = 278,
    LayoutInfo_IsPageAddEnable = 279,
    LayoutInfo_IsPageDeleteEnable = 280,
    LayoutInfo_LayoutPages = 281,
    LayoutInfo_ObservingCurrentImageSlots = 282,
    LayoutInfo_PaperOrient = 283,
    LayoutInfo_TotalPageCount = 284,
    LayoutInfo_CurrentPageDirection = 285,
    LayoutPageInfo_ImageSlots = 286,
    LayoutPageInfo_TextSlots = 287,
    LayoutSetting_CanBorderlessLayout = 296,
    LayoutSetting_CenterAlignments = 297,
    LayoutSetting_CurrentCenterAlignment = 298,
    LayoutSetting_CurrentImagePositionType = 299,
    LayoutSetting_CurrentMarginAlignment = 300,
    LayoutSetting_ImagePositionTypes = 301,
    LayoutSetting_InnerCustomPaperSizeMax_100mm = 302,
    LayoutSetting_IsApplyingAllImages = 303,
    LayoutSetting_IsApplyingAllPages = 304,
    LayoutSetting_IsBlackBlankArea = 305,
    LayoutSetting_IsBorderlessLayout = 306,
    LayoutSetting_IsCurrentInputBinRollPaper = 307,
    LayoutSetting_IsUsingRegistrationMarks = 308,
    LayoutSetting_LayoutCategoryType = 309,
    LayoutSetting_MarginAlignments = 310,
    LayoutSetting_PaperSizeInfo = 311,
    LayoutSetting_PrinterMarks = 312,
    LayoutSetting_RegisteredPresetLayoutTypes = 313,
    LayoutSetting_RegistrationMarks = 314,
    LayoutTypeInfo_LayoutID = 315,
    LayoutTypeInfo_Name = 316,
    LayoutTypeInfo_Type = 317,
    MarginAlignment_Id = 475,
    MarginAlignment_IsEnableChangeImageRectLeft = 476,
    MarginAlignment_IsEnableChangeImageRectTop = 477,
    MarginAlignment_Name = 478,
    PositionType_Id = 580,
    PositionType_Name = 581,
    // The printer marks' two properties that the layout settings mirror; they
    // move to the printer marks' own section when that model is built.
    PrinterMarks_IsUsingRegistrationMarks = 642,
    PrinterMarks_RegistrationMarks = 643,
    RegisterLayoutInfo_RegisteredCustomLayoutTypes = 767,
    RegisterLayoutManager_EditingRegisterLayoutTypes = 771,
    TextSlotInfo_Rect_100mm = 878,
    TextSlotInfo_Rotate = 879,
    TextSlotInfo_TextSlotType = 880,
    TypeInfo_Name = 981,
    TypeInfo_TypeID = 982,
    RegisterLayoutItem_IsExistingRegisterLayout = 11000,
    RegisterLayoutItem_LayoutID = 11001,
    RegisterLayoutItem_Name = 11002,

    // --- layout generation and pattern print (reserve 12000-12999) ------------
    TextDecoration_Font = 12000,
    TextDecoration_CurrentAlignment = 12001,
    TextDecoration_Color = 12002,
    DecorationSettings_PrintSettingInfoDecoration = 12003,
    DecorationSettings_PhotoInfoSettingDecoration = 12004,
    TextSlotContent_Text = 12005,
    TextSlotContent_Decoration = 12006,
    PrintPhotoInfo_PrintPhotoInfoType = 12007,
    PrintPhotoInfo_UsePrintPhotoInfo = 12008,
    TextSetting_IsPrintPrintSettings = 12009,
    TextSetting_CanPrintPrintSettings = 12010,
    TextSetting_IsPrintPhotoInfo = 12011,
    TextSetting_CanPrintPhotoInfo = 12012,
    TextSetting_IsPrintHeaderSettings = 12013,
    TextSetting_IsPrintFooterSettings = 12014,
    TextSetting_CanPrintHeaderSettings = 12015,
    TextSetting_CanPrintFooterSettings = 12016,
    TextSetting_HeaderText = 12017,
    TextSetting_FooterText = 12018,
    TextSetting_HeaderTextMaxLength = 12019,
    TextSetting_FooterTextMaxLength = 12020,
    TextSetting_CurrentHeaderFooterPositionIndex = 12021,
    TextSetting_CanHeaderFooterPositionSettings = 12022,
    TextSetting_IsAlignPhotoInfoWithHFPosition = 12023,
    TextSetting_CanAlignPhotoInfoWithHFPosition = 12024,
    PatternPrintColorBalanceType_Id = 547,
    PatternPrintColorBalanceType_Name = 548,
    PatternPrintParameterSize_Id = 549,
    PatternPrintParameterSize_Name = 550,
    PatternPrintPatternSize_Id = 551,
    PatternPrintPatternSize_Name = 552,
    PatternPrintSettings_ColorBalanceType = 553,
    PatternPrintSettings_ColorBalanceTypes = 554,
    PatternPrintSettings_CorrectionType = 555,
    PatternPrintSettings_ParameterSize = 556,
    PatternPrintSettings_ParameterSizes = 557,
    PatternPrintSettings_PatternSize = 558,
    PatternPrintSettings_PatternSizes = 559,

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
