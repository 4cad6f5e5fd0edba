// An integer size (width, height) between a model size and the user
// interface.
#pragma once

// The base is generated from SizePresentationModel.pm.
#include "qmk/presentation/framework/SizePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class SizePresentationModel : public SizePresentationModelBase {
public:
    static std::shared_ptr<SizePresentationModel> create();
};

} // namespace qmk::view_model
