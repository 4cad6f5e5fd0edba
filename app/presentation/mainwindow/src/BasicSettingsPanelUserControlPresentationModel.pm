# The settings panel's generated half: the five setting areas it holds, owns
# and announces, and the chain it follows through its owner, the main window
# (main model → layout category → current category). Binding the owner or
# the main model announces the panel's model to the areas that follow it.
# The form of a line: cmake/presentation_model_gen.py.

class       BasicSettingsPanelUserControlPresentationModelBase  BasicSettingsPanelUserControlPresentationModel  ViewPresentationModel  model::Observable  model::Observer  ILayoutSettingsAreaOwner
parent      VisualPresentationModel*
ids         qmk/presentation/mainwindow/MainWindowPropertyIds.h
# The settings panel as the bridge makes it: the view models of its five
# areas (print settings, layout settings, colour management, gallery-wrap
# frame settings, text settings), which the panel's view controller hands to
# one area view each. All five are empty when the view model is made and are
# announced one by one, in that order, as the presentation model creates its
# areas. The four writable keys compare by identity; the text settings area
# is read-only. The colour management area is held as a view view model.
viewmodel   QMKBasicSettingsPanelUserControlViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h
# The areas hand themselves to the panel as its derived class.
self        BasicSettingsPanelUserControlPresentationModel

include     qmk/core/document/MainModel.h
include     qmk/presentation/layout/ILayoutSettingsAreaOwner.h
include     qmk/presentation/mainwindow/MainWindowPropertyIds.h
declare     qmk::model  LayoutCategoryType
declare     qmk::view_model  BasicSettingsPanelUserControlPresentationModel ColorManagementSettingsAreaPresentationModel GWFrameSettingsAreaPresentationModel LayoutSettingsAreaPresentationModel MainWindowPresentationModel PrintSettingsAreaPresentationModel TextSettingsAreaPresentationModel TypeInfoPresentationModel
source      qmk/layout/LayoutCategoryType.h
source      qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h
source      qmk/presentation/layout/TextSettingsAreaPresentationModel.h
source      qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPresentationModel.h
source      qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h

# kind  name                                  type                                                           default / mirrored value / options             view model key
# The areas, made by the derived class's initialize().
value   PrintSettingsAreaViewModel            std::shared_ptr<PrintSettingsAreaPresentationModel>            view announced=16101 edited held              vm=view/QMKPrintSettingsAreaViewModel:printSettingsAreaViewModel
value   LayoutSettingsAreaViewModel           std::shared_ptr<LayoutSettingsAreaPresentationModel>           view announced=16102 edited held              vm=view/QMKLayoutSettingsAreaViewModel:layoutSettingsAreaViewModel
value   ColorManagementSettingsAreaViewModel  std::shared_ptr<ColorManagementSettingsAreaPresentationModel>  view announced=16103 edited held              vm=view/QMKViewViewModel:colorManagementSettingsAreaViewModel
value   GwFrameSettingsAreaViewModel          std::shared_ptr<GWFrameSettingsAreaPresentationModel>          view announced=16104 edited held              vm=view/QMKGWFrameSettingsAreaViewModel:gwFrameSettingsAreaViewModel
value   TextSettingsArea                      std::shared_ptr<TextSettingsAreaPresentationModel>             view announced=16106 held                     vm=view/QMKTextSettingsAreaViewModel:textSettingsArea:FromModel

# Owner → Model → LayoutCategoryType → CurrentLayoutCategoryType, each bound
# weakly and observed.
holder  Owner                                 MainWindowPresentationModel                                    root announced=16100
# Setting the model hands it to the owner too.
holder  Model                                 model::MainModel                                               from=Owner.Model pushed=shown announced=16105
# Setting the layout category hands it to the main model too.
holder  LayoutCategoryType                    model::LayoutCategoryType                                      from=Model.LayoutCategoryType pushed
# The current category as the presentation's type information.
field   CurrentLayoutCategoryType             std::shared_ptr<TypeInfoPresentationModel>                     from=LayoutCategoryType.CurrentLayoutCategoryType@TypeInfoPresentationModel
