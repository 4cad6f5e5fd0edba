/*
 * Creates SearchTypeInfoPresentationModel through qmk::createInstance, with its base class as
 * second type argument, and leaves initialization to that base.
 */
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<SearchTypeInfoPresentationModel> SearchTypeInfoPresentationModel::create() {
    return qmk::createInstance<SearchTypeInfoPresentationModel,
                               SearchTypeInfoPresentationModelBase>();
}

void SearchTypeInfoPresentationModel::initialize() {
    SearchTypeInfoPresentationModelBase::initialize();
}

} // namespace qmk::view_model
