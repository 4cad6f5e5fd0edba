// A whole-number point (x, y) under a key of another view model; generated
// as one class. It makes its own presentation model when asked for one and
// has none.
#pragma once

#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPointViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPointViewModel, view_model::PointPresentationModel)
    QMK_VM_NUMBER(int32_t, x, X, Both)
    QMK_VM_NUMBER(int32_t, y, Y, Both)

public:
    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
};

} // namespace qmk::ui
