# A main window as far as the preferences window needs one: it holds the
# window in a window property, which runs it modally under the harness, and
# opens it as the main window does.
# The form of a line: cmake/presentation_model_gen.py.

class   PreferencesOwnerBase  PreferencesOwnerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h

window  OtherSettingsWindow  OtherSettingsWindowPresentationModel
