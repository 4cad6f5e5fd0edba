// The property identifiers of the tool bar and the thumbnail strip, in the
// area's block 17400-17499 (the numbers below 10000 are the design's). How an
// area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_TOOLBAR_PROPERTY_IDS(X)                                                             \
    X(ThumbnailAreaPresentationModel_CanDeleteThumbnail, 882)                                      \
    X(ThumbnailAreaPresentationModel_CanSortByDate, 883)                                           \
    X(ThumbnailAreaPresentationModel_CanSortByDefaults, 884)                                       \
    X(ThumbnailAreaPresentationModel_CanSortByName, 885)                                           \
    X(ThumbnailAreaPresentationModel_CanSortByOrientation, 886)                                    \
    X(ThumbnailAreaPresentationModel_CanSortByReversing, 887)                                      \
    X(ThumbnailAreaPresentationModel_IsDeployed, 891)                                              \
    X(ToolBarAreaPresentationModel_IsAutoArrangeSlotEnable, 934)                                   \
    X(ToolBarAreaPresentationModel_IsGotoNextPageEnable, 936)                                      \
    X(ToolBarAreaPresentationModel_IsGotoPreviousPageEnable, 937)                                  \
    X(ToolBarAreaPresentationModel_IsPageAddEnable, 939)                                           \
    X(ToolBarAreaPresentationModel_IsPageDeleteEnable, 940)                                        \
    X(ToolBarAreaPresentationModel_IsZoomInEnable, 943)                                            \
    X(ToolBarAreaPresentationModel_IsZoomOutEnable, 944)

QMK_PROPERTY_ID_AREA(pm_toolbar, 17400, 17499, QMK_PM_TOOLBAR_PROPERTY_IDS)
