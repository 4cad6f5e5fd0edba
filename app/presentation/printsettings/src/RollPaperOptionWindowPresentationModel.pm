# The roll paper options dialog's generated half: the dialog edits a copy of
# the print setting's roll paper options (the roll paper, the automatic
# cutting and paper save) and shows the name of the roll paper loaded in the
# current paper source. It holds the copy strongly and the print setting, its
# current paper source and that source's roll paper weakly, and observes all
# four.
# The form of a line: cmake/presentation_model_gen.py.

class       RollPaperOptionWindowPresentationModelBase  RollPaperOptionWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The roll paper option window's keys: the roll paper and cutting choices,
# the no-space-at-the-top switch and the installed roll paper's name.
viewmodel   QMKRollPaperOptionWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     dp/PrintSettingEnums.h
include     cstdint
include     string
declare     qmk::model  InputBin PrintSetting RollPaperInfo RollPaperOption
source      qmk/printsettings/InputBin.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/RollPaperInfo.h
source      qmk/printsettings/RollPaperOption.h

# kind  name                     type                      default / mirrored value / options                                          view model key
holder  PrintSetting             model::PrintSetting       root
holder  CurrentInputBin          model::InputBin           from=PrintSetting.CurrentInputBin
holder  InstalledRollPaper       model::RollPaperInfo      from=CurrentInputBin.InstalledRollPaperInfo
# The copy the dialog edits; its values are written back to it.
child   CopyRollPaperOption      model::RollPaperOption
value   RollPaperOptions         std::vector<std::string>  view                                                                        vm=values/std::string:rollPaperOptions:FromModel
value   CurrentRollPaperIndex    int32_t                   from=CopyRollPaperOption.CurrentRollPaperIndex view pushed edited           vm=number/int32_t:currentRollPaperIndex
value   AutoCuttings             std::vector<std::string>  view                                                                        vm=values/std::string:autoCuttings:FromModel
value   CurrentAutoCuttingIndex  int32_t                   from=CopyRollPaperOption.CurrentAutoCuttingIndex view pushed edited         vm=number/int32_t:currentAutoCuttingIndex
# The copy's paper save value as the button state.
value   IsNoSpacesTopButton      bool                      from=CopyRollPaperOption.CurrentPaperSave@convert:dp::PaperSave view pushed edited  vm=flag:isNoSpacesTopButton
value   InstalledRollPaperName   std::string               from=InstalledRollPaper.Name view                                           vm=text:installedRollPaperName:FromModel

# The commands: OK, Cancel and restore defaults (the copy's defaults become
# its current values).
command setRollPaperOption     empty
command cancelRollPaperOption  empty
command setDefaultSetting
