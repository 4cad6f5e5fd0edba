// One entry of a choice list: a type identifier and its display name (the
// layout categories of the main window, the settings panels and the
// preview). The user interface edits the name; the identifier has no
// callback.
#pragma once

// The base is generated from TypeInfoPresentationModel.pm.
#include "qmk/presentation/framework/TypeInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class TypeInfoPresentationModel : public TypeInfoPresentationModelBase {
public:
    static std::shared_ptr<TypeInfoPresentationModel> create();
};

} // namespace qmk::view_model
