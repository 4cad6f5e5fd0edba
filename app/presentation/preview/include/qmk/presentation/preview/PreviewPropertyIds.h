// The property identifiers of the preview's observable presentation models,
// in the area's block 16300-16499. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_PREVIEW_PROPERTY_IDS(X)                                                             \
    X(PreviewInformationAreaPresentationModel_LeftContentItem, 16300)                              \
    X(PreviewInformationAreaPresentationModel_RightContentItem, 16301)                             \
    X(MouseCursorPresentationModel_MouseCursorType, 502)

QMK_PROPERTY_ID_AREA(pm_preview, 16300, 16599, QMK_PM_PREVIEW_PROPERTY_IDS)
