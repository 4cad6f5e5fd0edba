# The layout settings area's state handler, its generated half: the chain it
# follows through its owner, the layout settings area (main model → printer →
# print setting → current paper source; main model → layout → layout setting;
# main model → layout category), and the five inputs the area's visible
# controls depend on. It tells no observer and has no user-interface
# counterpart; every binding is weak and observed.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutSettingsAreaStateHandlerPresentationModelBase  LayoutSettingsAreaStateHandlerPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
unmirrored

include     qmk/presentation/framework/ObjectPresentationModel.h
declare     qmk::model  InputBin Layout LayoutCategoryType LayoutSetting MainModel PrintSetting Printer
declare     qmk::view_model  LayoutSettingsAreaPresentationModel LayoutSettingsAreaVisibilityPresentationModel PositionTypePresentationModel TypeInfoPresentationModel
using       Area  LayoutSettingsAreaPresentationModel
using       Visibilities  LayoutSettingsAreaVisibilityPresentationModel
source      qmk/core/document/MainModel.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/layout/LayoutSetting.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h
source      qmk/presentation/layout/PositionTypePresentationModel.h
source      qmk/printsettings/InputBin.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h

# kind  name                       type                                            default / mirrored value / options
# Binding the owner binds everything found through it.
holder  Owner                      LayoutSettingsAreaPresentationModel             root
field   CurrentImagePositionType   std::shared_ptr<PositionTypePresentationModel>  from=Owner.CurrentImagePositionType
holder  Visibilities               LayoutSettingsAreaVisibilityPresentationModel   from=Owner.Visibilities
holder  Model                      model::MainModel                                from=Owner.Model
holder  Printer                    model::Printer                                  from=Model.Printer
holder  PrintSetting               model::PrintSetting                             from=Printer.PrintSetting
holder  CurrentInputBin            model::InputBin                                 from=PrintSetting.CurrentInputBin
field   HasRollPaper               bool                                            =false from=PrintSetting.HasRollPaper
holder  Layout                     model::Layout                                   from=Model.Layout
holder  LayoutSetting              model::LayoutSetting                            from=Layout.Setting
field   IsBorderlessLayout         bool                                            =false from=LayoutSetting.IsBorderlessLayout
holder  LayoutCategoryType         model::LayoutCategoryType                       from=Model.LayoutCategoryType
# The current category as the presentation's type information.
field   CurrentLayoutCategoryType  std::shared_ptr<TypeInfoPresentationModel>      from=LayoutCategoryType.CurrentLayoutCategoryType@TypeInfoPresentationModel
