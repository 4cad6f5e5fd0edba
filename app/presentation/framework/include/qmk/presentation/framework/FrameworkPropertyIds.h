// The property identifiers of the presentation-model framework's observable
// presentation models. Numbers below 10000 are the design's; new ones take
// the next free number of the area's block 16000-16099. How an area declares
// its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_FRAMEWORK_PROPERTY_IDS(X)                                                           \
    X(ImageDrawPresentationModel_Alpha, 224)                                                       \
    X(ImageDrawPresentationModel_DstRect, 225)                                                     \
    X(ImageDrawPresentationModel_ImageData, 226)                                                   \
    X(ImageDrawPresentationModel_IsInscribed, 227)                                                 \
    X(ImageDrawPresentationModel_Model, 228)                                                       \
    X(ImageDrawPresentationModel_RequestStatus, 229)                                               \
    X(ImageDrawPresentationModel_RequestStatusInfo, 230)                                           \
    X(ImageDrawPresentationModel_Rotate, 231)                                                      \
    X(ImageDrawPresentationModel_SrcRect, 232)                                                     \
    X(ImageDrawPresentationModel_ZIndex, 233)                                                      \
    X(LineDrawPresentationModel_EndPoint_100mm, 356)                                               \
    X(LineDrawPresentationModel_Model, 357)                                                        \
    X(LineDrawPresentationModel_StartPoint_100mm, 358)                                             \
    X(LineDrawPresentationModel_Stroke, 359)                                                       \
    X(LineDrawPresentationModel_StrokeThickness, 360)                                              \
    X(LineDrawPresentationModel_ZIndex, 361)                                                       \
    X(RectDrawPresentationModel_DstRect, 752)                                                      \
    X(RectDrawPresentationModel_Fill, 753)                                                         \
    X(RectDrawPresentationModel_Model, 754)                                                        \
    X(RectDrawPresentationModel_Stroke, 755)                                                       \
    X(RectDrawPresentationModel_StrokeThickness, 756)                                              \
    X(RectDrawPresentationModel_ZIndex, 757)                                                       \
    X(RectDoublePresentationModel_Height, 743)                                                     \
    X(RectDoublePresentationModel_Left, 744)                                                       \
    X(RectDoublePresentationModel_Model, 745)                                                      \
    X(RectDoublePresentationModel_Top, 746)                                                        \
    X(RectDoublePresentationModel_Width, 747)                                                      \
    X(RequestStatusInfoPresentationModel_Model, 16000)                                             \
    X(RequestStatusInfoPresentationModel_RequestStatus, 792)                                       \
    X(TextDrawPresentationModel_Alignment, 834)                                                    \
    X(TextDrawPresentationModel_Color, 835)                                                        \
    X(TextDrawPresentationModel_DstRect, 836)                                                      \
    X(TextDrawPresentationModel_FontName, 837)                                                     \
    X(TextDrawPresentationModel_FontSize, 838)                                                     \
    X(TextDrawPresentationModel_IsBold, 839)                                                       \
    X(TextDrawPresentationModel_IsFontFamily, 840)                                                 \
    X(TextDrawPresentationModel_IsItalic, 841)                                                     \
    X(TextDrawPresentationModel_MaxLineCount, 842)                                                 \
    X(TextDrawPresentationModel_Model, 843)                                                        \
    X(TextDrawPresentationModel_Rotate, 844)                                                       \
    X(TextDrawPresentationModel_TextData, 845)                                                     \
    X(TextDrawPresentationModel_ZIndex, 846)

QMK_PROPERTY_ID_AREA(pm_framework, 16000, 16099, QMK_PM_FRAMEWORK_PROPERTY_IDS)
