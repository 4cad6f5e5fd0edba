/*
 * Makes empty rows for the media type window; they take no owner, and the caller fills in their
 * values.
 */
#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>
SelectMediaTypeWindowItemPresentationModel::create() {
    return qmk::createInstance<SelectMediaTypeWindowItemPresentationModel,
                               SelectMediaTypeWindowItemPresentationModelBase>();
}

} // namespace qmk::view_model
