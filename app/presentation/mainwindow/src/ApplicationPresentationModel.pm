# The application presentation model's generated half: the main model and
# the presentation models the application holds (the environment, the main
# window, the preferences, the confirm-window handler), the print mode, the
# window the user interface shows at start (ShowWindowType) and whether
# image work is running (TaskState). The application observes its main model
# and is the main window's window delegate; what it does with the main window
# and the preferences it holds is the derived class's.
# The form of a line: cmake/presentation_model_gen.py.

class       ApplicationPresentationModelBase  ApplicationPresentationModel  ObjectPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
ids         qmk/presentation/mainwindow/MainWindowPropertyIds.h
# The application's keys: its environment, main window, start window type,
# confirm-window handler and task state, and its three commands.
viewmodel   QMKApplicationViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/core/document/MainModel.h
include     qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h
include     qmk/presentation/mainwindow/EnvironmentPresentationModel.h
include     qmk/presentation/mainwindow/MainWindowPropertyIds.h
include     cstdint
declare     qmk::view_model  MainWindowPresentationModel PreferencesPresentationModel
source      qmk/presentation/mainwindow/ApplicationPresentationModel.h
source      qmk/presentation/mainwindow/MainWindowPresentationModel.h
source      qmk/presentation/mainwindow/PreferencesPresentationModel.h

# kind  name                  type                                                   default / mirrored value / options                                   view model key
# The environment is the main model's, set anew with it; written back into
# the main model only by hand.
value   Environment           std::shared_ptr<EnvironmentPresentationModel>          from=MainModel.Environment@EnvironmentPresentationModel view edited pushed by-hand announced=6  vm=view/QMKEnvironmentViewModel:environment
# The user interface hears of a new main window after its announcement.
value   MainWindow            std::shared_ptr<MainWindowPresentationModel>           view edited announced=8                                              vm=view/QMKMainWindowViewModel:mainWindow
# Written once by start-up.
value   PrintMode             model::PrintMode                                       =model::PrintMode::Normal announced=10
# -1 none, 1 the splash window.
value   ShowWindowType        int32_t                                                =-1 view edited announced=11                                         vm=number/int32_t:showWindowType
value   Preferences           std::shared_ptr<PreferencesPresentationModel>          announced=9
value   ConfirmWindowHandler  std::shared_ptr<ConfirmWindowHandlerPresentationModel> view edited announced=5                                              vm=view/QMKConfirmWindowHandlerViewModel:confirmWindowHandler
# True while the main model reports image work.
value   TaskState             bool                                                   =false view edited announced=12                                      vm=flag:taskState
# The main model, owned and observed; a new one brings its environment.
chain   MainModel             model::MainModel                                       owned announced=7

command checkTaskState   empty
command cancelImageTask  empty
command openMainWindow
command closeMainWindow  unshown
