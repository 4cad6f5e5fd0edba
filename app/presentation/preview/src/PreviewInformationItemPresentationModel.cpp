/*
 * Creates information items, either plain or already filled with text and visibility; the filled
 * form builds a plain item first and then uses its setters, so both are constructed in the same
 * way.
 */
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PreviewInformationItemPresentationModel>
PreviewInformationItemPresentationModel::create() {
    return qmk::createInstance<PreviewInformationItemPresentationModel,
                               PreviewInformationItemPresentationModelBase>();
}

std::shared_ptr<PreviewInformationItemPresentationModel>
PreviewInformationItemPresentationModel::create(const std::string& content, bool isVisibility) {
    auto item = create();
    item->setContent(content);
    item->setIsVisibility(isVisibility);
    return item;
}

} // namespace qmk::view_model
