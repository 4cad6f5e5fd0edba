# The generated part of the preview's right-click menu: its owner (the menu
# controller), the main model and mediator taken from it, the one-shot show
# request, the click position and the entries the user interface pops up. A
# main model handed to the menu itself goes up to the owner.
# The form of a line: cmake/presentation_model_gen.py.

class       RightClickMenuPresentationModelBase  RightClickMenuPresentationModel  VisualPresentationModel  model::Observer
parent      VisualPresentationModel*
# The preview's context menu: the one-shot request to show it (the canvas
# clears it as it takes the menu), where the click was, its entries, and the
# chosen entry handed back by its type.
viewmodel   QMKRightClickMenuViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/preview/RightClickMenuPresentationModel.h

include     qmk/presentation/framework/VisualPresentationModel.h
include     qmk/presentation/preview/MenuItemPresentationModel.h
declare     qmk::model  MainMediator MainModel
declare     qmk::view_model  MenuControllerPresentationModel PointDoublePresentationModel
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/presentation/preview/MenuControllerPresentationModel.h
using       ItemList  MenuItemPresentationModel::ItemList

# kind  name                type                                            default / mirrored value / options      view model key
# The menu controller, observed; binding it binds its main model and that
# model's mediator.
holder  Owner               MenuControllerPresentationModel                 root
holder  Model               model::MainModel                                from=Owner.Model pushed
holder  Mediator            model::MainMediator                             from=Model.Mediator settable
value   IsShow              bool                                =false      view edited                             vm=flag:isShow
value   ShowPosition_gunit  std::shared_ptr<PointDoublePresentationModel>   view edited                             vm=view/QMKPointDoubleViewModel:showPosition_gunit
value   MenuList            ItemList                                        view edited                             vm=list/QMKMenuItemViewModel:menuList

# The entry the user chose, by its type.
command selectMenu  empty arg=MenuItem vm=int32_t
