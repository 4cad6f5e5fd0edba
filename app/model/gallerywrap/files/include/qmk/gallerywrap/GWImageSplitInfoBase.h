// Stored properties of one image split.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWImageSplitType.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <string>

namespace qmk::model {

// Holds an image split's kind, name, rows and columns as observable properties. Both counts start
// at 0, below the minimum of 1 that GWImageSplitData::isValid asks for.
class GWImageSplitInfoBase : public Observable {
    QMK_MODEL_BASE(GWImageSplitInfoBase)
    QMK_PROPERTY(GWImageSplitType, Type, GWImageSplitInfo_Type, 0)
    QMK_PROPERTY(std::string, Name, GWImageSplitInfo_Name)
    QMK_PROPERTY(int32_t, NumOfColumns, GWImageSplitInfo_NumOfColumns, 0)
    QMK_PROPERTY(int32_t, NumOfRows, GWImageSplitInfo_NumOfRows, 0)
};

} // namespace qmk::model
