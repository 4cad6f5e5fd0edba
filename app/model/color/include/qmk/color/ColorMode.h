// One colour mode of the colour management: ICC profile, driver matching,
// no colour mode or grayscale, with its shown name.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>

namespace qmk::model {

class ColorMode : public Observable {
    QMK_MODEL_BASE(ColorMode)
    QMK_PROPERTY(ColorModeID, Id, ColorMode_Id, ColorModeID::ICCProfile)
    QMK_PROPERTY(std::string, Name, ColorMode_Name)
    QMK_PROPERTY(bool, IsColor, ColorMode_IsColor, false)
    QMK_PROPERTY(bool, IsMonochrome, ColorMode_IsMonochrome, false)
    QMK_PROPERTY(bool, IsUsingProfile, ColorMode_IsUsingProfile, false)

public:
    static std::shared_ptr<ColorMode> create() { return createInstance<ColorMode>(); }
};

} // namespace qmk::model
