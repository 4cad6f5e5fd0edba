// The information strip under the preview. Text and visibility changes go
// to the current items and are dropped for a side without an item.
#pragma once

#include "qmk/presentation/preview/PreviewInformationAreaPresentationModelBase.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PreviewInformationAreaPresentationModel : public PreviewInformationAreaPresentationModelBase {
public:
    using PreviewInformationAreaPresentationModelBase::PreviewInformationAreaPresentationModelBase;

    // No items yet; the parent is the preview area.
    static std::shared_ptr<PreviewInformationAreaPresentationModel>
    create(VisualPresentationModel* parent);

    void setLeftContent(const std::string& content);
    void setRightContent(const std::string& content);
    void setLeftContentVisibility(bool isVisibility);
    void setRightContentVisibility(bool isVisibility);
};

} // namespace qmk::view_model
