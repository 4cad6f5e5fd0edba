#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(SearchTypeInfoPresentationModelBase)
QMK_PM_DEFINE_MODEL(SearchTypeInfoPresentationModelBase, SearchTypeInfoPresentationModel,
                    model::SearchTypeInfo)

std::shared_ptr<SearchTypeInfoPresentationModel> SearchTypeInfoPresentationModel::create() {
    return qmk::createInstance<SearchTypeInfoPresentationModel,
                               SearchTypeInfoPresentationModelBase>();
}

void SearchTypeInfoPresentationModel::initialize() {
    SearchTypeInfoPresentationModelBase::initialize();
}

} // namespace qmk::view_model
