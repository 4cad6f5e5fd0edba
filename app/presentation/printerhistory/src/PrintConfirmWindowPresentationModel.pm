# The generated part of the print confirmation window: the summary lines,
# the roll-paper and contrast-reproduction warnings, and the do-not-show-
# again box. Bound to no model; OK and Cancel are the derived class's.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintConfirmWindowPresentationModelBase  PrintConfirmWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
# The print confirmation window's mirrored keys: the summary lines, the
# roll-paper and contrast-reproduction warnings and the do-not-show-again
# box; OK and Cancel.
viewmodel   QMKPrintConfirmWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     string
include     vector

# kind    name                          type                       default / options  view model key
value     PrintInfoItems                std::vector<std::string>   view               vm=values/std::string:printInfoItems:FromModel
value     RollPaperWarningMessage       std::string                view               vm=text:rollPaperWarningMessage:FromModel
value     CrpWarningMessage             std::string                view               vm=text:crpWarningMessage:FromModel
value     IsNotShowPrintConfirmWindow   bool                       =false view edited vm=flag:isNotShowPrintConfirmWindow

command   ok
command   cancel
