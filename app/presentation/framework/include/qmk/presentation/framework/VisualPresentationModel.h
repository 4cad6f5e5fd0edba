// A presentation model of something visible. It knows its parent, so that
// any of them can find the window it lives in.
#pragma once

#include "qmk/presentation/framework/ObjectPresentationModel.h"

namespace qmk::view_model {

class WindowPresentationModel;

class VisualPresentationModel : public ObjectPresentationModel {
public:
    // The parent is not owned and may be null.
    explicit VisualPresentationModel(VisualPresentationModel* parent)
        : parent_(parent) {}

    VisualPresentationModel* getParentVisualModel() const { return parent_; }
    // The first window up the parent chain (a window answers itself); null
    // when the chain ends without one.
    virtual WindowPresentationModel* getWindowModel();

private:
    VisualPresentationModel* parent_;
};

} // namespace qmk::view_model
