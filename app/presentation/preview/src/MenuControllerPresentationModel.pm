# The generated part of the preview's menu controller: its owner (the
# preview area) with the main model, display area and upside angle mirrored
# from it, so that the two menus bind to the controller, and the two menus,
# which the derived class makes when the controller is set up and owns.
# Observable: the menus follow its announcements, which pass the area's on.
# The form of a line: cmake/presentation_model_gen.py.

class       MenuControllerPresentationModelBase  MenuControllerPresentationModel  VisualPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/preview/PreviewPropertyIds.h
# The holder of the preview's menus: the display area (the preview's visible
# part, written by the view), the floating menu shown on a left click and the
# context menu (both read-only).
viewmodel   QMKMenuControllerViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/VisualPresentationModel.h
include     qmk/presentation/preview/PreviewPropertyIds.h
include     qmk/presentation/preview/PreviewTypes.h
declare     qmk::model  MainModel
declare     qmk::view_model  PreviewAreaPresentationModelBase PreviewFloatingMenuPresentationModel RectDoublePresentationModel RightClickMenuPresentationModel
source      qmk/core/document/MainModel.h
source      qmk/presentation/framework/RectDoublePresentationModel.h
source      qmk/presentation/preview/PreviewAreaPresentationModelBase.h
source      qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h
source      qmk/presentation/preview/RightClickMenuPresentationModel.h

# kind  name                type                                                   default / mirrored value / options                     view model key
# The preview area, observed; binding it re-reads and announces the three
# values below, then announces itself.
holder  Owner               PreviewAreaPresentationModelBase                       root ids=PreviewAreaPresentationModel announced=494
# The area's main model; one handed to the controller goes up to the area.
holder  Model               model::MainModel                                       from=Owner.Model pushed=shown announced=493 reannounced
# The area's visible part; the view's goes up to the area (the derived class).
value   DisplayArea_gunit   std::shared_ptr<RectDoublePresentationModel>           from=Owner.DisplayArea_gunit view written edited announced=491 reannounced  vm=view/QMKRectDoubleViewModel:displayArea_gunit
field   PreviewUpsideAngle  Rotate                                   =0            from=Owner.PreviewUpsideAngle announced=495 reannounced
# The menus; storing one makes the controller its owner (the derived class).
value   LeftClickMenu       std::shared_ptr<PreviewFloatingMenuPresentationModel>  view announced=492 overridable                          vm=view/QMKPreviewFloatingMenuViewModel:leftClickMenu:FromModel
value   RightClickMenu      std::shared_ptr<RightClickMenuPresentationModel>       view announced=496 overridable                          vm=view/QMKRightClickMenuViewModel:rightClickMenu:FromModel
