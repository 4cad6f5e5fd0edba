/*
 * Supplies QMKPointViewModel with its presentation model, using the same shared helper call with
 * PointPresentationModel as the type.
 */
#include "qmk/ui/viewmodel/QMKPointViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPointViewModel, QMKPointViewModel)

std::shared_ptr<view_model::ObjectPresentationModel>
QMKPointViewModel::makePresentationModelIfNeeds() {
    return detail::makeOwnPresentationModel<view_model::PointPresentationModel>(*this);
}

} // namespace qmk::ui
