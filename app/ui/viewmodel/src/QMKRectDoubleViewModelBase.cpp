/*
 * Supplies the double rectangle's Base class with a RectDoublePresentationModel through the shared
 * detail helper, passing this object to it.
 */
#include "qmk/ui/viewmodel/QMKRectDoubleViewModelBase.h"

#include "qmk/presentation/framework/RectDoublePresentationModel.h"

namespace qmk::ui {

std::shared_ptr<view_model::ObjectPresentationModel>
QMKRectDoubleViewModelBase::makePresentationModelIfNeeds() {
    return detail::makeOwnPresentationModel<view_model::RectDoublePresentationModel>(*this);
}

} // namespace qmk::ui
