// The generated part of one line of an information list: a label and its
// value, bound to no model.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>

namespace qmk::view_model {

class ItemContentPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(ItemContentPresentationModelBase, "ItemContentPresentationModel")
    QMK_PM_PROPERTY(std::string, Item, )
    QMK_PM_PROPERTY(std::string, Content, )
};

} // namespace qmk::view_model
