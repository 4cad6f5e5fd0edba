# A main window as far as the printer dialogs need one: it holds each dialog
# in a window property, which runs it modally under the harness.
# The form of a line: cmake/presentation_model_gen.py.

class   PrinterDialogOwnerBase  PrinterDialogOwnerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h
include qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h
include qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h

window  SearchWindow  PrinterSearchWindowPresentationModel
window  StatusWindow  PrinterStatusWindowPresentationModel
window  RemoveWindow  PrinterRemoveWindowPresentationModel
