#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<GWImageSplitInfoPresentationModel> GWImageSplitInfoPresentationModel::create() {
    return qmk::createInstance<GWImageSplitInfoPresentationModel,
                               GWImageSplitInfoPresentationModelBase>();
}

std::string GWImageSplitInfoPresentationModel::makeIconName(model::GWImageSplitType type) {
    if (type < 0 || type >= model::kGWImageSplitTypeCount) {
        return "unknown_icon_name";
    }
    return "gw_split_icon_" + std::to_string(type % 3 + 1) + "_" + std::to_string(type / 3 + 1) +
           "_N";
}

void GWImageSplitInfoPresentationModel::onTypeChanged() {
    setIconName(makeIconName(getType()));
}

} // namespace qmk::view_model
