# A main window as far as the print, favourite and history dialogs need
# one: it holds each dialog in a window property, which runs it modally
# under the harness, and keeps the last one it held for the test to read.
# The form of a line: cmake/presentation_model_gen.py.

class   PrintDialogOwnerBase  PrintDialogOwnerPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent  VisualPresentationModel*

include qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h
include qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h
include qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h
include qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h

window  ProgressWindow  PrintProgressWindowPresentationModel
window  ConfirmWindow   PrintConfirmWindowPresentationModel
window  RegisterWindow  FavoriteRegisterWindowPresentationModel
window  HistoryWindow   PrintHistoryWindowPresentationModel
