# An owner that shows a task queue's progress window, as the print settings
# area does.
# The form of a line: cmake/presentation_model_gen.py.

class   ProgressOwnerPresentationModel  ProgressOwnerPresentationModel  ObjectPresentationModel  model::Observer  IWindowPresentationModelDelegate

include qmk/presentation/framework/ProgressWindowPresentationModel.h

window  ProgressWindow  ProgressWindowPresentationModel
