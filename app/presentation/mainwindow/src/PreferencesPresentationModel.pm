# The preferences presentation model's generated half: the objects whose
# arrangement it carries from one run to the next, each held weakly and
# observed and found again when the object it hangs on announces a new one:
# its owner the application, the main window, the two settings panels, the
# preview area and the basic settings panel's areas. What it stores, pushes
# into them and takes back from them is the derived class's.
# The form of a line: cmake/presentation_model_gen.py.

class       PreferencesPresentationModelBase  PreferencesPresentationModel  ObjectPresentationModel  model::Observer

include     qmk/presentation/mainwindow/MainWindowPropertyIds.h
declare     qmk::view_model  ApplicationPresentationModel BasicSettingsPanelUserControlPresentationModel ColorSettingsPanelUserControlPresentationModel GWFrameSettingsAreaPresentationModel LayoutSettingsAreaPresentationModel MainWindowPresentationModel PreviewAreaPresentationModel PrintSettingsAreaPresentationModel TextSettingsAreaPresentationModel
source      qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h
source      qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h
source      qmk/presentation/layout/TextSettingsAreaPresentationModel.h
source      qmk/presentation/mainwindow/ApplicationPresentationModel.h
source      qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPresentationModel.h
source      qmk/presentation/mainwindow/PreferencesPresentationModel.h
source      qmk/presentation/preview/PreviewAreaPresentationModel.h
source      qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h

# kind  name                  type                                             options
chain   Owner                 ApplicationPresentationModel                     root
chain   MainWindow            MainWindowPresentationModel                      from=Owner.MainWindow
chain   ColorSettingsPanel    ColorSettingsPanelUserControlPresentationModel   from=MainWindow.ColorSettingsPanelUserControlViewModel
chain   BasicSettingsPanel    BasicSettingsPanelUserControlPresentationModel   from=MainWindow.BasicSettingsPanelUserControlViewModel
chain   PreviewArea           PreviewAreaPresentationModel                     from=MainWindow.PreviewArea
chain   PrintSettingsArea     PrintSettingsAreaPresentationModel               from=BasicSettingsPanel.PrintSettingsAreaViewModel
chain   LayoutSettingsArea    LayoutSettingsAreaPresentationModel              from=BasicSettingsPanel.LayoutSettingsAreaViewModel
chain   TextSettingsArea      TextSettingsAreaPresentationModel                from=BasicSettingsPanel.TextSettingsArea
chain   GwFrameSettingsArea   GWFrameSettingsAreaPresentationModel             from=BasicSettingsPanel.GwFrameSettingsAreaViewModel

# The stored values, read from the standard store at start: a change stores
# the value, hands it to its target when it has one (written: the derived
# class's push) and runs the hook, which writes it into the store.
value   MainWindowLayout                      int32_t  =0      written
value   IsThumbnailAreaExpanded               bool     =false
value   IsSettingsAreaExpanded                bool     =false
value   IsFavoriteAreaExpanded                bool     =false  written
# Kept and written; the colour panel and the colour management area take no
# expanded state yet.
value   IsColorSettingsAreaExpanded           bool     =false
value   IsPrintSettingsAreaExpanded           bool     =false  written
value   IsLayoutSettingsAreaExpanded          bool     =false  written
value   IsColorManagementSettingsAreaExpanded bool     =false
value   IsTextSettingsAreaExpanded            bool     =false  written
value   PreviewType                           int32_t  =0      written
value   IsGWFrameSettingsAreaExpanded         bool     =false  written
