# The harness's probe main window: it opens its dialogs through two window
# properties and is their delegate.
# The form of a line: cmake/presentation_model_gen.py.

class   HarnessMainWindowBase  HarnessMainWindowPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/frameworktest/HarnessDialogBase.h

window  SettingsWindow  HarnessDialogBase
window  ProgressWindow  HarnessDialogBase
