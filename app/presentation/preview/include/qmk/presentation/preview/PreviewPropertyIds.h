// The property identifiers of the preview's observable presentation models,
// in the area's block 16300-16599; the numbers of the cursor, the preview
// area and the menu controller are the design's. How an area declares its
// identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_PREVIEW_PROPERTY_IDS(X)                                                             \
    X(PreviewInformationAreaPresentationModel_LeftContentItem, 16300)                              \
    X(PreviewInformationAreaPresentationModel_RightContentItem, 16301)                             \
    X(MouseCursorPresentationModel_MouseCursorType, 502)                                           \
    X(PreviewAreaPresentationModel_AffineTransform, 583)                                           \
    X(PreviewAreaPresentationModel_AuxiliaryDraws_gunit, 584)                                      \
    X(PreviewAreaPresentationModel_AuxiliaryLineDraws_gunit, 585)                                  \
    X(PreviewAreaPresentationModel_CanRollPaperPreview, 586)                                       \
    X(PreviewAreaPresentationModel_CurrentGWPreviewType, 587)                                      \
    X(PreviewAreaPresentationModel_CurrentLayoutInfo, 588)                                         \
    X(PreviewAreaPresentationModel_CurrentLayoutSetting, 589)                                      \
    X(PreviewAreaPresentationModel_CurrentPageDirection, 590)                                      \
    X(PreviewAreaPresentationModel_CurrentPaperSizeInfo, 591)                                      \
    X(PreviewAreaPresentationModel_CurrentPreviewType, 592)                                        \
    X(PreviewAreaPresentationModel_CurrentZoomPreset, 593)                                         \
    X(PreviewAreaPresentationModel_DisplayArea_gunit, 594)                                         \
    X(PreviewAreaPresentationModel_DrawArea_gunit, 595)                                            \
    X(PreviewAreaPresentationModel_IconDraws_gunit, 596)                                           \
    X(PreviewAreaPresentationModel_ImageDraws_100mm, 597)                                          \
    X(PreviewAreaPresentationModel_InformationArea, 598)                                           \
    X(PreviewAreaPresentationModel_IsGWPreviewTypeSwitchVisibility, 599)                           \
    X(PreviewAreaPresentationModel_IsGWPrintPreview, 600)                                          \
    X(PreviewAreaPresentationModel_IsGWWholePreview, 601)                                          \
    X(PreviewAreaPresentationModel_IsPreviewTypeVisibility, 602)                                   \
    X(PreviewAreaPresentationModel_IsSuspendCreateImage, 603)                                      \
    X(PreviewAreaPresentationModel_Layout, 604)                                                    \
    X(PreviewAreaPresentationModel_LayoutCategoryType, 605)                                        \
    X(PreviewAreaPresentationModel_LineDraws_100mm, 606)                                           \
    X(PreviewAreaPresentationModel_Mediator, 607)                                                  \
    X(PreviewAreaPresentationModel_MenuController, 608)                                            \
    X(PreviewAreaPresentationModel_Model, 609)                                                     \
    X(PreviewAreaPresentationModel_MouseCursor, 610)                                               \
    X(PreviewAreaPresentationModel_MouseCursorType, 611)                                           \
    X(PreviewAreaPresentationModel_Owner, 612)                                                     \
    X(PreviewAreaPresentationModel_PaperOrient, 613)                                               \
    X(PreviewAreaPresentationModel_PaperSize, 614)                                                 \
    X(PreviewAreaPresentationModel_PreviewImageDraws_mm, 615)                                      \
    X(PreviewAreaPresentationModel_PreviewLineDraws_mm, 616)                                       \
    X(PreviewAreaPresentationModel_PreviewRectDraws_mm, 617)                                       \
    X(PreviewAreaPresentationModel_PreviewTextDraws_mm, 618)                                       \
    X(PreviewAreaPresentationModel_PreviewUpsideAngle, 619)                                        \
    X(PreviewAreaPresentationModel_RectDraws_100mm, 620)                                           \
    X(PreviewAreaPresentationModel_Render, 621)                                                    \
    X(PreviewAreaPresentationModel_TextDraws_100mm, 622)                                           \
    X(MenuControllerPresentationModel_DisplayArea_gunit, 491)                                      \
    X(MenuControllerPresentationModel_LeftClickMenu, 492)                                          \
    X(MenuControllerPresentationModel_Model, 493)                                                  \
    X(MenuControllerPresentationModel_Owner, 494)                                                  \
    X(MenuControllerPresentationModel_PreviewUpsideAngle, 495)                                     \
    X(MenuControllerPresentationModel_RightClickMenu, 496)

QMK_PROPERTY_ID_AREA(pm_preview, 16300, 16599, QMK_PM_PREVIEW_PROPERTY_IDS)
