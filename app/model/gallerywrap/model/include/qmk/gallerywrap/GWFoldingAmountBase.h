// Stored properties of the folding amount: the length folded round the back
// of the frame, whether it is used, and its limits.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>

namespace qmk::model {

class GWFoldingAmountBase : public Observable {
    QMK_MODEL_BASE(GWFoldingAmountBase)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, Length_100mm, GWFoldingAmount_Length_100mm)
    QMK_PROPERTY(bool, IsUsing, GWFoldingAmount_IsUsing, false)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, MinLength_100mm, GWFoldingAmount_MinLength_100mm)
    QMK_PROPERTY(std::shared_ptr<Length100mm>, MaxLength_100mm, GWFoldingAmount_MaxLength_100mm)
};

} // namespace qmk::model
