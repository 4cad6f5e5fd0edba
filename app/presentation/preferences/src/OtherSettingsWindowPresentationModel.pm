# The preferences window's generated half: the main model it works for, its
# own small model, the copy of the stored settings it edits (and that copy's
# configuration and other settings, taken again when the copy announces them)
# and its three pages. It is an observable: its pages hear of its main model.
# The form of a line: cmake/presentation_model_gen.py.

class       OtherSettingsWindowPresentationModelBase  OtherSettingsWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/preferences/PreferencesPropertyIds.h
# Its pages hear of it by these identifiers.
include     qmk/presentation/preferences/PreferencesPropertyIds.h
# The preferences window: its three pages (pages, not child windows: their
# changes tell no delegate), which the presentation model makes afresh
# whenever its copy of the settings is set, and OK and cancel. The layout
# page's own class comes with the layout area's view models; it is held as a
# view's view model.
viewmodel   QMKOtherSettingsWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h
vminclude   qmk/ui/viewmodel/QMKViewViewModel.h

declare     qmk::model  Configuration MainModel OtherSettingData OtherSettingWindowManager OtherSettings
declare     qmk::view_model  ConfigurationInfoPresentationModel LayoutSettingsInfoPresentationModel OtherSettingsInfoPresentationModel
source      qmk/core/document/MainModel.h
source      qmk/mediator/Configuration.h
source      qmk/mediator/OtherSettingData.h
source      qmk/mediator/OtherSettingWindowManager.h
source      qmk/mediator/OtherSettings.h
source      qmk/presentation/preferences/ConfigurationInfoPresentationModel.h
source      qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h
source      qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h

# kind  name                       type                                                  default / mirrored value / options                  view model key
# The three pages, made by the derived class with each new copy.
value   ConfigurationInfo          std::shared_ptr<ConfigurationInfoPresentationModel>   view announced=507                                  vm=view/QMKConfigurationInfoViewModel:configurationInfo:ViewOnly
value   OtherSettingsInfo          std::shared_ptr<OtherSettingsInfoPresentationModel>   view announced=514                                  vm=view/QMKOtherSettingsInfoViewModel:otherSettingsInfo:ViewOnly
value   LayoutSettingsInfo         std::shared_ptr<LayoutSettingsInfoPresentationModel>  view announced=511                                  vm=view/QMKViewViewModel:layoutSettingsInfo:ViewOnly
# The main model the window works for, held weakly; the opener hands over its own.
holder  Model                      model::MainModel                                      root announced=512
holder  OtherSettingWindowManager  model::OtherSettingWindowManager                      root owned announced=513
# The copy the pages edit; its configuration and other settings follow it.
holder  CopyOtherSettingData       model::OtherSettingData                               root owned announced=509
holder  CopyConfiguration          model::Configuration                                  from=CopyOtherSettingData.Configuration owned announced=508
holder  CopyOtherSettings          model::OtherSettings                                  from=CopyOtherSettingData.OtherSettings owned announced=510

# The user's OK and Cancel.
command oK      empty
command cancel  empty
