// The property identifiers of the image model. Numbers from the design are
// written out; properties without one take the next free number of the
// reserve block 13000-13999. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Each entry hands X a property name and its number, so one list can be expanded in several ways
// by passing different macros for X. ImageIDBase, for example, names ImageID_Id (245) and
// ImageID_SourceIndex (246) in its property declarations. The list is one logical line: each line
// but the last ends in a backslash, so an entry added after Thumbnail_ThumbnailItems needs a
// backslash on that line first. A // comment between the entries would swallow the rest of the
// list, because lines are joined before comments are removed.
#define QMK_IMAGE_PROPERTY_IDS(X)                                                                  \
    X(ImageID_Id, 245)                                                                             \
    X(ImageID_SourceIndex, 246)                                                                    \
    X(ImageRoot_CanAddImageFile, 247)                                                              \
    X(ImageRoot_MainImages, 248)                                                                   \
    X(ImageRoot_MasterImages, 249)                                                                 \
    X(Image_Count, 255)                                                                            \
    X(Image_Id, 256)                                                                               \
    X(Image_IsInvalid, 257)                                                                        \
    X(Image_Name, 258)                                                                             \
    X(ThumbnailDataDouble_ImageID, 898)                                                            \
    X(ThumbnailDataDouble_Position_gunit, 899)                                                     \
    X(ThumbnailDataInt_ImageID, 900)                                                               \
    X(ThumbnailDataInt_Position_100mm, 901)                                                        \
    X(ThumbnailItem_Count, 902)                                                                    \
    X(ThumbnailItem_ImageID, 903)                                                                  \
    X(ThumbnailItem_IsInvalid, 904)                                                                \
    X(ThumbnailItem_IsPrint, 905)                                                                  \
    X(ThumbnailItem_Model, 906)                                                                    \
    X(ThumbnailItem_Name, 907)                                                                     \
    X(ThumbnailItem_SplitIndex, 908)                                                               \
    X(ThumbnailItem_Thumbnail, 909)                                                                \
    X(Thumbnail_IsExistImageCount, 910)                                                            \
    X(Thumbnail_MaxCountPerImage, 911)                                                             \
    X(Thumbnail_ThumbnailItems, 912)

// The list is passed by its bare name. Without parentheses after it a function-like macro is not
// expanded, so the area macro can apply it to an X of its own. The listed numbers run from 245 to
// 912, so none lies in the block yet and 13000 is its first free number.
QMK_PROPERTY_ID_AREA(image, 13000, 13999, QMK_IMAGE_PROPERTY_IDS)
