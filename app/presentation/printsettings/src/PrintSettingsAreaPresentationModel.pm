# The print settings area's generated half: the chain it follows from its
# owner, the settings panel (main model → mediator → CRP mediator, printer →
# print setting → roll paper option, layout → layout setting, gallery wrap),
# the values it mirrors from them and hands back with the change's
# originator, the flags that enable and show its controls and the dialogs it
# opens. A change the area caused itself is never processed again.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintSettingsAreaPresentationModelBase  PrintSettingsAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/printsettings/PrintSettingsPropertyIds.h
viewmodel   QMKPrintSettingsAreaViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/gallerywrap/GWPreviewType.h
include     qmk/image/ColorTypes.h
include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
include     memory
include     string
include     vector
declare     qmk::model  CRPMediator GalleryWrap Layout LayoutSetting MainMediator MainModel PrintSetting Printer RollPaperInfo RollPaperOption
declare     qmk::view_model  BasicSettingsPanelUserControlPresentationModel CRPSettingWindowPresentationModel ClearCoatInfoPresentationModel CustomPrintQualityWindowPresentationModel DisplayPrintQualityInfoPresentationModel InputBinPresentationModel MediaTypeDataPresentationModel PaperSizeDataPresentationModel PaperSizeSettingWindowPresentationModel PrintPurposeSettingPresentationModel PrintQualityInfoPresentationModel ProgressWindowPresentationModel RollPaperOptionWindowPresentationModel SelectMediaTypeWindowPresentationModel SizePresentationModel
alias       MediaTypeDataPresentationModels        std::vector<std::shared_ptr<MediaTypeDataPresentationModel>>
alias       PaperSizeDataPresentationModels        std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>
alias       InputBinPresentationModels             std::vector<std::shared_ptr<InputBinPresentationModel>>
alias       PrintQualityInfoPresentationModels     std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>>
alias       ClearCoatInfoPresentationModels        std::vector<std::shared_ptr<ClearCoatInfoPresentationModel>>
alias       PrintPurposeSettingPresentationModels  std::vector<std::shared_ptr<PrintPurposeSettingPresentationModel>>
alias       RollPaperInfoItemList                  std::vector<std::shared_ptr<model::RollPaperInfo>>
source      qmk/color/CRPMediator.h
source      qmk/core/document/DocumentDoor.h
source      qmk/core/print/PrintDoor.h
source      qmk/core/document/MainModel.h
source      qmk/core/print/PrintSettingOperationService.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutSetting.h
source      qmk/presentation/framework/ProgressWindowPresentationModel.h
source      qmk/presentation/framework/SizePresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPropertyIds.h
source      qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h
source      qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h
source      qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h
source      qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h
source      qmk/presentation/printsettings/InputBinPresentationModel.h
source      qmk/presentation/printsettings/MediaTypeDataPresentationModel.h
source      qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
source      qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h
source      qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h
source      qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h
source      qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h
source      qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h
source      qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h
source      qmk/printsettings/RollPaperOption.h

# kind  name                        type                                  default / mirrored value / options                                       view model key
# The chain. The panel lives in a library above this one: the area keeps it
# type-erased and reads its main model through the panel's own getModel.
holder  Owner                       BasicSettingsPanelUserControlPresentationModel  root erased=Model
holder  Model                       model::MainModel                      from=Owner.Model
holder  Mediator                    model::MainMediator                   from=Model.Mediator
# The mediator hands its CRP mediator out through the document's door.
holder  CrpMediator                 model::CRPMediator                    from=Mediator.CrpMediator door=door::crpMediator
holder  Printer                     model::Printer                        from=Model.Printer
# The roll paper option is read, called back and hooked before the print
# setting's own values; the derived class extends the store.
holder  PrintSetting                model::PrintSetting                   from=Printer.PrintSetting settable children-first virtual-store
holder  RollPaperOption             model::RollPaperOption                from=PrintSetting.RollPaperOption
holder  Layout                      model::Layout                         from=Model.Layout
holder  LayoutSetting               model::LayoutSetting                  from=Layout.Setting
holder  GalleryWrap                 model::GalleryWrap                    from=Model.GalleryWrap

# The gallery wrap's preview; binding announces it too.
value   CurrentGWPreviewType        model::GWPreviewType                  =model::kGWWholePreview from=GalleryWrap.CurrentPreviewType announced=16900 announcing
value   LayoutCategoryType          model::TypeID                         =model::kCategoryStandard from=LayoutSetting.LayoutCategoryType pushed originated overridable
value   IsExpanded                  bool                                  =false view announced=16901 edited                                      vm=flag:isExpanded
value   MediaTypeItems              std::vector<std::shared_ptr<MediaTypeDataPresentationModel>>  view edited                             vm=list/QMKMediaTypeDataViewModel:mediaTypeItems
value   MediaTypes                  MediaTypeDataPresentationModels       from=PrintSetting.MediaTypes@MediaTypeDataPresentationModel pushed originated
value   CurrentMediaType            std::shared_ptr<MediaTypeDataPresentationModel>  from=PrintSetting.CurrentMediaType@MediaTypeDataPresentationModel view pushed originated edited  vm=view/QMKMediaTypeDataViewModel:currentMediaType
value   PaperSizeItems              std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>  view edited                             vm=list/QMKPaperSizeDataViewModel:paperSizeItems
value   PaperSizes                  PaperSizeDataPresentationModels       from=PrintSetting.AllPaperSizes@PaperSizeDataPresentationModel pushed originated
value   CurrentPaperSize            std::shared_ptr<PaperSizeDataPresentationModel>  from=PrintSetting.CurrentPaperSize@PaperSizeDataPresentationModel view pushed originated edited  vm=view/QMKPaperSizeDataViewModel:currentPaperSize
value   IsPaperSizeEnabled          bool                                  =false view                                                             vm=flag:isPaperSizeEnabled:FromModel
window  PaperSizeSettingWindow      PaperSizeSettingWindowPresentationModel                                                                        vm=view/QMKPaperSizeSettingWindowViewModel:paperSizeSettingWindow
value   IsBorderlessPrint           bool                                  =false from=LayoutSetting.IsBorderlessLayout view pushed originated edited  vm=flag:isBorderlessPrint
value   IsBorderlessPrintEnabled    bool                                  =false from=LayoutSetting.CanBorderlessLayout view pushed originated edited  vm=flag:isBorderlessPrintEnabled
value   IsGWBorderlessPrintEnabled  bool                                  =false from=GalleryWrap.CanBorderlessLayout view pushed originated edited  vm=flag:isGWBorderlessPrintEnabled
value   InputBins                   InputBinPresentationModels            from=PrintSetting.InputBins@InputBinPresentationModel view pushed originated edited  vm=list/QMKInputBinViewModel:inputBins
value   CurrentInputBinIndex        int32_t                               =0 from=PrintSetting.CurrentInputBinIndex view pushed originated edited    vm=number/int32_t:currentInputBinIndex
value   IsRollPaperOptionEnabled    bool                                  =false view edited                                                      vm=flag:isRollPaperOptionEnabled
value   RollPaperOptionVisibility   bool                                  =false from=PrintSetting.HasRollPaper view pushed originated edited         vm=hidden/IsRollPaperOptionHidden:isRollPaperOptionHidden
window  RollPaperOptionWindow       RollPaperOptionWindowPresentationModel                                                                         vm=view/QMKRollPaperOptionWindowViewModel:rollPaperOptionWindow
value   IsSupportPrintQuality       bool                                  =false from=PrintSetting.IsSupportPrintQuality view pushed originated edited  vm=hidden/IsSupportPrintQualityHidden:isSupportPrintQualityHidden
# Read through convertIsPrintQualityEnabled; a pushed value is turned back
# the same way before it reaches IsFinestQuality.
value   IsPrintQualityEnabled       bool                                  =false from=PrintSetting.IsFinestQuality@convert:bool view pushed originated edited  vm=flag:isPrintQualityEnabled
value   UseCustomPrintQuality       bool                                  =false from=PrintSetting.UseCustomPrintQuality pushed originated
value   PrintQualities              PrintQualityInfoPresentationModels    from=PrintSetting.PrintQualities@PrintQualityInfoPresentationModel pushed originated
value   PrintQualityItems           std::vector<std::shared_ptr<DisplayPrintQualityInfoPresentationModel>>  view edited                  vm=list/QMKDisplayPrintQualityInfoViewModel:printQualityItems
# A row of PrintQualityItems, read through convertCurrentPrintQualityIndex.
value   CurrentPrintQualityIndex    int32_t                               =0 from=PrintSetting.CurrentPrintQualityIndex@convert:int32_t view pushed originated edited  vm=number/int32_t:currentPrintQualityIndex
window  CustomPrintQualityWindow    CustomPrintQualityWindowPresentationModel                                                                      vm=view/QMKCustomPrintQualityWindowViewModel:customPrintQualityWindow
value   ClearCoatStatus             model::StateID                        from=PrintSetting.ClearCoatStatus unbound=model::StateID::Enabled pushed originated
value   IsClearCoatEnabled          bool                                  =false view edited                                                      vm=flag:isClearCoatEnabled
value   ClearCoatVisibility         bool                                  =false view edited                                                      vm=hidden/IsClearCoatHidden:isClearCoatHidden
value   ClearCoats                  ClearCoatInfoPresentationModels       from=PrintSetting.ClearCoats@ClearCoatInfoPresentationModel view pushed originated edited  vm=list/QMKClearCoatInfoViewModel:clearCoats
value   CurrentClearCoatIndex       int32_t                               =0 from=PrintSetting.CurrentClearCoatIndex view pushed originated edited   vm=number/int32_t:currentClearCoatIndex
# Written through the print setting's stored property, whose override
# derives the DRP state from it: the derived class's write-back.
value   CrpStatus                   model::StateID                        from=PrintSetting.CrpStatus unbound=model::StateID::Enabled written
value   IsCRPEnabled                bool                                  =false view edited                                                      vm=flag:isCRPEnabled
value   CrpVisibility               bool                                  =false view edited                                                      vm=hidden/IsCrpHidden:isCrpHidden
value   CrpSettingVisibility        bool                                  =false view edited                                                      vm=hidden/IsCrpSettingHidden:isCrpSettingHidden
value   UsingCRPState               model::SelectionStateID               =model::SelectionStateID::Off from=PrintSetting.UsingCRPState view pushed originated edited  vm=number/int32_t:usingCRPState
value   DrpStatus                   model::StateID                        from=PrintSetting.DrpStatus unbound=model::StateID::Enabled pushed originated
value   IsDRPEnabled                bool                                  =false view edited                                                      vm=flag:isDRPEnabled
value   DrpVisibility               bool                                  =false view edited                                                      vm=hidden/IsDrpHidden:isDrpHidden
value   UsingDRPState               model::SelectionStateID               =model::SelectionStateID::Off from=PrintSetting.UsingDRPState view pushed originated edited  vm=number/int32_t:usingDRPState
window  CrpSettingWindow            CRPSettingWindowPresentationModel                                                                              vm=view/QMKCRPSettingWindowViewModel:crpSettingWindow
value   Rotate90AngleStatus         model::StateID                        from=PrintSetting.Rotate90AngleStatus unbound=model::StateID::Enabled pushed originated
value   CanRotate90Angle            bool                                  =false from=PrintSetting.CanRotate90Angle pushed originated
value   IsRotate90AngleEnabled      bool                                  =false view                                                             vm=flag:isRotate90AngleEnabled:FromModel
value   Rotate90AngleVisibility     bool                                  =false view                                                             vm=hidden/IsRotate90AngleHidden:isRotate90AngleHidden:FromModel
value   IsRotate90Angle             bool                                  =false from=PrintSetting.IsRotate90Angle view pushed originated edited     vm=flag:isRotate90Angle
value   IsFitRoll                   bool                                  =false from=PrintSetting.IsFitRoll view pushed originated edited           vm=flag:isFitRoll
value   IsCRPSettingEnabled         bool                                  =false view edited                                                      vm=flag:isCRPSettingEnabled
value   FitRollStatus               model::StateID                        from=PrintSetting.FitRollStatus unbound=model::StateID::Enabled pushed originated
value   FitRollVisibility           bool                                  =false view                                                             vm=hidden/IsFitRollHidden:isFitRollHidden:FromModel
value   IsFitRollEnabled            bool                                  =false view                                                             vm=flag:isFitRollEnabled:FromModel
value   LayoutPaperRectSize_100mm   std::shared_ptr<SizePresentationModel>  from=PrintSetting.LayoutPaperRectSize_100mm@SizePresentationModel view pushed originated edited  vm=view/QMKSizeViewModel:layoutPaperRectSize_100mm
window  SelectMediaTypeWindow       SelectMediaTypeWindowPresentationModel                                                                         vm=view/QMKSelectMediaTypeWindowViewModel:selectMediaTypeWindow
window  ProgressWindow              ProgressWindowPresentationModel                                                                                vm=view/QMKProgressWindowViewModel:progressWindow
value   RollPaperSizeVisibility     bool                                  =false view                                                             vm=hidden/IsRollPaperSizeHidden:isRollPaperSizeHidden:FromModel
value   CurrentRollPaperSizeLabel   std::string                           view                                                                    vm=text:currentRollPaperSizeLabel:FromModel
value   RollPaperInfoItems          RollPaperInfoItemList                 from=RollPaperOption.RollPaperOptions pushed originated
value   CurrentRollPaperIndex       int32_t                               =0 from=RollPaperOption.CurrentRollPaperIndex view pushed originated edited  vm=number/int32_t:currentRollPaperIndex
value   IsPaperSizeVisibility       bool                                  =false view edited                                                      vm=hidden/IsPaperSizeHidden:isPaperSizeHidden
value   IsRollPaperWidthVisibility  bool                                  =false view edited                                                      vm=hidden/IsRollPaperWidthHidden:isRollPaperWidthHidden
value   RollPaperOptions            std::vector<std::string>              view                                                                    vm=values/std::string:rollPaperOptions:FromModel
value   IsBorderlessPrintVisibility bool                                  =false view edited                                                      vm=hidden/IsBorderlessPrintHidden:isBorderlessPrintHidden
value   PrintPurposeStatus          model::StateID                        from=PrintSetting.PrintPurposeStatus unbound=model::StateID::Enabled pushed originated
value   CurrentPrintPurposeIndex    int32_t                               =0 from=PrintSetting.CurrentPrintPurposeIndex view pushed originated edited  vm=number/int32_t:currentPrintPurposeIndex
value   PrintPurposes               PrintPurposeSettingPresentationModels  from=PrintSetting.PrintPurposes@PrintPurposeSettingPresentationModel view pushed originated edited  vm=list/QMKPrintPurposeSettingViewModel:printPurposes
value   PrintPurposeVisibility      bool                                  =false view                                                             vm=hidden/IsPrintPurposeHidden:isPrintPurposeHidden:ViewOnly
value   IsPrintPurposeEnabled       bool                                  =false view                                                             vm=flag:isPrintPurposeEnabled:ViewOnly

# The derived class's write-backs of these values: a request of the print
# setting operation service, which applies the change itself.
send CurrentClearCoatIndex     getPrintSettingOperationService  changeCurrentClearCoatIndex
send UsingCRPState             getPrintSettingOperationService  changeUsingCRPState
send UsingDRPState             getPrintSettingOperationService  changeUsingDRPState
send IsRotate90Angle           getPrintSettingOperationService  changeCurrentRotate90Angle
send IsFitRoll                 getPrintSettingOperationService  changeIsFitRoll
send CurrentPrintPurposeIndex  getPrintSettingOperationService  changeCurrentPrintPurposeIndex

# The commands.
command showPaperSizeSettingWindow    empty
command showRollPaperOption           empty
command selectedMediaType             empty
command selectedPaperSize             empty
command selectedInputBin              empty
# The CRP (DRP) choice of every image, through the CRP mediator.
command updateCRPSettings             empty arg=bool
command updateDRPSettings             empty arg=bool
command selectedPrintQuality          empty
command selectMediaTypeByInputBin     empty
command applyMediaTypeByInputBin      unshown
command openPaperSizeSettingWindow
command openRollPaperOptionWindow
command openCustomPrintQualityWindow
command openCrpSettingWindow
command openSelectMediaTypeWindow
command openProgressWindow
