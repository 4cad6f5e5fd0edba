# The generated part of the preferences window's layout-defaults page: the
# default slot size (last used or set, with the list of sizes and the
# inscribe pair), the slot margin as text with its bounds, the registered
# layout options and the start from a host. Not observable: it tells only
# the user interface. The page's default button is the derived class's.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutSettingsInfoPresentationModelBase  LayoutSettingsInfoPresentationModel  ViewPresentationModel  model::Observer
parent      VisualPresentationModel*
# The layout-defaults page of the preferences window as the bridge makes it:
# the default slot size (the last one used, or one chosen from the list with
# the inscribe or circumscribe option), the default margin between slots as
# text with its bounds, how a registered layout is applied, and which
# settings hold when another application starts this one. The presentation
# model keeps the radio pairs consistent; canSetSlotSizeSetting is written by
# the view only (the presentation model keeps it equal to
# useSettingSlotSize). Nothing here commits: the window's OK does.
viewmodel   QMKLayoutSettingsInfoViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
include     cstdint
include     string
source      qmk/common/CommonPropertyIds.h
source      qmk/mediator/OtherSettings.h
source      qmk/presentation/preferences/PreferencesPropertyIds.h
source      qmk/printsettings/PrintSettingsPropertyIds.h
alias       PaperSizeDataPresentationModels  std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>

# kind    name                                type                                              default / options   view model key
value     UseSettingSlotSize                  bool                                              =false view edited  vm=flag:useSettingSlotSize
value     CanSetSlotSizeSetting               bool                                              =false view         vm=flag:canSetSlotSizeSetting:ViewOnly
value     IsInscribe                          bool                                              =false view edited  vm=flag:isInscribe
value     IsCircumscribe                      bool                                              =false view edited  vm=flag:isCircumscribe
value     PaperSizeItems                      PaperSizeDataPresentationModels                   view edited         vm=list/QMKPaperSizeDataViewModel:paperSizeItems
value     SelectedPaperSize                   std::shared_ptr<PaperSizeDataPresentationModel>   view edited         vm=view/QMKPaperSizeDataViewModel:selectedPaperSize
value     UseLastSlotSize                     bool                                              =false view edited  vm=flag:useLastSlotSize
value     Unit                                std::string                                       view edited         vm=text:unit
value     SlotMargin                          std::string                                       view edited         vm=text:slotMargin
value     MinSlotMargin                       std::string                                       view                vm=text:minSlotMargin:FromModel
value     IncrementConstant                   std::string                                       view                vm=text:incrementConstant:FromModel
value     NumberOfDecimals                    int32_t                                           =0 view edited      vm=number/int32_t:numberOfDecimals
value     MaxSlotMargin                       std::string                                       view                vm=text:maxSlotMargin:FromModel
value     IsRegisteredLayoutApplyAllPages     bool                                              =false view edited  vm=flag:isRegisteredLayoutApplyAllPages
value     IsRegisteredLayoutAddNewPages       bool                                              =false view edited  vm=flag:isRegisteredLayoutAddNewPages
value     UseLastLaunchSettingLaunchOtherApp  bool                                              =false view edited  vm=flag:useLastLaunchSettingLaunchOtherApp
value     UseSlotSizeSettingLaunchOtherApp    bool                                              =false view edited  vm=flag:useSlotSizeSettingLaunchOtherApp

# What the derived class follows itself, only what it did not cause: the
# margin lengths' texts, the copy's launch flag, the window's model and the
# print setting the slot sizes come from, each when it announces itself.
receive Length100mm_Text                                 readMarginTexts(source)
receive OtherSettings_UseSlotSizeSettingsLaunchOtherApp  readLaunchFlag()    by=copy_
receive OtherSettingsWindowPresentationModel_Model       readOwnersModel()   held=owner_
receive MainModel_Printer                                bindPrintSetting()
receive Printer_PrintSetting                             bindPrintSetting()
receive PrintSetting_SlotPaperSizes                      bindPrintSetting()
receive PrintSetting_SlotCustomPaperSizes                bindPrintSetting()

command   setDefaultLayoutSettings
