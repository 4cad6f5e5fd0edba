// Stored properties of one side effect.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class RgbaColor;

class GWFrameSideEffectInfoBase : public Observable {
    QMK_MODEL_BASE(GWFrameSideEffectInfoBase)
    QMK_PROPERTY(GWFrameSideEffectType, Type, GWFrameSideEffectInfo_Type,
                 GWFrameSideEffectType::Image)
    // The localised name.
    QMK_PROPERTY(std::string, Name, GWFrameSideEffectInfo_Name)
    // Compared by the held object, not its colour.
    QMK_PROPERTY(std::shared_ptr<RgbaColor>, Color, GWFrameSideEffectInfo_Color)
};

} // namespace qmk::model
