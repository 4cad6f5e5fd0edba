# The privacy policy window's generated half: its title and text and the two
# button commands. It binds to no model and is not observable.
# The form of a line: cmake/presentation_model_gen.py.

class       PrivacyPolicyWindowPresentationModelBase  PrivacyPolicyWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The privacy-policy window: its title and text, and the user's answer.
viewmodel   QMKPrivacyPolicyWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     string

# kind  name   type         options       view model key
value   Title  std::string  view edited   vm=text:title
value   Text   std::string  view edited   vm=text:text

command ok      empty
command cancel  empty
