# The generated part of the preferences window's other-settings page: the
# preview options, the language and, per host application, the display
# colour matching with its monitor profile, all both ways with the copied
# other settings (the page's bound model), and the lists and texts the page
# derives from them. Not observable: it tells only the user interface.
# The form of a line: cmake/presentation_model_gen.py.

class       OtherSettingsInfoPresentationModelBase  OtherSettingsInfoPresentationModel  ViewPresentationModel  model::Observer
parent      VisualPresentationModel*
# The preferences page of other settings: the preview options, the language,
# and per host application (RWL, PS, PSE, PSLR and MQT, the values of
# ApplicationType) the colour-matching methods, the chosen one, the name of
# its monitor profile and whether that profile can be chosen. The lists, the
# profile names and the reference buttons are the presentation model's to set:
# their setters announce and store only.
viewmodel   QMKOtherSettingsInfoViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/mediator/OtherSettings.h
include     qmk/presentation/preferences/ApplicationType.h
include     cstdint
include     string
include     vector
declare     qmk::view_model  OtherSettingsInfoPresentationModel
source      qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h
source      qmk/mediator/OtherSettings.h

# kind    name                            type                       default / mirrored value / options                            view model key
model     model::OtherSettings  OtherSettingsInfoPresentationModel  named=CopyOtherSettings
value     IsShowPrintableArea             bool                       =false from=Model.IsShowPrintableArea view edited             vm=flag:isShowPrintableArea
value     IsShowUsingHightDefinition      bool                       =false from=Model.IsShowUsingHightDefinition view edited      vm=flag:isShowUsingHightDefinition
value     IsReflectColorAdjustInPreview   bool                       =false from=Model.IsReflectColorAdjustInPreview view edited   vm=flag:isReflectColorAdjustInPreview
value     IsTargetOfCurrentImage          bool                       =false from=Model.IsTargetOfCurrentImage view edited          vm=flag:isTargetOfCurrentImage
value     Languages                       std::vector<std::string>   view                                                          vm=values/std::string:languages:ViewOnly
value     CurrentLanguageIndex            int32_t                    =0 from=Model.CurrentLanguageIndex view edited                vm=number/int32_t:currentLanguageIndex
# The host RWL: its matching list, the chosen entry, the profile file's
# path (not shown) and name, and its reference button.
value     RWLcolorMatchings               std::vector<std::string>   view                                                          vm=values/std::string:rWLcolorMatchings:ViewOnly
value     CurrentMatchingTypeIndexRWL     int32_t                    =0 from=Model.CurrentMatchingTypeIndexRWL view edited         vm=number/int32_t:currentMatchingTypeIndexRWL
value     SelectedRWLMonitorProfilePath   std::string                from=Model.SelectedRWLMonitorProfilePath
value     SelectedRWLMonitorProfileName   std::string                view                                                          vm=text:selectedRWLMonitorProfileName:ViewOnly
value     IsRWLReferenceButtonEnabled     bool                       =false view                                                   vm=flag:isRWLReferenceButtonEnabled:ViewOnly
# The host PS, as the host RWL.
value     PSColorMatchings                std::vector<std::string>   view                                                          vm=values/std::string:pSColorMatchings:ViewOnly
value     CurrentMatchingTypeIndexPS      int32_t                    =0 from=Model.CurrentMatchingTypeIndexPS view edited          vm=number/int32_t:currentMatchingTypeIndexPS
value     SelectedPSMonitorProfilePath    std::string                from=Model.SelectedPSMonitorProfilePath
value     SelectedPSMonitorProfileName    std::string                view                                                          vm=text:selectedPSMonitorProfileName:ViewOnly
value     IsPSReferenceButtonEnabled      bool                       =false view                                                   vm=flag:isPSReferenceButtonEnabled:ViewOnly
# The host PSE, as the host RWL.
value     PSEColorMatchings               std::vector<std::string>   view                                                          vm=values/std::string:pSEColorMatchings:ViewOnly
value     CurrentMatchingTypeIndexPSE     int32_t                    =0 from=Model.CurrentMatchingTypeIndexPSE view edited         vm=number/int32_t:currentMatchingTypeIndexPSE
value     SelectedPSEMonitorProfilePath   std::string                from=Model.SelectedPSEMonitorProfilePath
value     SelectedPSEMonitorProfileName   std::string                view                                                          vm=text:selectedPSEMonitorProfileName:ViewOnly
value     IsPSEReferenceButtonEnabled     bool                       =false view                                                   vm=flag:isPSEReferenceButtonEnabled:ViewOnly
# The host PSLR, as the host RWL.
value     PSLRColorMatchings              std::vector<std::string>   view                                                          vm=values/std::string:pSLRColorMatchings:ViewOnly
value     CurrentMatchingTypeIndexPSLR    int32_t                    =0 from=Model.CurrentMatchingTypeIndexPSLR view edited        vm=number/int32_t:currentMatchingTypeIndexPSLR
value     SelectedPSLRMonitorProfilePath  std::string                from=Model.SelectedPSLRMonitorProfilePath
value     SelectedPSLRMonitorProfileName  std::string                view                                                          vm=text:selectedPSLRMonitorProfileName:ViewOnly
value     IsPSLRReferenceButtonEnabled    bool                       =false view                                                   vm=flag:isPSLRReferenceButtonEnabled:ViewOnly
# The host MQT, as the host RWL.
value     MQTColorMatchings               std::vector<std::string>   view                                                          vm=values/std::string:mQTColorMatchings:ViewOnly
value     CurrentMatchingTypeIndexMQT     int32_t                    =0 from=Model.CurrentMatchingTypeIndexMQT view edited         vm=number/int32_t:currentMatchingTypeIndexMQT
value     SelectedMQTMonitorProfilePath   std::string                from=Model.SelectedMQTMonitorProfilePath
value     SelectedMQTMonitorProfileName   std::string                view                                                          vm=text:selectedMQTMonitorProfileName:ViewOnly
value     IsMQTReferenceButtonEnabled     bool                       =false view                                                   vm=flag:isMQTReferenceButtonEnabled:ViewOnly
value     ProfileDirectoryPath            std::string                from=Model.ProfileDirectoryPath
value     UseOnlyApplyPreview             bool                       =false from=Model.UseOnlyApplyPreview view edited             vm=flag:useOnlyApplyPreview
value     UseApplyPreviewThumbnail        bool                       =false view edited                                            vm=flag:useApplyPreviewThumbnail

# What the derived class follows itself, after the base's handling and only
# what it did not cause: the preview-only choice told again while the page
# holds a copy.
receive OtherSettings_UseOnlyApplyPreview  tellThumbnailChoice()  held=getCopyOtherSettings()

command   colorMatchingChanged
# The host's ApplicationType value, passed on unchanged.
command   showReferenceDialog  arg=ApplicationType  vm=int32_t
command   setDefaultOtherSetting
