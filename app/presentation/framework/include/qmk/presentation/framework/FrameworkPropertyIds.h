// The property identifiers of the presentation-model framework's observable
// presentation models. Numbers below 10000 are the design's; new ones take
// the next free number of the area's block 16000-16099. How an area declares
// its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_FRAMEWORK_PROPERTY_IDS(X)                                                           \
    X(RectDoublePresentationModel_Height, 743)                                                     \
    X(RectDoublePresentationModel_Left, 744)                                                       \
    X(RectDoublePresentationModel_Model, 745)                                                      \
    X(RectDoublePresentationModel_Top, 746)                                                        \
    X(RectDoublePresentationModel_Width, 747)                                                      \
    X(RequestStatusInfoPresentationModel_Model, 16000)                                             \
    X(RequestStatusInfoPresentationModel_RequestStatus, 792)

QMK_PROPERTY_ID_AREA(pm_framework, 16000, 16099, QMK_PM_FRAMEWORK_PROPERTY_IDS)
