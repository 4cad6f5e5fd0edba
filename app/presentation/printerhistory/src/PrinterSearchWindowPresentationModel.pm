# The generated part of the printer search window: its search model and
# search setting (both owned and observed), the found and the shown printer
# lists, the search types and the chosen one, the address entry child window
# and the two enable flags. The derived class makes the models, turns the
# found printers into entries and merges the lists.
# The form of a line: cmake/presentation_model_gen.py.

class       PrinterSearchWindowPresentationModelBase  PrinterSearchWindowPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The printer search window: the printers found (each marked for registration
# through its isTarget), whether a search runs, the search types and the
# chosen one, the address entry child window and whether register and search
# are offered. The printer entries' own class comes with the main window's
# view models; the rows are held as the root class.
viewmodel   QMKPrinterSearchWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/printsettings/SearchPrinterWindowManager.h
include     qmk/printsettings/SearchSetting.h
declare     qmk::view_model  PrinterIPInputWindowPresentationModel PrinterInfoPresentationModel SearchTypeInfoPresentationModel
source      qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrinterInfoPresentationModel.h
source      qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h
alias       PrinterInfoPresentationModelList     std::vector<std::shared_ptr<PrinterInfoPresentationModel>>
alias       SearchTypeInfoPresentationModelList  std::vector<std::shared_ptr<SearchTypeInfoPresentationModel>>

# kind  name                     type                                             default / mirrored value / options                                   view model key
holder  Manager                  model::SearchPrinterWindowManager                root owned
holder  SearchSetting            model::SearchSetting                             root owned
# The entries of the manager's found printers; the derived class makes them
# and watches them as they are stored.
value   SearchedPrinters         PrinterInfoPresentationModelList                 from=Manager.SearchedPrinters@convert:model::SearchedPrinterList overridable
# The list the user sees and ticks, written by the derived class.
value   SearchedPrinterItems     PrinterInfoPresentationModelList                 view edited                                                            vm=list/QMKObjectViewModel:searchedPrinterItems
value   IsSearching              bool                                =false       from=Manager.IsSearching view edited                                   vm=flag:isSearching
# The search setting's type as its entry; a choice goes into the setting.
value   CurrentSearchType        std::shared_ptr<SearchTypeInfoPresentationModel> from=SearchSetting.SearchType@SearchTypeInfoPresentationModel view pushed edited  vm=view/QMKSearchTypeInfoViewModel:currentSearchType
window  PrinterIPInputWindow     PrinterIPInputWindowPresentationModel                                                                                   vm=view/QMKPrinterIPInputWindowViewModel:printerIPInputWindow
# Set by the owner: the registered printers' entries.
value   RegisteredPrinters       PrinterInfoPresentationModelList
value   SearchTypes              SearchTypeInfoPresentationModelList              from=Manager.SearchTypes@SearchTypeInfoPresentationModel view edited  vm=list/QMKSearchTypeInfoViewModel:searchTypes
value   IsRegisterPrinterEnable  bool                                =false       view                                                                   vm=flag:isRegisterPrinterEnable:FromModel
value   IsSearchPrinterEnable    bool                                =false       view                                                                   vm=flag:isSearchPrinterEnable:FromModel

# The commands, each the derived class's; the address entry's close comes
# with its window.
command searchPrinter             empty
command cancelRegister            empty
command registerPrinter           empty
command checkSearchType           empty
command openPrinterIPInputWindow
