# The colour management area's generated half: the colour mode, printer
# profile and matching method pop-ups, black point compensation, the HRP
# check box with its setting button and the area's expanded state. It follows
# its owner, the settings panel, to the main model (rebinding on each of the
# panel's Model announcements) and mirrors the colour management, the gallery
# wrap's preview type and the current layout category. IsProfileEnable is the
# current colour mode item's IsUsingProfile, told just before that item.
class       ColorManagementSettingsAreaPresentationModelBase  ColorManagementSettingsAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/color/ColorSettingsPropertyIds.h
viewmodel   QMKColorManagementSettingsAreaViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h
include     qmk/gallerywrap/GWPreviewType.h
include     qmk/image/ColorTypes.h
include     qmk/core/document/MainModel.h
include     qmk/presentation/color/ColorModePresentationModel.h
include     qmk/presentation/color/ProfileDataPresentationModel.h
declare     qmk::model  ColorManagement GalleryWrap LayoutCategoryType MainMediator TypeInfo
declare     qmk::view_model  BasicSettingsPanelUserControlPresentationModel CorrectionSettingWindowPresentationModel
alias       ColorModePresentationModels  std::vector<std::shared_ptr<ColorModePresentationModel>>
alias       ProfileDataPresentationModels  std::vector<std::shared_ptr<ProfileDataPresentationModel>>
alias       MatchingMethodList  std::vector<model::RenderingIntent>
alias       MatchingMethodItemList  std::vector<std::string>
source      qmk/color/ColorManagement.h
source      qmk/core/document/DocumentDoor.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/presentation/color/CorrectionSettingWindowPresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPropertyIds.h

link    Owner   BasicSettingsPanelUserControlPresentationModel  model=Model follows=BasicSettingsPanelUserControlPresentationModel_Model rebinding
holder  Model   model::MainModel  root
holder  Mediator  model::MainMediator  from=Model.Mediator pushed
holder  ColorManagement  model::ColorManagement  from=Model.ColorManagement pushed
value   IsExpanded  bool  =false view edited announced=17205  vm=flag:isExpanded
value   ColorModes  ColorModePresentationModels  from=ColorManagement.ColorModes@ColorModePresentationModel view pushed edited  vm=list/QMKColorModeViewModel:colorModes
value   CurrentColorMode  std::shared_ptr<ColorModePresentationModel>  from=ColorManagement.CurrentColorMode@ColorModePresentationModel view edited observed  vm=view/QMKColorModeViewModel:currentColorMode
value   Profiles  ProfileDataPresentationModels  from=ColorManagement.Profiles@ProfileDataPresentationModel view pushed edited  vm=list/QMKProfileDataViewModel:profiles
value   CurrentProfileIndex  int32_t  =0 from=ColorManagement.CurrentProfileIndex view pushed edited  vm=number/int32_t:currentProfileIndex
value   CurrentProfileName  std::string  view edited  vm=text:currentProfileName
value   IsProfileEnable  bool  =false item=CurrentColorMode.IsUsingProfile view originated edited  vm=flag:isProfileEnable
value   MatchingMethods  MatchingMethodList  from=ColorManagement.MatchingMethods view pushed edited  vm=values/model::RenderingIntent:matchingMethods
value   MatchingMethodItems  MatchingMethodItemList  view edited  vm=values/std::string:matchingMethodItems
value   CurrentMatchingMethodIndex  int32_t  =0 from=ColorManagement.CurrentMatchingMethodIndex view pushed edited  vm=number/int32_t:currentMatchingMethodIndex
value   IsMatchingMethodEnable  bool  =false from=ColorManagement.IsMatchingMethodEnable view pushed edited  vm=flag:isMatchingMethodEnable
value   IsUsingBlackPointCompensation  bool  =false from=ColorManagement.IsUsingBlackPointCompensation view pushed edited  vm=flag:isUsingBlackPointCompensation
value   IsUsingBlackPointCompensationEnable  bool  =false from=ColorManagement.IsUsingBlackPointCompensationEnable view pushed edited  vm=flag:isUsingBlackPointCompensationEnable
value   UsingHRPStateID  model::SelectionStateID  from=ColorManagement.UsingHRPStateID view pushed edited  vm=number/int32_t:usingHRPStateID
value   IsHRPEnable  bool  =false view edited  vm=flag:isHRPEnable
value   IsHRPVisibility  bool  =false view edited  vm=hidden/IsHRPHidden:isHRPHidden
value   HRPStateID  model::StateID  from=ColorManagement.HRPStateID pushed
window  CorrectionSettingWindow  CorrectionSettingWindowPresentationModel  vm=view/QMKCorrectionSettingWindowViewModel:correctionSettingWindow
value   IsHRPSettingEnable  bool  =false view edited  vm=flag:isHRPSettingEnable
holder  GalleryWrap  model::GalleryWrap  from=Model.GalleryWrap pushed
field   CurrentGWPreviewType  model::GWPreviewType  =model::kGWWholePreview from=GalleryWrap.CurrentPreviewType announced=17206 announcing
value   IsHRPSettingVisibility  bool  =false view edited  vm=hidden/IsHRPSettingHidden:isHRPSettingHidden
holder  LayoutCategoryType  model::LayoutCategoryType  from=Model.LayoutCategoryType announced=17207 announced-first
holder  ObservingCurrentLayoutCategoryType  model::TypeInfo  from=LayoutCategoryType.CurrentLayoutCategoryType announced=17208 unobserved

command colorModeSelectionChanged  empty
command showHighlightCorrectionDialog  empty
command changedCheck  empty
command openCorrectionSettingWindow
command updatePrinterProfiles
