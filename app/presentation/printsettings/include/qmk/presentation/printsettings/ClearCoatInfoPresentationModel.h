// One clear-coat choice of the print settings lists, bound to a clear-coat
// record: its name, mirrored in both directions.
#pragma once

// The base is generated from ClearCoatInfoPresentationModel.pm.
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ClearCoatInfoPresentationModel : public ClearCoatInfoPresentationModelBase {
public:
    static std::shared_ptr<ClearCoatInfoPresentationModel> create();
};

} // namespace qmk::view_model
