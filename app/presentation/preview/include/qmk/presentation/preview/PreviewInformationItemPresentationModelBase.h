// The generated part of one text of the preview's information strip: the
// text and whether it is shown, bound to no model.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>

namespace qmk::view_model {

class PreviewInformationItemPresentationModelBase : public ObjectPresentationModel,
                                                    public model::Observer {
    QMK_PM_CLASS(PreviewInformationItemPresentationModelBase,
                 "PreviewInformationItemPresentationModel")
    QMK_PM_PROPERTY(std::string, Content, )
    QMK_PM_PROPERTY(bool, IsVisibility, false)
};

} // namespace qmk::view_model
