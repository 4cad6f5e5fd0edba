# The colour adjustment panel's generated half: the colour balance,
# brightness, contrast, highlight, shadow and darker-tone values, the
# monochrome presets and tone point, the tone-curve channels with the
# current channel's points and selected point, the visibility flags, the
# pattern print button and window, and the model objects behind them
# (main model -> mediator, colour management -> colour mode, correction
# settings, layout -> layout info -> image slot), all held weakly and
# observed. The behaviour (every write-back, every command) is the derived
# class's, ColorSettingsPanelUserControlPresentationModel.
# The form of a line: cmake/presentation_model_gen.py.

class       ColorSettingsPanelUserControlPresentationModelBase  ColorSettingsPanelUserControlPresentationModel  ViewPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
guard       updatingCurrentToneCurveChannel
ids         qmk/presentation/color/ColorSettingsPropertyIds.h
viewmodel   QMKColorSettingsPanelUserControlViewModel  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/layout/LayoutInterfaceTypes.h
include     qmk/presentation/color/ToneCurveChannelPresentationModel.h
declare     qmk::model  ColorManagement ColorMode CorrectionSettings Layout LayoutInfo MainMediator MainModel
declare     qmk::view_model  MainWindowPresentationModel MonochroToneDataPresentationModel MonochromeContrastyDataPresentationModel PatternPrintWindowPresentationModel
alias       ToneCurveChannelPresentationModels         std::vector<std::shared_ptr<ToneCurveChannelPresentationModel>>
alias       MonochroToneDataPresentationModels         std::vector<std::shared_ptr<MonochroToneDataPresentationModel>>
alias       MonochromeContrastyDataPresentationModels  std::vector<std::shared_ptr<MonochromeContrastyDataPresentationModel>>
source      qmk/color/ColorManagement.h
source      qmk/color/ColorMode.h
source      qmk/color/ColorPropertyIds.h
source      qmk/color/CorrectionSettings.h
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/layout/ImageSlotInfo.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutInfo.h
source      qmk/layout/LayoutPropertyIds.h
source      qmk/mediator/MediatorPropertyIds.h
source      qmk/presentation/color/MonochroToneDataPresentationModel.h
source      qmk/presentation/color/MonochromeContrastyDataPresentationModel.h
source      qmk/presentation/color/PatternPrintWindowPresentationModel.h

# kind    name                              type                                                     default / mirrored value / options                                                      view model key
owner     Owner                             MainWindowPresentationModel
holder    Model                             model::MainModel                                         root
holder    Mediator                          model::MainMediator                                      from=Model.Mediator
window    PatternPrintWindow                PatternPrintWindowPresentationModel                                                                                                              vm=view/QMKWindowViewModel:patternPrintWindow
holder    ColorManagement                   model::ColorManagement                                   from=Model.ColorManagement
holder    CorrectionSettings                model::CorrectionSettings                                from=Model.CorrectionSettings
holder    ColorMode                         model::ColorMode                                         from=ColorManagement.CurrentColorMode
value     IsExpanded                        bool                                                     =false view edited announced=17100                                                       vm=flag:isExpanded
value     ColorToneCurveChannels            ToneCurveChannelPresentationModels
value     MonochromeToneCurveChannels       ToneCurveChannelPresentationModels
value     ColorBalanceC                     int                                                      =0 from=CorrectionSettings.ColorBalanceC view written edited                             vm=number/int32_t:colorBalanceC
value     ColorBalanceY                     int                                                      =0 from=CorrectionSettings.ColorBalanceY view written edited                             vm=number/int32_t:colorBalanceY
value     ColorBalanceM                     int                                                      =0 from=CorrectionSettings.ColorBalanceM view written edited                             vm=number/int32_t:colorBalanceM
value     Brightness                        int                                                      =0 from=CorrectionSettings.Brightness view written edited                                vm=number/int32_t:brightness
value     Contrast                          int                                                      =0 from=CorrectionSettings.Contrast view written edited                                  vm=number/int32_t:contrast
value     MonochromeContrasties             MonochromeContrastyDataPresentationModels                from=CorrectionSettings.MonochroContrastyList@MonochromeContrastyDataPresentationModel view written edited  vm=list/QMKMonochromeContrastyDataViewModel:monochromeContrasties
value     CurrentMonochromeContrasty        std::shared_ptr<MonochromeContrastyDataPresentationModel>  from=CorrectionSettings.CurrentMonochroContrasty@MonochromeContrastyDataPresentationModel view written edited  vm=view/QMKMonochromeContrastyDataViewModel:currentMonochromeContrasty
value     ModelMonochromeTones              MonochroToneDataPresentationModels                       from=CorrectionSettings.MonochroToneList@MonochroToneDataPresentationModel written
value     CurrentModelMonochromeTone        std::shared_ptr<MonochroToneDataPresentationModel>       from=CorrectionSettings.CurrentMonochroTone@MonochroToneDataPresentationModel written
value     MonochromeTones                   MonochroToneDataPresentationModels                       view edited                                                                              vm=list/QMKMonochroToneDataViewModel:monochromeTones
value     CurrentMonochromeTone             std::shared_ptr<MonochroToneDataPresentationModel>       view edited                                                                              vm=view/QMKMonochroToneDataViewModel:currentMonochromeTone
value     MonochromePoint                   std::shared_ptr<model::Point>                            from=CorrectionSettings.MonochromePoint view written edited                              vm=point:monochromePoint
value     Highlight                         int                                                      =0 from=CorrectionSettings.Highlight view written edited                                 vm=number/int32_t:highlight
value     Shadow                            int                                                      =0 from=CorrectionSettings.Shadow view written edited                                    vm=number/int32_t:shadow
value     ApplyDarkerTone                   bool                                                     =false from=CorrectionSettings.ApplyDarkerTone view written edited                       vm=flag:applyDarkerTone
value     DarkerToneValue                   int                                                      =0 from=CorrectionSettings.DarkerToneValue view written edited                           vm=number/int32_t:darkerToneValue
# Follows ApplyDarkerTone: the darker-tone value control is enabled exactly while the darker tone is applied.
value     IsDarkerToneValueEnabled          bool                                                     =false from=CorrectionSettings.ApplyDarkerTone view written edited                       vm=flag:isDarkerToneValueEnabled
value     ToneCurveChannels                 ToneCurveChannelPresentationModels                       view edited                                                                              vm=list/QMKToneCurveChannelViewModel:toneCurveChannels
# The channel being edited, observed; taking one over sets the guard.
child     CurrentToneCurveChannel           ToneCurveChannelPresentationModel                        view edited guarded                                                                      vm=view/QMKToneCurveChannelViewModel:currentToneCurveChannel
field     CurrentToneCurveChannelID         model::ToneCurveChannelID                                =model::ToneCurveChannelID::RGB from=CorrectionSettings.CurrentToneCurveChannelID
field     ToneCurveResetFlag                bool                                                     =false from=CorrectionSettings.ToneCurveResetFlag
value     ToneCurvePoints                   PointPresentationModels                                  from=CurrentToneCurveChannel.Anchors view written edited                                 vm=list/QMKPointViewModel:toneCurvePoints
value     SelectedToneCurvePointIndex       int                                                      =0 from=CurrentToneCurveChannel.SelectedIndex view written edited                        vm=number/int32_t:selectedToneCurvePointIndex
value     ColorVisibility                   bool                                                     =false from=ColorMode.IsColor view written edited                                        vm=hidden/IsColorHidden:isColorHidden
value     MonochromeVisibility              bool                                                     =false from=ColorMode.IsMonochrome view written edited                                   vm=hidden/IsMonochromeHidden:isMonochromeHidden
value     MainWindowColorSettingVisibility  bool                                                     =true view edited                                                                        vm=hidden/IsMainWindowColorSettingHidden:isMainWindowColorSettingHidden
value     CanMonochromeTone                 bool                                                     =false from=CorrectionSettings.CanMonochromeTone view written edited                     vm=flag:canMonochromeTone
# The pattern print button is enabled; no setter for the user interface.
value     PatternPrintEnabled               bool                                                     =false view announced=17101                                                              vm=flag:patternPrintEnabled:ViewOnly
holder    Layout                            model::Layout                                            from=Model.Layout
holder    CurrentLayoutInfo                 model::LayoutInfo                                        from=Layout.CurrentLayoutInfo
holder    CurrentImageSlotInfo              model::ImageSlotInfo                                     from=CurrentLayoutInfo.CurrentImageSlotInfo

command   resetCorrection
command   resetToneCurves
command   loadToneCurves
command   saveToneCurves
command   reactionCurrentMonochromeToneChanged
command   startChangeColorParameterContinuous
command   endChangeColorParameterContinuous
command   openPatternPrintWindow
