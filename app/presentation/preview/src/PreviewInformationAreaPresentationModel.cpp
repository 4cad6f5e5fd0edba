/*
 * Passes text and visibility on to the left and right content items of the information area. A
 * setter whose item is not there does nothing, and the value is not kept for an item that is set
 * later.
 */
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PreviewInformationAreaPresentationModel>
PreviewInformationAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PreviewInformationAreaPresentationModel,
                               PreviewInformationAreaPresentationModelBase>(parent);
}

void PreviewInformationAreaPresentationModel::setLeftContent(const std::string& content) {
    // Fetched once, so that the null test and the call work on the same item.
    if (const auto item = getLeftContentItem()) {
        item->setContent(content);
    }
}

void PreviewInformationAreaPresentationModel::setRightContent(const std::string& content) {
    if (const auto item = getRightContentItem()) {
        item->setContent(content);
    }
}

void PreviewInformationAreaPresentationModel::setLeftContentVisibility(bool isVisibility) {
    if (const auto item = getLeftContentItem()) {
        item->setIsVisibility(isVisibility);
    }
}

void PreviewInformationAreaPresentationModel::setRightContentVisibility(bool isVisibility) {
    if (const auto item = getRightContentItem()) {
        item->setIsVisibility(isVisibility);
    }
}

} // namespace qmk::view_model
