// The base of areas, panels, menus and the other parts of a window.
#pragma once

#include "qmk/presentation/framework/VisualPresentationModel.h"

namespace qmk::view_model {

class ViewPresentationModel : public VisualPresentationModel {
public:
    explicit ViewPresentationModel(VisualPresentationModel* parent)
        : VisualPresentationModel(parent) {}
};

} // namespace qmk::view_model
