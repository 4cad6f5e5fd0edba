// The property identifiers of the layout document model. Numbers from the
// design are written out; properties without one take the next free number of
// the reserve block 11000-11999. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Keeps the area's identifiers as one list of name and number pairs, which the area declaration at
// the end of the file takes by its macro name. Property declarations such as those in
// LayoutSettingBase then use the names, and recievePropertyChanged gets such an identifier to tell
// which property was announced. Entries are not in numeric order: 768 to 770 come after 982, and
// 259 to 262 follow them, so search the whole list before taking a number. Each line but the last
// ends in a backslash; a line comment inside the list would swallow every entry after it, because
// lines are joined before comments are removed.
#define QMK_LAYOUT_PROPERTY_IDS(X)                                                                 \
    X(CenterAlignment_Id, 20)                                                                      \
    X(CenterAlignment_Name, 21)                                                                    \
    X(ImageSlotInfo_AspectRatio, 250)                                                              \
    X(ImageSlotInfo_IsAspectRatioFixed, 251)                                                       \
    X(ImageSlotInfo_IsInscribed, 252)                                                              \
    X(ImageSlotInfo_Rect_100mm, 253)                                                               \
    X(ImageSlotInfo_Rotate, 254)                                                                   \
    X(LayoutCategoryType_CurrentLayoutCategoryType, 271)                                           \
    X(LayoutCategoryType_LayoutCategoryTypes, 272)                                                 \
    X(LayoutInfo_CurrentImageSlotInfo, 273)                                                        \
    X(LayoutInfo_CurrentLayoutPageInfo, 274)                                                       \
    X(LayoutInfo_CurrentPageNum, 275)                                                              \
    X(LayoutInfo_IsExistEffectivePage, 276)                                                        \
    X(LayoutInfo_IsGotoNextPageEnable, 277)                                                        \
    X(LayoutInfo_IsGotoPreviousPageEnable, 278)                                                    \
    X(LayoutInfo_IsPageAddEnable, 279)                                                             \
    X(LayoutInfo_IsPageDeleteEnable, 280)                                                          \
    X(LayoutInfo_LayoutPages, 281)                                                                 \
    X(LayoutInfo_ObservingCurrentImageSlots, 282)                                                  \
    X(LayoutInfo_PaperOrient, 283)                                                                 \
    X(LayoutInfo_TotalPageCount, 284)                                                              \
    X(LayoutInfo_CurrentPageDirection, 285)                                                        \
    X(LayoutPageInfo_ImageSlots, 286)                                                              \
    X(LayoutPageInfo_TextSlots, 287)                                                               \
    X(LayoutSetting_CanBorderlessLayout, 296)                                                      \
    X(LayoutSetting_CenterAlignments, 297)                                                         \
    X(LayoutSetting_CurrentCenterAlignment, 298)                                                   \
    X(LayoutSetting_CurrentImagePositionType, 299)                                                 \
    X(LayoutSetting_CurrentMarginAlignment, 300)                                                   \
    X(LayoutSetting_ImagePositionTypes, 301)                                                       \
    X(LayoutSetting_InnerCustomPaperSizeMax_100mm, 302)                                            \
    X(LayoutSetting_IsApplyingAllImages, 303)                                                      \
    X(LayoutSetting_IsApplyingAllPages, 304)                                                       \
    X(LayoutSetting_IsBlackBlankArea, 305)                                                         \
    X(LayoutSetting_IsBorderlessLayout, 306)                                                       \
    X(LayoutSetting_IsCurrentInputBinRollPaper, 307)                                               \
    X(LayoutSetting_IsUsingRegistrationMarks, 308)                                                 \
    X(LayoutSetting_LayoutCategoryType, 309)                                                       \
    X(LayoutSetting_MarginAlignments, 310)                                                         \
    X(LayoutSetting_PaperSizeInfo, 311)                                                            \
    X(LayoutSetting_PrinterMarks, 312)                                                             \
    X(LayoutSetting_RegisteredPresetLayoutTypes, 313)                                              \
    X(LayoutSetting_RegistrationMarks, 314)                                                        \
    X(LayoutTypeInfo_LayoutID, 315)                                                                \
    X(LayoutTypeInfo_Name, 316)                                                                    \
    X(LayoutTypeInfo_Type, 317)                                                                    \
    X(MarginAlignment_Id, 475)                                                                     \
    X(MarginAlignment_IsEnableChangeImageRectLeft, 476)                                            \
    X(MarginAlignment_IsEnableChangeImageRectTop, 477)                                             \
    X(MarginAlignment_Name, 478)                                                                   \
    X(PositionType_Id, 580)                                                                        \
    X(PositionType_Name, 581)                                                                      \
    X(RegisterLayoutInfo_RegisteredCustomLayoutTypes, 767)                                         \
    X(RegisterLayoutManager_EditingRegisterLayoutTypes, 771)                                       \
    X(TextSlotInfo_Rect_100mm, 878)                                                                \
    X(TextSlotInfo_Rotate, 879)                                                                    \
    X(TextSlotInfo_TextSlotType, 880)                                                              \
    X(TypeInfo_Name, 981)                                                                          \
    X(TypeInfo_TypeID, 982)                                                                        \
    X(RegisterLayoutItem_IsExistingRegisterLayout, 768)                                            \
    X(RegisterLayoutItem_LayoutID, 769)                                                            \
    X(RegisterLayoutItem_Name, 770)                                                                \
    X(IndexLayout_Columns, 259)                                                                    \
    X(IndexLayout_LowerLimit, 260)                                                                 \
    X(IndexLayout_Rows, 261)                                                                       \
    X(IndexLayout_UpperLimit, 262)                                                                 \
    X(Layout_AspectRatioResizeUpsideRotate, 318)                                                   \
    X(Layout_CurrentImageMargin_100mm, 319)                                                        \
    X(Layout_CurrentLayoutInfo, 320)                                                               \
    X(Layout_CurrentLayoutTypeInfo, 321)                                                           \
    X(Layout_CustomLayoutTypeInfo, 322)                                                            \
    X(Layout_IsAlignSlotCenterEnable, 323)                                                         \
    X(Layout_IsAlignSlotCenterVisibility, 324)                                                     \
    X(Layout_IsAlignSlotHorizontalCenterEnable, 325)                                               \
    X(Layout_IsAlignSlotVerticalCenterEnable, 326)                                                 \
    X(Layout_IsAlignSlotVerticalCenterVisibility, 327)                                             \
    X(Layout_IsAutoArrangeSlotEnable, 328)                                                         \
    X(Layout_IsAutoArrangeSlotVisibility, 329)                                                     \
    X(Layout_IsAreaSelectMode, 330)                                                                \
    X(Layout_MaxImageMarginPosition_100mm, 331)                                                    \
    X(Layout_MaxImageMargin_100mm, 332)                                                            \
    X(Layout_MaxImageRect_100mm, 333)                                                              \
    X(Layout_MinImageMarginPosition_100mm, 334)                                                    \
    X(Layout_MinImageMargin_100mm, 335)                                                            \
    X(Layout_MinImageRect_100mm, 336)                                                              \
    X(Layout_ObservingAspectRatio, 337)                                                            \
    X(Layout_ObservingCurrentCenterAlignment, 338)                                                 \
    X(Layout_ObservingCurrentImageSlotInfo, 339)                                                   \
    X(Layout_ObservingCurrentImageSlotInfoRect, 340)                                               \
    X(Layout_ObservingCurrentImageSlots, 341)                                                      \
    X(Layout_ObservingCurrentMarginAlignment, 342)                                                 \
    X(Layout_ObservingCustomPaperSizeMax_100mm, 343)                                               \
    X(Layout_ObservingIsAspectRatioFix, 344)                                                       \
    X(Layout_ObservingIsBorderlessLayout, 345)                                                     \
    X(Layout_ObservingIsCurrentInputBinRollPaper, 346)                                             \
    X(Layout_ObservingLayoutCategoryType, 347)                                                     \
    X(Layout_ObservingPaperSizeInfo, 348)                                                          \
    X(Layout_RegisterLayoutInfo, 349)                                                              \
    X(Layout_Setting, 350)                                                                         \
    X(Layout_SwitchAlignment, 351)                                                                 \
    X(Layout_TextSetting, 352)

// The list is handed over by name without parentheses, so it is not expanded here and the area
// macro can supply its own X. The two numbers are the ends of the reserve block, not limits for
// the whole list: Layout_TextSetting with 352 lies outside them and is still a regular entry. No
// entry uses the block yet, so the first property without a design number would take 11000 and the
// next 11001. To append an entry after Layout_TextSetting, give that line a backslash first, or
// the new entry falls outside the macro.
QMK_PROPERTY_ID_AREA(layout, 11000, 11999, QMK_LAYOUT_PROPERTY_IDS)
