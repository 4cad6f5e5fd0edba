// The property identifiers of the gallery-wrap models: the frame sizes, the
// frame thicknesses, the folding amount, the side effects, the image splits, the frame set, the
// frame setting, the image edit and the gallery wrap itself. Numbers from the design are written
// out; the area takes no reserve block of its own. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Pairs each gallery-wrap property name with a fixed number in one list, which the closing macro
// call turns into identifiers. Whatever macro is passed as X is applied to each pair, so names and
// numbers are kept in one place. The model bases give these names to their properties:
// GWFrameSizeInfo_Id, for instance, is 183. As the numbers are written out, moving an entry does
// not renumber the others, and gaps such as 149 and 188 to 194 stay open. A new entry needs an
// unused number and a trailing backslash unless it is last; a // comment inside would swallow the
// entries after it.
#define QMK_GALLERYWRAP_PROPERTY_IDS(X)                                                            \
    X(GalleryWrap_CanBorderlessLayout, 130)                                                        \
    X(GalleryWrap_CurrentImageID, 131)                                                             \
    X(GalleryWrap_CurrentPreviewType, 132)                                                         \
    X(GalleryWrap_CurrentPreviewTypeID, 133)                                                       \
    X(GalleryWrap_FrameSet, 134)                                                                   \
    X(GalleryWrap_FrameSetting, 135)                                                               \
    X(GalleryWrap_ImageIDs, 136)                                                                   \
    X(GalleryWrap_IsBorderlessLayout, 137)                                                         \
    X(GalleryWrap_PaperSizeInfo, 138)                                                              \
    X(GridPos_Column, 139)                                                                         \
    X(GridPos_Row, 140)                                                                            \
    X(GWFoldingAmount_IsUsing, 141)                                                                \
    X(GWFoldingAmount_Length_100mm, 142)                                                           \
    X(GWFoldingAmount_MaxLength_100mm, 143)                                                        \
    X(GWFoldingAmount_MinLength_100mm, 144)                                                        \
    X(GWFrameInfo_FrameNo, 145)                                                                    \
    X(GWFrameInfo_FrameRect_100mm, 146)                                                            \
    X(GWFrameInfo_GridPos, 147)                                                                    \
    X(GWFrameInfo_OuterSize_100mm, 148)                                                            \
    X(GWFrameSetting_FoldingAmount, 150)                                                           \
    X(GWFrameSetting_FrameActualSize_100mm, 151)                                                   \
    X(GWFrameSetting_FrameSideEffect, 152)                                                         \
    X(GWFrameSetting_FrameSize, 153)                                                               \
    X(GWFrameSetting_IsImageRotate90, 154)                                                         \
    X(GWFrameSetting_FrameSpaceLength_100mm, 155)                                                  \
    X(GWFrameSetting_FrameThickness, 156)                                                          \
    X(GWFrameSetting_HasFoldLine, 157)                                                             \
    X(GWFrameSetting_ImageSplit, 158)                                                              \
    X(GalleryWrap_IsRotate90Angle, 159)                                                            \
    X(GWFrameSetting_IsUsingRegistrationMarks, 160)                                                \
    X(GWFrameSetting_PrinterMarks, 161)                                                            \
    X(GWFrameSetting_RegistrationMarks, 162)                                                       \
    X(GWFrameSet_CurrentFrameInfo, 163)                                                            \
    X(GWFrameSet_CurrentPageNum, 164)                                                              \
    X(GWFrameSet_FrameInfos, 165)                                                                  \
    X(GWFrameSet_FramesCircumscribedSize_100mm, 166)                                               \
    X(GWFrameSet_Image, 167)                                                                       \
    X(GWFrameSet_ImageArea_100mm, 168)                                                             \
    X(GWFrameSet_ImageSize_100mm, 169)                                                             \
    X(GWFrameSet_IsExistEffectiveFrame, 170)                                                       \
    X(GWFrameSet_IsGotoNextPageEnable, 171)                                                        \
    X(GWFrameSet_IsGotoPreviousPageEnable, 172)                                                    \
    X(GWFrameSet_IsPageAddEnable, 173)                                                             \
    X(GWFrameSet_IsPageDeleteEnable, 174)                                                          \
    X(GWFrameSet_OuterSize_100mm, 175)                                                             \
    X(GWFrameSet_PaperOrient, 176)                                                                 \
    X(GWFrameSet_TotalPageCount, 177)                                                              \
    X(GWFrameSideEffectInfo_Color, 178)                                                            \
    X(GWFrameSideEffectInfo_Name, 179)                                                             \
    X(GWFrameSideEffectInfo_Type, 180)                                                             \
    X(GWFrameSideEffect_CurrentFrameSideEffect, 181)                                               \
    X(GWFrameSideEffect_FrameSideEffects, 182)                                                     \
    X(GWFrameSizeInfo_Id, 183)                                                                     \
    X(GWFrameSizeInfo_IsCustom, 184)                                                               \
    X(GWFrameSizeInfo_Name, 185)                                                                   \
    X(GWFrameSizeInfo_Size_100mm, 186)                                                             \
    X(GWFrameSizeInfo_Type, 187)                                                                   \
    X(GWFrameSize_CurrentFrameSize, 195)                                                           \
    X(GWFrameSize_CustomFrameSizes, 196)                                                           \
    X(GWFrameSize_FrameSizes, 197)                                                                 \
    X(GWFrameSize_IsEnabledBasedOnImageSize, 198)                                                  \
    X(GWFrameSize_PresetFrameSizes, 199)                                                           \
    X(GWFrameThicknessInfo_DisplayName, 200)                                                       \
    X(GWFrameThicknessInfo_Id, 201)                                                                \
    X(GWFrameThicknessInfo_IsCustom, 202)                                                          \
    X(GWFrameThicknessInfo_Thickness_100mm, 203)                                                   \
    X(GWFrameThickness_CurrentFrameThickness, 204)                                                 \
    X(GWFrameThickness_FrameThicknesses, 205)                                                      \
    X(GWFrameThickness_MaxFrameThickness_100mm, 206)                                               \
    X(GWFrameThickness_MinFrameThickness_100mm, 207)                                               \
    X(GWImageEdit_EdittableRect_px, 210)                                                           \
    X(GWImageEdit_ImageDraw_px, 211)                                                               \
    X(GWImageSplitInfo_Name, 214)                                                                  \
    X(GWImageSplitInfo_NumOfColumns, 215)                                                          \
    X(GWImageSplitInfo_NumOfRows, 216)                                                             \
    X(GWImageSplitInfo_Type, 217)                                                                  \
    X(GWImageSplit_CurrentImageSplit, 218)                                                         \
    X(GWImageSplit_ImageSplits, 219)

// The list is passed by name, without parentheses, so it is not expanded here but handed on for
// the area macro to apply to an X of its own. It has to be defined by the time this call is
// expanded, which is why the call comes after it.
QMK_PROPERTY_ID_AREA(gallerywrap, 0, -1, QMK_GALLERYWRAP_PROPERTY_IDS)
