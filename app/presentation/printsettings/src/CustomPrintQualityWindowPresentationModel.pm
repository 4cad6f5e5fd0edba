# The custom print quality window's generated half: the qualities on offer and
# the index of the chosen one, with the OK and Cancel commands.
# The form of a line: cmake/presentation_model_gen.py.

class       CustomPrintQualityWindowPresentationModelBase  CustomPrintQualityWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The custom print quality window's mirrored keys: the qualities offered and
# the zero-based index of the chosen one.
viewmodel   QMKCustomPrintQualityWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h
include     cstdint
alias       PrintQualityInfoPresentationModels  std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>>

# kind  name                            type                                options             view model key
value   CustomPrintQualities            PrintQualityInfoPresentationModels  view edited         vm=list/QMKPrintQualityInfoViewModel:customPrintQualities
value   CurrentCustomPrintQualityIndex  int32_t                             =-1 view edited     vm=number/int32_t:currentCustomPrintQualityIndex

command oK      empty
command cancel  empty
