/*
 * Creates entries for a layout type and derives from that type whether an entry is an operation or
 * a separator.
 */
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"

namespace qmk::view_model {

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
    // Both flags are rewritten on each run, so changing to an ordinary type clears them.
    setIsOperation(getType() == kIndexLayoutSettings || getType() == kLayoutRegistration);
    setIsSeparator(getType() == kSeparator);
}

} // namespace qmk::view_model
