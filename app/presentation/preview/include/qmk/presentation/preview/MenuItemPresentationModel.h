// An entry of the preview's context menu; submenu heads own their entries.
#pragma once

#include "qmk/presentation/preview/MenuItemPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class MenuItemPresentationModel : public MenuItemPresentationModelBase {
public:
    // Type 0, no children, enabled and visible.
    static std::shared_ptr<MenuItemPresentationModel> create();
    static std::shared_ptr<MenuItemPresentationModel> create(MenuItem type);
    // The children are copied.
    static std::shared_ptr<MenuItemPresentationModel> create(MenuItem type,
                                                             const ItemList& children);

    void initialize() override;
};

} // namespace qmk::view_model
