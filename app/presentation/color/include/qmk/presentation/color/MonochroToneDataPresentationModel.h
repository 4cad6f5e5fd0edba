// One monochrome tone preset of the corrections for the colour adjustment
// panel and the user interface: its identifier and shown name, both ways
// (its point is not shown). One per preset through convert.
#pragma once

// The base is generated from MonochroToneDataPresentationModel.pm.
#include "qmk/presentation/color/MonochroToneDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class MonochroToneDataPresentationModel : public MonochroToneDataPresentationModelBase {
public:
    // Identifier 0, an empty name, no preset.
    static std::shared_ptr<MonochroToneDataPresentationModel> create();
};

} // namespace qmk::view_model
