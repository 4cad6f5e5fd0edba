// Stored properties of the side effects and the chosen one.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWFrameSideEffectInfo.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

using GWFrameSideEffectInfoList = std::vector<std::shared_ptr<GWFrameSideEffectInfo>>;

// The choice is a shared pointer of its own, not an index into the list, so a new list does not by
// itself move it; code that replaces the effects must also choose again.
class GWFrameSideEffectBase : public Observable {
    QMK_MODEL_BASE(GWFrameSideEffectBase)
    QMK_PROPERTY(GWFrameSideEffectInfoList, FrameSideEffects, GWFrameSideEffect_FrameSideEffects)
    QMK_PROPERTY(std::shared_ptr<GWFrameSideEffectInfo>, CurrentFrameSideEffect,
                 GWFrameSideEffect_CurrentFrameSideEffect)
};

} // namespace qmk::model
