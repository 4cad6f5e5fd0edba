// One monochrome contrast preset of the corrections for the colour
// adjustment panel and the user interface: its identifier and shown name,
// both ways. One per preset through convert.
#pragma once

// The base is generated from MonochromeContrastyDataPresentationModel.pm.
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class MonochromeContrastyDataPresentationModel
    : public MonochromeContrastyDataPresentationModelBase {
public:
    // Identifier 0, an empty name, no preset.
    static std::shared_ptr<MonochromeContrastyDataPresentationModel> create();
};

} // namespace qmk::view_model
