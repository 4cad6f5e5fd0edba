// The property identifiers of the print job model: its draw items, the
// printer and registration marks and the render holding a page's draw
// items. Numbers from the design are written out; properties without one
// take the next free number of the reserve block 14500-14999 (the print
// settings keep 14000-14499). How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// The list defines nothing by itself: it applies the macro passed as X to each pair of name and
// number, so one list can serve several expansions. QMK_PROPERTY refers to these names, as
// ImageDrawBase does with ImageDraw_Alpha. Entries are grouped by name, not by number, which is
// why the Print block at 732 stands before PrinterMarks at 642. Each number may occur once. Every
// line but the last ends in a backslash with nothing after it; a line comment inside the list
// would swallow the entries that follow. A gap such as 791 is no free number: a property without a
// design number goes into the reserve block.
#define QMK_PRINTJOB_PROPERTY_IDS(X)                                                               \
    X(ImageDraw_Alpha, 234)                                                                        \
    X(ImageDraw_DstRect, 235)                                                                      \
    X(ImageDraw_ImageData, 236)                                                                    \
    X(ImageDraw_ImageID, 237)                                                                      \
    X(ImageDraw_ImageItemId, 238)                                                                  \
    X(ImageDraw_IsInscribed, 239)                                                                  \
    X(ImageDraw_RequestStatus, 240)                                                                \
    X(ImageDraw_RequestStatusInfo, 241)                                                            \
    X(ImageDraw_Rotate, 242)                                                                       \
    X(ImageDraw_SrcRect, 243)                                                                      \
    X(ImageDraw_ZIndex, 244)                                                                       \
    X(LineDraw_EndPoint_100mm, 362)                                                                \
    X(LineDraw_StartPoint_100mm, 363)                                                              \
    X(LineDraw_Stroke, 364)                                                                        \
    X(LineDraw_StrokeThickness, 365)                                                               \
    X(LineDraw_ZIndex, 366)                                                                        \
    X(PrintMediator_CurrentPageNumber, 655)                                                        \
    X(PrintMediator_CurrentPrintProgressValue, 656)                                                \
    X(PrintMediator_TotalPageCount, 657)                                                           \
    X(Print_BandCountPerPage, 732)                                                                 \
    X(Print_CurrentImageDraws, 733)                                                                \
    X(Print_CurrentPageNumber, 734)                                                                \
    X(Print_OutputResolution, 735)                                                                 \
    X(Print_TotalPageCount, 736)                                                                   \
    X(PrinterMarks_IsUsingRegistrationMarks, 642)                                                  \
    X(PrinterMarks_RegistrationMarks, 643)                                                         \
    X(RectDraw_DstRect, 758)                                                                       \
    X(RectDraw_Fill, 759)                                                                          \
    X(RectDraw_Stroke, 760)                                                                        \
    X(RectDraw_StrokeThickness, 761)                                                               \
    X(RectDraw_ZIndex, 762)                                                                        \
    X(RegistrationMarks_CornerMarksTypes, 776)                                                     \
    X(RegistrationMarks_CurrentCornerMarksTypeIndex, 777)                                          \
    X(RegistrationMarks_IsUsingCenterMarks, 778)                                                   \
    X(RegistrationMarks_IsUsingCornerMarks, 779)                                                   \
    X(RegistrationMarks_IsUsingInnerCornerMarks, 780)                                              \
    X(RegistrationMarks_NumberOfDecimals, 781)                                                     \
    X(RegistrationMarks_OffsetPositionMaximum_100mm, 782)                                          \
    X(RegistrationMarks_OffsetPositionMinimum_100mm, 783)                                          \
    X(RegistrationMarks_OffsetPositionUnit, 784)                                                   \
    X(RegistrationMarks_OffsetPosition_100mm, 785)                                                 \
    X(Render_ImageDrawContents, 786)                                                               \
    X(Render_IsSuspendCreateImage, 787)                                                            \
    X(Render_LineDrawContents, 788)                                                                \
    X(Render_RectDrawContents, 789)                                                                \
    X(Render_TextDrawContents, 790)                                                                \
    X(RequestStatusInfo_RequestStatus, 793)                                                        \
    X(TextDraw_Alignment, 847)                                                                     \
    X(TextDraw_Color, 848)                                                                         \
    X(TextDraw_DstRect, 849)                                                                       \
    X(TextDraw_FontName, 850)                                                                      \
    X(TextDraw_FontSize, 851)                                                                      \
    X(TextDraw_IsBold, 852)                                                                        \
    X(TextDraw_IsFontFamily, 853)                                                                  \
    X(TextDraw_IsItalic, 854)                                                                      \
    X(TextDraw_MaxLineCount, 855)                                                                  \
    X(TextDraw_Rotate, 856)                                                                        \
    X(TextDraw_TextData, 857)                                                                      \
    X(TextDraw_ZIndex, 858)

// Hands over the list by its bare name; without parentheses it is not expanded here but left for
// the area macro to apply. The list has to be defined above this line. The two bounds are the
// reserve block and not the range of the numbers listed: those run from 234 to 858 and all lie
// outside it, so the bounds must not be narrowed to fit them. No entry uses the block so far,
// which makes 14500 the first number to hand out and leaves room for 500. The block must stay
// clear of the print settings, which end at 14499.
QMK_PROPERTY_ID_AREA(printjob, 14500, 14999, QMK_PRINTJOB_PROPERTY_IDS)
