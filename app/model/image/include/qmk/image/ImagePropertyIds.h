// The property identifiers of the image model. Numbers from the design are
// written out; properties without one take the next free number of the
// reserve block 13000-13999. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_IMAGE_PROPERTY_IDS(X)                                                                  \
    X(ImageID_Id, 245)                                                                             \
    X(ImageID_SourceIndex, 246)                                                                    \
    X(Image_Count, 255)                                                                            \
    X(Image_Id, 256)                                                                               \
    X(Image_IsInvalid, 257)                                                                        \
    X(Image_Name, 258)

QMK_PROPERTY_ID_AREA(image, 13000, 13999, QMK_IMAGE_PROPERTY_IDS)
