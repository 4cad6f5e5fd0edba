# The owner the edit windows hang from in these tests, as the preview's
# floating menu will be: one window property per window, so that setting one
# runs the window modally in the harness and returns once it has closed. It
# counts the windows that reported themselves closed.
# The form of a line: cmake/presentation_model_gen.py.

class   ImageEditOpenerBase  ImageEditOpenerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h
include qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h

window  TrimSettingWindow  TrimSettingWindowPresentationModel
window  GwImageEditWindow  GWImageEditWindowPresentationModel
