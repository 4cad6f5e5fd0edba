# The generated part of the preview's floating menu: its owner (the menu
# controller) with the main model, mediator, printer and print setting
# taken from it, the paper-size lists of the print setting, the rows and
# states the menu view shows, the windows it opens, and its commands. Not
# observable itself; its announcements reach only its own hooks and the
# user interface.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewFloatingMenuPresentationModelBase  PreviewFloatingMenuPresentationModel  ViewPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The floating menu beside the selected slot: the visible display area, the
# slot's rectangle in model coordinates, the slot sizes offered and chosen,
# the next turn's direction, fit or fill, the paper-size setting, trim and
# gallery-wrap image-edit windows, the menu's visibility and enabled states,
# and the add-image-slot button's visibility (0 shown, 1 hidden keeping its
# place, 2 collapsed).
viewmodel   QMKPreviewFloatingMenuViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/presentation/preview/PreviewTypes.h
include     cstdint
declare     qmk::model  MainMediator MainModel PrintSetting Printer
declare     qmk::view_model  MenuControllerPresentationModel PaperSizeDataPresentationModel PaperSizeSettingWindowPresentationModel RectDoublePresentationModel
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/presentation/framework/RectDoublePresentationModel.h
source      qmk/presentation/preview/MenuControllerPresentationModel.h
source      qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
source      qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h
using       PaperSizeList  std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>

# kind  name                       type                                                 default / mirrored value / options                          view model key
# The menu controller, observed; binding it binds the chain below it.
holder  Owner                      MenuControllerPresentationModel                      root
# Each object of the chain may be handed to the menu too; it goes up to the
# object it hangs on.
holder  Model                      model::MainModel                                     from=Owner.Model pushed
holder  Mediator                   model::MainMediator                                  from=Model.Mediator pushed
holder  Printer                    model::Printer                                       from=Model.Printer pushed
holder  PrintSetting               model::PrintSetting                                  from=Printer.PrintSetting pushed
# The print setting's lists, converted row by row.
field   PrinterPaperSizes          PaperSizeList                                        from=PrintSetting.PrinterPaperSizes@PaperSizeDataPresentationModel
field   CustomPaperSizes           PaperSizeList                                        from=PrintSetting.CustomPaperSizes@PaperSizeDataPresentationModel
field   SlotPaperSizes             PaperSizeList                                        from=PrintSetting.SlotPaperSizes@PaperSizeDataPresentationModel
field   SlotCustomPaperSizes       PaperSizeList                                        from=PrintSetting.SlotCustomPaperSizes@PaperSizeDataPresentationModel
field   SelectHistorySlotSizes     PaperSizeList                                        from=PrintSetting.SelectHistorySlotSizes@PaperSizeDataPresentationModel
# The controller's display area.
value   DisplayAreaRect            std::shared_ptr<RectDoublePresentationModel>         from=Owner.DisplayArea_gunit view edited                   vm=view/QMKRectDoubleViewModel:displayAreaRect
value   DstRect                    std::shared_ptr<RectDoublePresentationModel>         view edited                                                vm=view/QMKRectDoubleViewModel:dstRect
value   PaperSizeItems             PaperSizeList                                        view edited                                                vm=list/QMKPaperSizeDataViewModel:paperSizeItems
value   SelectedPaperSize          std::shared_ptr<PaperSizeDataPresentationModel>      view edited                                                vm=view/QMKPaperSizeDataViewModel:selectedPaperSize
value   TurnDirection              int32_t                                  =0          view edited                                                vm=number/int32_t:turnDirection
# A change by the user applies to every selected slot (the derived class).
value   IsInscribe                 bool                                     =false      view edited overridable                                    vm=flag:isInscribe
window  PaperSizeSettingWindow     PaperSizeSettingWindowPresentationModel                                                                         vm=view/QMKPaperSizeSettingWindowViewModel:paperSizeSettingWindow
value   IsVisible                  bool                                     =false      view edited                                                vm=flag:isVisible
value   CanSetImageSlotSize        bool                                     =false      view edited                                                vm=flag:canSetImageSlotSize
value   CanSwitchInscribe          bool                                     =false      view edited                                                vm=flag:canSwitchInscribe
value   CanTrim                    bool                                     =false      view edited                                                vm=flag:canTrim
value   CanRotate                  bool                                     =false      view edited                                                vm=flag:canRotate
# The trim and gallery-wrap image-edit windows, made by the factory their
# library installs (IFloatingMenuEditWindowFactory).
window  TrimSettingWindow          WindowPresentationModel                                                                                         vm=view/QMKTrimSettingWindowViewModel:trimSettingWindow
window  GwImageEditWindow          WindowPresentationModel                                                                                         vm=view/QMKGWImageEditWindowViewModel:gwImageEditWindow
value   AddImageSlotVisibility     Visibility                               =0          view                                                       vm=number/int32_t:addImageSlotVisibility:FromModel
field   PreviewUpsideAngle         Rotate                                   =0          from=Owner.PreviewUpsideAngle
value   SlotSizeSettingVisibility  bool                                     =false      view                                                       vm=hidden/IsSlotSizeSettingHidden:isSlotSizeSettingHidden:FromModel
value   SwitchInscribeVisibility   bool                                     =false      view                                                       vm=hidden/IsSwitchInscribeHidden:isSwitchInscribeHidden:FromModel

# The commands, each the derived class's.
command setImageSlotSize            empty
command setImageSlotContent         empty
command trim                        empty
command rotate                      empty
command openPaperSizeSettingWindow
command openTrimSettingWindow
command openGwImageEditWindow
