# The pattern print window's generated half: the pattern print model it
# shows (held weakly and observed) with its mediator and render; the
# render's image and text draws (1/100 mm) and the pattern page's items made
# from them (points); the paper rectangle and the two transforms of the
# preview; the display area the user interface reports and the drawing
# surface inside it; its settings panel and its own colour adjustment panel;
# the print confirmation and progress windows while they are up; and the
# loading and task flags.
#
# Binding the model binds its mediator (hook) and its render, whose binding
# reads both draw lists and runs their hooks and the render's; the model's
# hook comes last. A change of the model's mediator or render, or of the
# render's draw lists, is bound again the same way; what the window caused
# itself is ignored. Main thread only.
# The form of a line: cmake/presentation_model_gen.py.

class       PatternPrintWindowPresentationModelBase  PatternPrintWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The pattern print window as the bridge makes it: the print confirmation
# and progress windows (window keys, run by the window's controller inside
# their announcement: the print reads the confirmation's result right after
# setting it), the sheet's image and text drawings in millimetres, the
# auxiliary rectangles and the drawing and display areas in preview units,
# the transform from millimetres to preview units, its settings panel and
# its own colour adjustment panel over the pattern print model, and the
# loading and task flags. The drawings, the transform and the task flag are
# the presentation model's to set: a write from the view is stored and
# announced only.
viewmodel   QMKPatternPrintWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h
include     vector
declare     qmk::model  MainMediator MainModel Render
declare     qmk::view_model  AffineTransformPresentationModel ColorSettingsPanelUserControlPresentationModel ImageDrawPresentationModel PatternImageDrawPresentationModel PatternPrintSettingsPanelPresentationModel PatternTextDrawPresentationModel PrintConfirmWindowPresentationModel PrintProgressWindowPresentationModel RectDrawDoublePresentationModel TextDrawPresentationModel
alias       ImageDrawPresentationModels  std::vector<std::shared_ptr<ImageDrawPresentationModel>>
alias       TextDrawPresentationModels  std::vector<std::shared_ptr<TextDrawPresentationModel>>
alias       PatternImageDrawPresentationModels  std::vector<std::shared_ptr<PatternImageDrawPresentationModel>>
alias       PatternTextDrawPresentationModels  std::vector<std::shared_ptr<PatternTextDrawPresentationModel>>
alias       RectDrawDoublePresentationModels  std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/mediator/MediatorPropertyIds.h
source      qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/framework/AffineTransformPresentationModel.h
source      qmk/presentation/framework/ImageDrawPresentationModel.h
source      qmk/presentation/framework/TextDrawPresentationModel.h
source      qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h
source      qmk/printjob/PrintJobPropertyIds.h
source      qmk/printjob/Render.h
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name                       type                                                        default / mirrored value / options                        view model key
holder  Model                      model::MainModel                                            root
holder  Mediator                   model::MainMediator                                         from=Model.Mediator
holder  Render                     model::Render                                               from=Model.Render
window  PrintConfirmWindow         PrintConfirmWindowPresentationModel                         vm=view/QMKPrintConfirmWindowViewModel:printConfirmWindow
window  PrintProgressWindow        PrintProgressWindowPresentationModel                        vm=view/QMKPrintProgressWindowViewModel:printProgressWindow
# The render's image draws; the window hears each one's request status.
value   ImageDraws_100mm           ImageDrawPresentationModels                                 from=Render.ImageDrawContents@ImageDrawPresentationModel observed
value   PatternImageDraws_mm       PatternImageDrawPresentationModels                          view                                                      vm=list/QMKPatternImageDrawViewModel:patternImageDraws_mm:ViewOnly
value   TextDraws_100mm            TextDrawPresentationModels                                  from=Render.TextDrawContents@TextDrawPresentationModel
value   PatternTextDraws_mm        PatternTextDrawPresentationModels                           view                                                      vm=list/QMKPatternTextDrawViewModel:patternTextDraws_mm:ViewOnly
value   AuxiliaryDraws_gunit       RectDrawDoublePresentationModels                            view                                                      vm=list/QMKRectDrawDoubleViewModel:auxiliaryDraws_gunit:FromModel
value   AffineTransform            std::shared_ptr<AffineTransformPresentationModel>
value   Affine_MtoV                std::shared_ptr<AffineTransformPresentationModel>           view                                                      vm=view/QMKAffineTransformViewModel:affine_MtoV:ViewOnly
value   PatternPrintSettingsPanel  std::shared_ptr<PatternPrintSettingsPanelPresentationModel>  view                                                     vm=view/QMKPatternPrintSettingsPanelViewModel:patternPrintSettingsPanel:FromModel
# The window's own colour adjustment panel, observed.
child   ColorSettingsPanel         ColorSettingsPanelUserControlPresentationModel              view                                                      vm=view/QMKColorSettingsPanelUserControlViewModel:colorSettingsPanel:FromModel
child   DrawArea_gunit             RectDoublePresentationModel                                 view                                                      vm=view/QMKRectDoubleViewModel:drawArea_gunit:FromModel
child   DisplayArea_gunit          RectDoublePresentationModel                                 view                                                      vm=view/QMKRectDoubleViewModel:displayArea_gunit:FromModel
value   IsLoading                  bool                                                        =false view                                               vm=flag:isLoading:FromModel
value   TaskState                  bool                                                        =false view                                               vm=flag:taskState:ViewOnly

# What the derived class follows itself, before the base's handling and
# whoever caused it: a new width or height of the display or the drawing
# area, and a draw's request status (the loading flag).
receive RectDoublePresentationModel_Width         followAreaSize(source)  first anyone
receive RectDoublePresentationModel_Height        followAreaSize(source)  first anyone
receive ImageDrawPresentationModel_RequestStatus  updateIsLoading()       first anyone

command startPrint               empty
command ok                       empty
command cancel                   empty
command cancelImageTask          empty
command checkTaskState           empty
command openPrintConfirmWindow   empty
command openPrintProgressWindow  empty
