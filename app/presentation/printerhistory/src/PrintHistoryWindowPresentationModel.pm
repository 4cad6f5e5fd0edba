# The generated part of the print history and favourites window: its model
# (owned and observed) with the two lists and their selections mirrored both
# ways, the two detail lists, the focus flags of the lists, the four command
# states and the add-favourite child window. The derived class turns the
# model's records into rows and back.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintHistoryWindowPresentationModelBase  PrintHistoryWindowPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The print history and favourites window: both lists with their selections,
# the selected entry's basic and colour settings as item and value rows,
# which table has the focus, which buttons are offered, and the add-favourite
# window while it is open. A favourites list set here (rows dragged to a new
# place) goes to the presentation model; drop does nothing.
viewmodel   QMKPrintHistoryWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h
vmmember    // The drop action of the history table: it reads and changes nothing.
vmmember    void drop() {}

include     cstdint
declare     qmk::model  FavoriteInfo PrintHistoryInfo PrintHistoryWindowManager
declare     qmk::view_model  AddFavoriteSettingWindowPresentationModel FavoriteInfoPresentationModel ItemContentPresentationModel PrintHistoryInfoPresentationModel
source      qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h
source      qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h
source      qmk/userdata/PrintHistoryWindowManager.h
using       FavoriteEntries  std::vector<std::shared_ptr<FavoriteInfoPresentationModel>>
using       HistoryEntries   std::vector<std::shared_ptr<PrintHistoryInfoPresentationModel>>
using       ItemContents     std::vector<std::shared_ptr<ItemContentPresentationModel>>

# kind  name                          type             default / mirrored value / options                                                                          view model key
holder  PrintHistoryWindowManager     model::PrintHistoryWindowManager  root owned
# The lists' rows, made by the derived class from the model's records.
value   Favorites                     FavoriteEntries            from=PrintHistoryWindowManager.Favorites@convert:std::vector<std::shared_ptr<model::FavoriteInfo>> view pushed edited           vm=list/QMKFavoriteInfoViewModel:favorites
value   PrintHistories                HistoryEntries             from=PrintHistoryWindowManager.PrintHistories@convert:std::vector<std::shared_ptr<model::PrintHistoryInfo>> view pushed edited  vm=list/QMKPrintHistoryInfoViewModel:printHistories
value   CurrentFavoriteIndex          int32_t          =0        from=PrintHistoryWindowManager.CurrentFavoriteIndex view pushed edited                                          vm=number/int32_t:currentFavoriteIndex
value   CurrentPrintHistoryIndex      int32_t          =0        from=PrintHistoryWindowManager.CurrentPrintHistoryIndex view pushed edited                                      vm=number/int32_t:currentPrintHistoryIndex
# The selected entry's settings as item and value rows.
value   CurrentBasicSettingsItems     ItemContents               view                                                                                                            vm=list/QMKItemContentViewModel:currentBasicSettingsItems:FromModel
value   CurrentColorSettingsItems     ItemContents               view                                                                                                            vm=list/QMKItemContentViewModel:currentColorSettingsItems:FromModel
value   IsPrintHistoryFocused         bool             =false    view edited                                                                                                     vm=flag:isPrintHistoryFocused
value   IsFavoriteFocused             bool             =false    view edited                                                                                                     vm=flag:isFavoriteFocused
value   IsPrintHistoryDeleteEnabled   bool             =true     view                                                                                                            vm=flag:isPrintHistoryDeleteEnabled:FromModel
value   IsApplyEnabled                bool             =true     view                                                                                                            vm=flag:isApplyEnabled:FromModel
value   IsAddFavoriteSettingsEnabled  bool             =true     view                                                                                                            vm=flag:isAddFavoriteSettingsEnabled:FromModel
value   IsFavoriteDeleteEnabled       bool             =true     view                                                                                                            vm=flag:isFavoriteDeleteEnabled:FromModel
window  AddFavoriteSettingWindow      AddFavoriteSettingWindowPresentationModel                                                                                                  vm=view/QMKAddFavoriteSettingWindowViewModel:addFavoriteSettingWindow

# The commands, each the derived class's.
command apply                         empty
command deletePrintHistory            empty
command deleteFavorite                empty
command cancel                        empty
command oK                            empty
# Has the model publish its favourites and their selection again.
command correctFavorite
command openAddFavoriteSettingWindow
