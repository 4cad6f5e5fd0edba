// Stored properties of an index layout: the grid of images on a page and the
// range the index-layout dialog lets the user choose from.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include <cstdint>

namespace qmk::model {

class IndexLayoutBase : public Observable {
    QMK_MODEL_BASE(IndexLayoutBase)
    QMK_PROPERTY(uint32_t, Rows, IndexLayout_Rows, 0)
    QMK_PROPERTY(uint32_t, Columns, IndexLayout_Columns, 0)
    QMK_PROPERTY(uint32_t, UpperLimit, IndexLayout_UpperLimit, 0)
    QMK_PROPERTY(uint32_t, LowerLimit, IndexLayout_LowerLimit, 0)
};

} // namespace qmk::model
