#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(SelectMediaTypeWindowItemPresentationModel)

std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>
SelectMediaTypeWindowItemPresentationModel::create() {
    return qmk::createInstance<SelectMediaTypeWindowItemPresentationModel>();
}

} // namespace qmk::view_model
