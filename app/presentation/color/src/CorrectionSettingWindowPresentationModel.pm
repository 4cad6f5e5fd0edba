# The HRP/LRP correction setting window's generated half: the correction
# setting it edits (held weakly and observed), its rows, the LRP switch with
# its three level flags (one radio group over the setting's level: the
# derived class converts and clears the other two), the labels, the outcome,
# the busy flag and the two preview windows it opens and is the delegate of.
# The form of a line: cmake/presentation_model_gen.py.

class       CorrectionSettingWindowPresentationModelBase  CorrectionSettingWindowPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The correction setting window's mirrored keys: its two preview windows
# (window keys), the image rows and the selected row, the LRP switch with
# its three level choices and labels, what can be previewed, and whether the
# window's image tasks run; OK, Cancel, the previews and the image tasks'
# commands.
viewmodel   QMKCorrectionSettingWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/color/CorrectionImageSetting.h
include     qmk/presentation/color/CorrectionImageDataPresentationModel.h
include     qmk/presentation/color/HrpPreviewWindowPresentationModel.h
include     qmk/presentation/color/LrpPreviewWindowPresentationModel.h
include     cstdint
include     string
alias       CorrectionImageDataPresentationModels  std::vector<std::shared_ptr<CorrectionImageDataPresentationModel>>

# kind  name                        type                                   default / mirrored value / options                                                    view model key
# The setting the window edits, observed while it lives.
holder  CorrectionSettingModel      model::CorrectionImageSetting          root
window  HrpPreviewWindow            HrpPreviewWindowPresentationModel      vm=view/QMKHrpPreviewWindowViewModel:hrpPreviewWindow
window  LrpPreviewWindow            LrpPreviewWindowPresentationModel      vm=view/QMKLrpPreviewWindowViewModel:lrpPreviewWindow
# The rows; their models go to the setting's list.
value   CorrectionDataList          CorrectionImageDataPresentationModels  from=CorrectionSettingModel.CorrectionDataList@CorrectionImageDataPresentationModel view pushed edited  vm=list/QMKCorrectionImageDataViewModel:correctionDataList
value   CurrentCorrectionDataIndex  int32_t                                =0 view edited                                                                        vm=number/int32_t:currentCorrectionDataIndex
value   IsLRPVisibility             bool                                   =false from=CorrectionSettingModel.IsLRP view                                         vm=hidden/IsLRPHidden:isLRPHidden:FromModel
# Written into the setting; IsLRPVisibility follows (the derived class's write-back).
value   IsLRP                       bool                                   =false from=CorrectionSettingModel.IsLRP view pushed edited                           vm=flag:isLRP
value   IsLRPPreviewEnabled         bool                                   =false view                                                                           vm=flag:isLRPPreviewEnabled:FromModel
# The radio group: each flag is one level of the setting (or none), and the
# derived class's write-back clears the two others.
value   IsNormalLrpSettingID        bool                                   =false from=CorrectionSettingModel.CurrentLRPSettingID@convert:model::LRPSettingID view pushed edited  vm=flag:isNormalLrpSettingID
value   IsMiddleLrpSettingID        bool                                   =false from=CorrectionSettingModel.CurrentLRPSettingID@convert:model::LRPSettingID view pushed edited  vm=flag:isMiddleLrpSettingID
value   IsHighLrpSettingID          bool                                   =false from=CorrectionSettingModel.CurrentLRPSettingID@convert:model::LRPSettingID view pushed edited  vm=flag:isHighLrpSettingID
value   IsSuccess                   bool                                   =false
value   IsUpdateSettingEnabled      bool                                   =false view                                                                           vm=flag:isUpdateSettingEnabled:FromModel
value   DetailLRPLabel              std::string                            view                                                                                  vm=text:detailLRPLabel:FromModel
value   CorrectionLabel             std::string                            view                                                                                  vm=text:correctionLabel:FromModel
value   CorrectionTypeLabel         std::string                            view                                                                                  vm=text:correctionTypeLabel:FromModel
value   TaskState                   bool                                   =false view edited                                                                    vm=flag:taskState

command setCorrectionSetting           empty
command cancelCorrectionSetting        empty
command showPreview                    empty
command updateCheck                    empty
command systemDidChangeMonitorProfile  empty
command checkTaskState                 empty
command cancelImageTask                empty
command openHrpPreviewWindow
command openLrpPreviewWindow
