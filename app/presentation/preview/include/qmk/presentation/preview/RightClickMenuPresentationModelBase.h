// The generated part of the preview's right-click menu: its owner (the menu
// controller), the main model and mediator taken from it, the one-shot show
// request, the click position and the entries the user interface pops up.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/VisualPresentationModel.h"
#include "qmk/presentation/preview/MenuItemPresentationModel.h"

#include <memory>

namespace qmk::model {
class MainMediator;
class MainModel;
} // namespace qmk::model

namespace qmk::view_model {

class MenuControllerPresentationModel;
class PointDoublePresentationModel;

class RightClickMenuPresentationModelBase : public VisualPresentationModel, public model::Observer {
    QMK_PM_CLASS(RightClickMenuPresentationModelBase, "RightClickMenuPresentationModel")

public:
    using VisualPresentationModel::VisualPresentationModel;
    using ItemList = MenuItemPresentationModel::ItemList;

    // ---- Owner: observed; its main model becomes Model ----
    std::shared_ptr<MenuControllerPresentationModel> getOwner() const { return owner_.lock(); }
    void setOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner,
                                      model::Observer* originator, bool notifyView);
    void setForSelfOwner(const std::shared_ptr<MenuControllerPresentationModel>& owner);

    // ---- Model: observed; its mediator becomes Mediator; pushed up to the owner ----
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);

    std::shared_ptr<model::MainMediator> getMediator() const { return mediator_.lock(); }
    void setMediator(const std::shared_ptr<model::MainMediator>& mediator);
    virtual void setFromObserverMediator(const std::shared_ptr<model::MainMediator>& mediator,
                                         model::Observer* originator, bool notifyView);
    void setForSelfMediator(const std::shared_ptr<model::MainMediator>& mediator);

    QMK_PM_PROPERTY(bool, IsShow, false)
    QMK_PM_FROM_VIEW_MODEL(IsShow)
    QMK_PM_PROPERTY(std::shared_ptr<PointDoublePresentationModel>, ShowPosition_gunit, )
    QMK_PM_FROM_VIEW_MODEL(ShowPosition_gunit)
    QMK_PM_PROPERTY(ItemList, MenuList, )
    QMK_PM_FROM_VIEW_MODEL(MenuList)

public:
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // The entry the user chose.
    void selectMenu(MenuItem item) { onSelectMenu(item); }

protected:
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onMediatorChanged() {}
    virtual void onSelectMenu(MenuItem) {}

private:
    std::weak_ptr<MenuControllerPresentationModel> owner_;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::MainMediator> mediator_;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
