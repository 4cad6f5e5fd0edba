// One entry of the colour mode pop-up of the colour management area: the
// name, colour and monochrome flags and whether the mode uses a printer
// profile, mirrored from one colour mode of the colour management. One entry
// per colour mode (convert); every property is announced to observers (the
// area follows IsUsingProfile of its current entry).
#pragma once

#include "qmk/presentation/color/ColorModePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ColorModePresentationModel : public ColorModePresentationModelBase {
public:
    static std::shared_ptr<ColorModePresentationModel> create();
};

} // namespace qmk::view_model
