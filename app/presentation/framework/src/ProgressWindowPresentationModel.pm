# The two progress windows' generated half: the message they show and whether
# the user cancelled, and the cancel command. Not observable; its setters
# tell only the user interface and the hooks.
# The form of a line: cmake/presentation_model_gen.py.

class       ProgressWindowPresentationModelBase  ProgressWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The progress window shown while a queue of background tasks runs: its
# message and whether the user asked to cancel. Cancel does not close it.
viewmodel   QMKProgressWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     string

# kind  name        type         default / options     view model key
value   Message     std::string  view edited           vm=text:message
value   IsCanceled  bool         =false view edited    vm=flag:isCanceled

command cancel empty
