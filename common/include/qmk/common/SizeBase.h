// Stored properties of the observable integer size.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Property.h"

#include <cstdint>

namespace qmk::model {

class SizeBase : public Observable {
    QMK_MODEL_BASE(SizeBase)
    QMK_PROPERTY(int32_t, Width, Size_Width)
    QMK_PROPERTY(int32_t, Height, Size_Height)
public:
    // Defined in the source file, which alone emits the class's virtual functions.
    ~SizeBase() override;
};

} // namespace qmk::model
