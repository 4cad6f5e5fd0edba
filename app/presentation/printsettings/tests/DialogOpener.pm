# The opener the dialogs hang from in these tests, as the print settings
# area will be: one window property per dialog, so that setting one runs
# the dialog modally in the harness and returns when it has closed.
# The form of a line: cmake/presentation_model_gen.py.

class   DialogOpenerBase  DialogOpenerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h
include qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h
include qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h
include qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h
include qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h
include qmk/presentation/printsettings/SelectMediaTypeWindowPresentationModel.h

window  PaperSizeSettingWindow    PaperSizeSettingWindowPresentationModel
window  PaperSizeEditWindow       PaperSizeEditWindowPresentationModel
window  CustomPrintQualityWindow  CustomPrintQualityWindowPresentationModel
window  SelectMediaTypeWindow     SelectMediaTypeWindowPresentationModel
window  RollPaperOptionWindow     RollPaperOptionWindowPresentationModel
window  CRPSettingWindow          CRPSettingWindowPresentationModel
