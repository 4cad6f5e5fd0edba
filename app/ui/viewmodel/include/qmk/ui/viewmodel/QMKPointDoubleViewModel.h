// A double point (x, y) under a key of another view model (positions, line
// ends); the drag-and-drop code makes one for the drop location and writes it
// to the drag event, which makes its presentation model.
#pragma once

#include "qmk/presentation/framework/PointDoublePresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPointDoubleViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKPointDoubleViewModel, view_model::PointDoublePresentationModelBase)
    QMK_VM_NUMBER(double, x, X, Both)
    QMK_VM_NUMBER(double, y, Y, Both)

public:
    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
};

} // namespace qmk::ui
