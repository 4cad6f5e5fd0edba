/*
 * Builds menu item models through overloads that call one another: a bare instance, then its type,
 * then its children. A change to the bare create() therefore reaches every item made here.
 */
#include "qmk/presentation/preview/MenuItemPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MenuItemPresentationModel> MenuItemPresentationModel::create() {
    return createInstance<MenuItemPresentationModel, MenuItemPresentationModelBase>();
}

std::shared_ptr<MenuItemPresentationModel> MenuItemPresentationModel::create(MenuItem type) {
    auto item = create();
    item->setType(type);
    return item;
}

std::shared_ptr<MenuItemPresentationModel>
MenuItemPresentationModel::create(MenuItem type, const ItemList& children) {
    auto item = create(type);
    // Children are set last, on an item that already has its type.
    item->setChildren(children);
    return item;
}

void MenuItemPresentationModel::initialize() {
    MenuItemPresentationModelBase::initialize();
}

} // namespace qmk::view_model
