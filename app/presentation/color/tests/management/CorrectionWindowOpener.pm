# A window that opens the correction setting window as its owner does, for
# the correction setting window's tests.
# The form of a line: cmake/presentation_model_gen.py.

class   CorrectionWindowOpenerBase  CorrectionWindowOpener  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/color/CorrectionSettingWindowPresentationModel.h

window  CorrectionSettingWindow  CorrectionSettingWindowPresentationModel
