# A main window as far as the preferences window needs one: it holds the
# window in a window property (run modally under the harness).
# The form of a line: cmake/presentation_model_gen.py.

class   PreferencesHostBase  PreferencesHostPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h

window  OtherSettingsWindow  OtherSettingsWindowPresentationModel
