#include "qmk/presentation/framework/ItemContentPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ItemContentPresentationModel> ItemContentPresentationModel::create() {
    return qmk::createInstance<ItemContentPresentationModel, ItemContentPresentationModelBase>();
}

std::shared_ptr<ItemContentPresentationModel>
ItemContentPresentationModel::create(const std::string& item, const std::string& content) {
    auto line = create();
    line->setItem(item);
    line->setContent(content);
    return line;
}

} // namespace qmk::view_model
