// The generated part of the double rectangle's view model, with its own
// creation: asked for its presentation model when it has none, it makes one
// from the values it holds.
#pragma once

#include "qmk/presentation/framework/RectDoublePresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKRectDoubleViewModelBase : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKRectDoubleViewModelBase, view_model::RectDoublePresentationModelBase)
    QMK_VM_NUMBER(double, left, Left, Both)
    QMK_VM_NUMBER(double, top, Top, Both)
    QMK_VM_NUMBER(double, width, Width, Both)
    QMK_VM_NUMBER(double, height, Height, Both)

public:
    // The presentation model when it lives; else a new one holding the four
    // values, which owns this view model and is owned only by the result.
    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
};

} // namespace qmk::ui
