// One colour-balance direction that the pattern print settings offer, for
// the pattern print settings panel and the user interface: its shown name,
// both ways (the identifier is not shown). One per item through convert.
#pragma once

// The base is generated from PatternPrintColorBalanceTypePresentationModel.pm.
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PatternPrintColorBalanceTypePresentationModel
    : public PatternPrintColorBalanceTypePresentationModelBase {
public:
    // An empty name, no item.
    static std::shared_ptr<PatternPrintColorBalanceTypePresentationModel> create();
};

} // namespace qmk::view_model
