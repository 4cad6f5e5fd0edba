# The opener the layout dialogs hang from in these tests, as the layout
# settings area will be: one window property per dialog, so that setting one
# runs the dialog modally in the harness and returns when it has closed.
# The form of a line: cmake/presentation_model_gen.py.

class   LayoutDialogOpenerBase  LayoutDialogOpenerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h
include qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h
include qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h

window  IndexLayoutSettingsWindow  IndexLayoutSettingsWindowPresentationModel
window  LayoutRegisterWindow       LayoutRegisterWindowPresentationModel
window  RegistrationMarksWindow    RegistrationMarksWindowPresentationModel
