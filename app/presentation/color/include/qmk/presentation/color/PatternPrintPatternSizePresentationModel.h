// One pattern size that the pattern print settings offer, for the pattern
// print settings panel and the user interface: its shown name, both ways
// (the identifier is not shown). One per item through convert.
#pragma once

// The base is generated from PatternPrintPatternSizePresentationModel.pm.
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PatternPrintPatternSizePresentationModel
    : public PatternPrintPatternSizePresentationModelBase {
public:
    // An empty name, no item.
    static std::shared_ptr<PatternPrintPatternSizePresentationModel> create();
};

} // namespace qmk::view_model
