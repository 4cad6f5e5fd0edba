# The select media type window's generated half: one row per paper source,
# the chosen row, and the three results the opener reads after the window
# closed (the source's id, its media type and its roll paper).
# The form of a line: cmake/presentation_model_gen.py.

class       SelectMediaTypeWindowPresentationModelBase  SelectMediaTypeWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The media type selection window: its paper source rows and the chosen one.
# The outcome stays in the presentation model.
viewmodel   QMKSelectMediaTypeWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModel.h
include     qmk/printsettings/MediaTypeData.h
include     qmk/printsettings/RollPaperInfo.h
include     string
alias       SelectMediaTypeWindowItems  std::vector<std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>>

# kind  name                 type                                                        options       view model key
value   Items                SelectMediaTypeWindowItems                                  view edited   vm=list/QMKSelectMediaTypeWindowItemViewModel:items
value   SelectedItem         std::shared_ptr<SelectMediaTypeWindowItemPresentationModel>  view edited   vm=view/QMKSelectMediaTypeWindowItemViewModel:selectedItem
child   ResultMediaType      model::MediaTypeData
value   ResultInputBinId     std::string
child   ResultRollPaperInfo  model::RollPaperInfo

command ok      empty
command cancel  empty
