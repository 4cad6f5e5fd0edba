// One print quality of the printer, bound to its record: identifier, name
// and the enabled and existing flags, mirrored in both directions. Every
// live quality record has exactly one presentation model.
#pragma once

// The base is generated from PrintQualityInfoPresentationModel.pm.
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrintQualityInfoPresentationModel : public PrintQualityInfoPresentationModelBase {
public:
    static std::shared_ptr<PrintQualityInfoPresentationModel> create();
};

} // namespace qmk::view_model
