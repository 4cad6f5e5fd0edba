#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(LayoutTypeInfoPresentationModelBase)
QMK_PM_DEFINE_MODEL(LayoutTypeInfoPresentationModelBase, LayoutTypeInfoPresentationModel,
                    model::LayoutTypeInfo)

std::shared_ptr<LayoutTypeInfoPresentationModel> LayoutTypeInfoPresentationModel::create() {
    return qmk::createInstance<LayoutTypeInfoPresentationModel,
                               LayoutTypeInfoPresentationModelBase>();
}

std::shared_ptr<LayoutTypeInfoPresentationModel>
LayoutTypeInfoPresentationModel::create(model::LayoutType type) {
    auto item = create();
    item->setType(type);
    return item;
}

void LayoutTypeInfoPresentationModel::onTypeChanged() {
    setIsOperation(getType() == kIndexLayoutSettings || getType() == kLayoutRegistration);
    setIsSeparator(getType() == kSeparator);
}

} // namespace qmk::view_model
