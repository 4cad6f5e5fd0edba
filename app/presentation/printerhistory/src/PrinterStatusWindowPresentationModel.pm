# The generated part of the printer status window: its registration model
# (owned and observed), the entry of the printer being registered and the
# progress, and whether a registration runs.
# The form of a line: cmake/presentation_model_gen.py.

class       PrinterStatusWindowPresentationModelBase  PrinterStatusWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The printer status window: the printer whose details are fetched before it
# is registered, whether the fetch runs, and its progress. The printer entry's
# own class comes with the main window's view models; it is held as the root
# class.
viewmodel   QMKPrinterStatusWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/printerhistory/PrinterInfoPresentationModel.h
include     qmk/printsettings/RegisterPrinterWindowManager.h

# kind    name                   type                                             default / mirrored value / options           view model key
holder    Manager                model::RegisterPrinterWindowManager              root owned
# The manager's printer as the search found it; the derived class makes the
# entry shown from it.
field     TargetPrinter          std::shared_ptr<dp::discovery::PrinterInfo>      from=Manager.TargetPrinterInfo
value     TargetPrinterInfo      std::shared_ptr<PrinterInfoPresentationModel>    view                                         vm=view/QMKObjectViewModel:targetPrinterInfo:FromModel
value     IsGettingDetails       bool                                             =false view edited                           vm=flag:isGettingDetails
value     MaxProgressValue       uint8_t                                          =0 from=Manager.MaxProgressValue view        vm=number/uint8_t:maxProgressValue:FromModel
value     CurrentProgressValue   uint8_t                                          =0 from=Manager.CurrentProgressValue view    vm=number/uint8_t:currentProgressValue:FromModel

command   getPrinterDetails
command   stopGetPrinterDetails
