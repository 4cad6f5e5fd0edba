// The generated part of an entry of the preview's context menu: its command,
// its sub-entries and whether it is enabled and shown. Bound to no model
// object and observing nothing.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/preview/MenuItem.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class MenuItemPresentationModel;

class MenuItemPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(MenuItemPresentationModelBase, "MenuItemPresentationModel")

public:
    using ItemList = std::vector<std::shared_ptr<MenuItemPresentationModel>>;

    QMK_PM_PROPERTY(MenuItem, Type, MenuItem::None)
    QMK_PM_FROM_VIEW_MODEL(Type)
    QMK_PM_PROPERTY(ItemList, Children, )
    QMK_PM_FROM_VIEW_MODEL(Children)
    QMK_PM_PROPERTY(bool, IsEnabled, true)
    QMK_PM_FROM_VIEW_MODEL(IsEnabled)
    QMK_PM_PROPERTY(bool, IsVisibility, true)
    QMK_PM_FROM_VIEW_MODEL(IsVisibility)

public:
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}
};

} // namespace qmk::view_model
