# The generated part of the printer removal window: the working list of
# printers and whether removing is offered. It is bound to no model and
# observes nothing: the marks reach it through the updateCanDelete command.
# The form of a line: cmake/presentation_model_gen.py.

class       PrinterRemoveWindowPresentationModelBase  PrinterRemoveWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The printer removal window: working copies of the registered printers, each
# marked for removal through its isTarget, and whether remove is offered. The
# printer entries' own class comes with the main window's view models; the
# rows are held as the root class.
viewmodel   QMKPrinterRemoveWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/printerhistory/PrinterInfoPresentationModel.h

# kind    name        type                                                  default / options  view model key
value     Printers    std::vector<std::shared_ptr<PrinterInfoPresentationModel>>  view edited   vm=list/QMKObjectViewModel:printers
value     CanDelete   bool                                                  =false view edited   vm=flag:canDelete

command   removeItems
command   cancel
command   ok
command   updateCanDelete
