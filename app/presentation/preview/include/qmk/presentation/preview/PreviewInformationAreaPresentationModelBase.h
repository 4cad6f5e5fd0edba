// The generated part of the information strip under the preview: the item
// at its left and the item at its right, compared by identity. The view
// only shows them; the preview area hands new items over.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"

#include <memory>

namespace qmk::view_model {

class PreviewInformationAreaPresentationModelBase : public ViewPresentationModel,
                                                    public model::Observable,
                                                    public model::Observer {
    QMK_PM_CLASS(PreviewInformationAreaPresentationModelBase,
                 "PreviewInformationAreaPresentationModel")
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<PreviewInformationItemPresentationModel>,
                               RightContentItem,
                               PreviewInformationAreaPresentationModel_RightContentItem)
    QMK_PM_OBSERVABLE_PROPERTY(std::shared_ptr<PreviewInformationItemPresentationModel>,
                               LeftContentItem,
                               PreviewInformationAreaPresentationModel_LeftContentItem)

public:
    explicit PreviewInformationAreaPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}
};

} // namespace qmk::view_model
