# The custom paper size list window's generated half: the rows, the selected
# index, the edit window it may have open and whether the list was changed,
# with the list's commands. Closing the edit window (its
# closePaperSizeEditWindow) runs onClosePaperSizeEditWindow.
# The form of a line: cmake/presentation_model_gen.py.

class       PaperSizeSettingWindowPresentationModelBase  PaperSizeSettingWindowPresentationModel  WindowPresentationModel  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
# The custom paper size list window's keys: the rows, the selected row, the
# open edit window (a child window) and whether the list was edited.
viewmodel   QMKPaperSizeSettingWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h
include     cstdint

# kind  name                 type                                  options            view model key
value   PaperSizes           PaperSizeRows                         view edited        vm=list/QMKPaperSizeDataViewModel:paperSizes
value   SelectedIndex        int32_t                               =0 view edited     vm=number/int32_t:selectedIndex
window  PaperSizeEditWindow  PaperSizeEditWindowPresentationModel                     vm=view/QMKPaperSizeEditWindowViewModel:paperSizeEditWindow
value   HasEdited            bool                                  =false view edited vm=flag:hasEdited

command commit                   empty
command cancel                   empty
command add                      empty
command edit                     empty
command remove                   empty
command openPaperSizeEditWindow  empty
