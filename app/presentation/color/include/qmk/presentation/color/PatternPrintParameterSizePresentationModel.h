// One parameter size (the correction step between neighbouring patterns)
// that the pattern print settings offer, for the pattern print settings
// panel and the user interface: its shown name, both ways (the identifier
// is not shown). One per item through convert.
#pragma once

// The base is generated from PatternPrintParameterSizePresentationModel.pm.
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PatternPrintParameterSizePresentationModel
    : public PatternPrintParameterSizePresentationModelBase {
public:
    // An empty name, no item.
    static std::shared_ptr<PatternPrintParameterSizePresentationModel> create();
};

} // namespace qmk::view_model
