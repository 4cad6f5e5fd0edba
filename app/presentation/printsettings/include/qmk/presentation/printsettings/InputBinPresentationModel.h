// One paper source of the print settings lists, bound to an input bin: its
// identifier and name (both written back) and whether it holds roll paper
// (a read-only mirror). Only the name is told to the user interface.
#pragma once

// The base is generated from InputBinPresentationModel.pm.
#include "qmk/presentation/printsettings/InputBinPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class InputBinPresentationModel : public InputBinPresentationModelBase {
public:
    static std::shared_ptr<InputBinPresentationModel> create();
};

} // namespace qmk::view_model
