# The CRP setting window's generated half: the setting it edits (one data
# record per image), the rows made of the setting's records and the outcome,
# with the OK, Cancel and monitor-profile commands.
# The form of a line: cmake/presentation_model_gen.py.

class       CRPSettingWindowPresentationModelBase  CRPSettingWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The CRP setting window: one row per image of the layout. The success flag
# stays in the presentation model.
viewmodel   QMKCRPSettingWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/color/CRPSetting.h
include     qmk/presentation/printsettings/CRPSettingDataPresentationModel.h
alias       CRPSettingRows  std::vector<std::shared_ptr<CRPSettingDataPresentationModel>>

# kind  name             type                default / mirrored value / options                                                       view model key
# Observed while held; binding it makes the rows of its records.
child   CrpSettingModel  model::CRPSetting
# A list set here goes to the setting's records.
value   CrpSrttingDatas  CRPSettingRows      from=CrpSettingModel.CrpSrttingDatas@CRPSettingDataPresentationModel view pushed edited  vm=list/QMKCRPSettingDataViewModel:crpSrttingDatas
value   IsSuccess        bool                =false

command setDRPSetting                  empty
command cancelDRPSetting               empty
command systemDidChangeMonitorProfile  empty
