// The presentation model of one centring choice of the current slot: its id and name, both written
// back from the user interface.
// Obtained only through convert: one per live model item.
#pragma once

// The base is generated from CenterAlignmentPresentationModel.pm.
#include "qmk/presentation/layout/CenterAlignmentPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class CenterAlignmentPresentationModel : public CenterAlignmentPresentationModelBase {
public:
    static std::shared_ptr<CenterAlignmentPresentationModel> create();
};

} // namespace qmk::view_model
