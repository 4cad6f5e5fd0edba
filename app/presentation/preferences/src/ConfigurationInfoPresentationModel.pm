# The generated part of the preferences window's configuration page: the
# printing options of the copied configuration, both ways (the copy is the
# page's bound model), the values the page derives from them, the choice to
# show every confirmation again and the progress window of the paper
# information update. Not observable: it tells only the user interface.
# The form of a line: cmake/presentation_model_gen.py.

class       ConfigurationInfoPresentationModelBase  ConfigurationInfoPresentationModel  ViewPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The preferences page of the printing options: page by page and in units,
# the borderless margin level, top quality, the unit of length, the output
# method (print, or save into a numbered box under a name), printing after
# complete reception, the confirmation dialogs, one-way and easy printing, and
# the progress window (a child window) while the paper information is
# updated. The two visibilities and the box range text are the presentation
# model's to set: their setters announce and store only.
viewmodel   QMKConfigurationInfoViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/mediator/Configuration.h
include     qmk/presentation/framework/ProgressWindowPresentationModel.h
include     cstdint
include     string
include     vector
declare     qmk::view_model  ConfigurationInfoPresentationModel
source      qmk/presentation/preferences/ConfigurationInfoPresentationModel.h
source      qmk/presentation/preferences/PreferencesPropertyIds.h
source      qmk/printsettings/PrintSettingsPropertyIds.h

# kind    name                                  type                       default / mirrored value / options                          view model key
model     model::Configuration  ConfigurationInfoPresentationModel  named=CopyConfiguration
value     IsPrintPageByPage                     bool                       =false from=Model.IsPrintPageByPage view edited             vm=flag:isPrintPageByPage
value     IsPrintUnits                          bool                       =false from=Model.IsPrintUnits view edited                  vm=flag:isPrintUnits
value     IsPrintUnitsEnabled                   bool                       =false view                                                 vm=flag:isPrintUnitsEnabled:FromModel
value     MarginBorderlessLevels                std::vector<std::string>   view                                                        vm=values/std::string:marginBorderlessLevels:ViewOnly
value     CurrentMarginBorderlessIndex          int32_t                    =0 from=Model.CurrentMarginBorderlessIndex view edited      vm=number/int32_t:currentMarginBorderlessIndex
value     IsPrintTopQuality                     bool                       =false from=Model.IsPrintTopQuality view edited             vm=flag:isPrintTopQuality
value     UseMilimeter                          bool                       =false view edited                                          vm=flag:useMilimeter
value     UseInch                               bool                       =false view edited                                          vm=flag:useInch
value     OutputMethodVisibility                bool                       =false view                                                 vm=hidden/IsOutputMethodHidden:isOutputMethodHidden:ViewOnly
value     UsePrint                              bool                       =false view edited                                          vm=flag:usePrint
value     UseSaveBox                            bool                       =false view edited                                          vm=flag:useSaveBox
value     BoxNumbers                            std::vector<int32_t>       view                                                        vm=values/int32_t:boxNumbers:FromModel
value     CurrentBoxNumber                      int32_t                    =0 from=Model.CurrentBoxNumber view edited                  vm=number/int32_t:currentBoxNumber
value     SelectionRangeBoxNumber               std::string                view                                                        vm=text:selectionRangeBoxNumber:ViewOnly
value     SavedDataName                         std::string                from=Model.SavedDataName view edited                        vm=text:savedDataName
value     MaxLengthOfSaveDataName               uint8_t                    =255 view                                                   vm=number/uint8_t:maxLengthOfSaveDataName:FromModel
value     PrintAfterCompleteReception           bool                       =false from=Model.PrintAfterCompleteReception view edited   vm=flag:printAfterCompleteReception
value     IsPrintAfterCompleteReceptionEnabled  bool                       =false view                                                 vm=flag:isPrintAfterCompleteReceptionEnabled:FromModel
value     IsPrintOneWay                         bool                       =false from=Model.IsPrintOneWay view edited                 vm=flag:isPrintOneWay
value     PrintOneWayVisibility                 bool                       =false view                                                 vm=hidden/IsPrintOneWayHidden:isPrintOneWayHidden:ViewOnly
value     IsUseEasyPrintSettings                bool                       =false from=Model.IsUseEasyPrintSettings view edited        vm=flag:isUseEasyPrintSettings
value     ShowAllConfirmDialogs                 bool                       =false view edited                                          vm=flag:showAllConfirmDialogs
value     CanChangeShowAllConfirmDialogs        bool                       =false view                                                 vm=flag:canChangeShowAllConfirmDialogs:FromModel
window    ProgressWindow                        ProgressWindowPresentationModel                                                        vm=view/QMKProgressWindowViewModel:progressWindow

# What the derived class follows itself, after the base's handling and only
# what it did not cause: the copy's unit, output, collation and box values
# read again when the copy announces them, the print setting's one-way
# ability and the window's new model.
receive Configuration_CurrentUnitType                 readUnitType()       by=getCopyConfiguration()
receive Configuration_SaveInJobBox                    readSaveInJobBox()   by=getCopyConfiguration()
receive Configuration_CanPrintAfterCompleteReception  readDerived()        by=getCopyConfiguration()
receive Configuration_IsPrintPageByPage               readDerived()        by=getCopyConfiguration()
receive Configuration_BoxNumberRange                  rebuildBoxNumbers()  by=getCopyConfiguration()
receive PrintSetting_CanPrintOneWay                   readPrintOneWay()
receive OtherSettingsWindowPresentationModel_Model    bindPrintSetting()

command   updatePaperInfo
command   setDefaultConfiguration
# Does nothing: the update opens its progress window itself
# (closeProgressWindow comes with the window property).
command   openProgressWindow  empty
