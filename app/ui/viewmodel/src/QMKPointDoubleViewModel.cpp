/*
 * Supplies QMKPointDoubleViewModel with its presentation model: makePresentationModelIfNeeds asks
 * the shared detail helper for a PointDoublePresentationModel, passing this object to it.
 */
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"

#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPointDoubleViewModel, QMKPointDoubleViewModel)

std::shared_ptr<view_model::ObjectPresentationModel>
QMKPointDoubleViewModel::makePresentationModelIfNeeds() {
    return detail::makeOwnPresentationModel<view_model::PointDoublePresentationModel>(*this);
}

} // namespace qmk::ui
