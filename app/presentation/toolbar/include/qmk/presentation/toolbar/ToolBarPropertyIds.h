// The property identifiers of the tool bar and the thumbnail strip, in the
// area's block 17400-17499 (the numbers below 10000 are the design's). How an
// area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_TOOLBAR_PROPERTY_IDS(X)                                                             \
    X(DragEventDataPresentationModel_AllowedEffects, 110)                                          \
    X(DragEventDataPresentationModel_DropIndex, 111)                                               \
    X(DragEventDataPresentationModel_Effects, 112)                                                 \
    X(DragEventDataPresentationModel_Files, 113)                                                   \
    X(DragEventDataPresentationModel_ItemImageIds, 114)                                            \
    X(DragEventDataPresentationModel_ItemIndexes, 115)                                             \
    X(DragEventDataPresentationModel_Position, 116)                                                \
    X(DragEventDataPresentationModel_SourceType, 117)                                              \
    X(ThumbnailAreaPresentationModel_ArrangedThumbnailItems, 881)                                  \
    X(ThumbnailAreaPresentationModel_CanDeleteThumbnail, 882)                                      \
    X(ThumbnailAreaPresentationModel_CanSortByDate, 883)                                           \
    X(ThumbnailAreaPresentationModel_CanSortByDefaults, 884)                                       \
    X(ThumbnailAreaPresentationModel_CanSortByName, 885)                                           \
    X(ThumbnailAreaPresentationModel_CanSortByOrientation, 886)                                    \
    X(ThumbnailAreaPresentationModel_CanSortByReversing, 887)                                      \
    X(ThumbnailAreaPresentationModel_CurrentGWPreviewType, 888)                                    \
    X(ThumbnailAreaPresentationModel_CurrentLayoutCategory, 889)                                   \
    X(ThumbnailAreaPresentationModel_ImageRoot, 890)                                               \
    X(ThumbnailAreaPresentationModel_IsDeployed, 891)                                              \
    X(ThumbnailAreaPresentationModel_MaxCountPerImage, 892)                                        \
    X(ThumbnailAreaPresentationModel_Mediator, 893)                                                \
    X(ThumbnailAreaPresentationModel_Model, 894)                                                   \
    X(ThumbnailAreaPresentationModel_Owner, 895)                                                   \
    X(ThumbnailAreaPresentationModel_Thumbnail, 896)                                               \
    X(ThumbnailAreaPresentationModel_ThumbnailItems, 897)                                          \
    X(ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable, 934)                                   \
    X(ToolBarAreaPresentationModel_IsGotoNextPageEnable, 936)                                      \
    X(ToolBarAreaPresentationModel_IsGotoPreviousPageEnable, 937)                                  \
    X(ToolBarAreaPresentationModel_IsPageAddEnable, 939)                                           \
    X(ToolBarAreaPresentationModel_IsPageDeleteEnable, 940)                                        \
    X(ToolBarAreaPresentationModel_IsZoomInEnable, 943)                                            \
    X(ToolBarAreaPresentationModel_IsZoomOutEnable, 944)                                           \
    X(ToolBarContextPresentationModel_IsPageAddEnable, 17400)                                      \
    X(ToolBarContextPresentationModel_IsPageDeleteEnable, 17401)                                   \
    X(ToolBarContextPresentationModel_PaperOrient, 17402)                                          \
    X(ToolBarContextPresentationModel_IsGotoPreviousPageEnable, 17403)                             \
    X(ToolBarContextPresentationModel_IsGotoNextPageEnable, 17404)                                 \
    X(ToolBarContextPresentationModel_CurrentPageNum, 17405)                                       \
    X(ToolBarContextPresentationModel_TotalPageCount, 17406)                                       \
    X(ToolBarContextPresentationModel_IsPageAddDeleteVisibility, 17407)                            \
    X(ToolBarAreaPresentationModel_Owner, 17410)                                                   \
    X(ToolBarAreaPresentationModel_Model, 17411)                                                   \
    X(ToolBarAreaPresentationModel_Mediator, 17412)                                                \
    X(ToolBarAreaPresentationModel_Layout, 17413)                                                  \
    X(ToolBarAreaPresentationModel_ColorManagement, 17414)                                         \
    X(ToolBarAreaPresentationModel_LayoutCategoryType, 17415)                                      \
    X(ToolBarAreaPresentationModel_ObservingCurrentLayoutCategoryType, 17416)                      \
    X(ToolBarAreaPresentationModel_GalleryWrap, 17417)                                             \
    X(ToolBarAreaPresentationModel_Context, 17418)                                                 \
    X(ToolBarAreaPresentationModel_ZoomPresetItems, 17419)                                         \
    X(ToolBarAreaPresentationModel_CurrentZoomPresetID, 17420)                                     \
    X(ToolBarAreaPresentationModel_IsFitEnable, 17421)                                             \
    X(ToolBarAreaPresentationModel_PaperOrient, 17422)                                             \
    X(ToolBarAreaPresentationModel_CurrentPageDirectionID, 17423)                                  \
    X(ToolBarAreaPresentationModel_CurrentPreviewTypeID, 17424)                                    \
    X(ToolBarAreaPresentationModel_IsPreviewTypeEnable, 17425)                                     \
    X(ToolBarAreaPresentationModel_IsSoftProofing, 17426)                                          \
    X(ToolBarAreaPresentationModel_CurrentPageNum, 17427)                                          \
    X(ToolBarAreaPresentationModel_TotalPageCount, 17428)                                          \
    X(ToolBarAreaPresentationModel_DisplayPreviewScaleString, 17429)                               \
    X(ToolBarAreaPresentationModel_IsPageAddDeleteVisibility, 17430)                               \
    X(ToolBarAreaPresentationModel_GwPreviewType, 17431)

QMK_PROPERTY_ID_AREA(pm_toolbar, 17400, 17499, QMK_PM_TOOLBAR_PROPERTY_IDS)
