# The generated part of the favourite register window: the name the user
# types, the longest name the view accepts, whether registering is offered
# and the outcome the owner reads. It observes nothing.
# The form of a line: cmake/presentation_model_gen.py.

class       FavoriteRegisterWindowPresentationModelBase  FavoriteRegisterWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The favourite register window: the name typed, its longest length, whether
# register is offered and the window's outcome (isOK after a successful OK).
viewmodel   QMKFavoriteRegisterWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     cstdint
include     string

# kind    name                type          default / options     view model key
value     Name                std::string   view edited           vm=text:name
value     MaxLengthOfName     uint8_t       =0 view edited        vm=number/uint8_t:maxLengthOfName
value     IsRegisterEnabled   bool          =false view edited    vm=flag:isRegisterEnabled
value     IsOK                bool          =false view edited    vm=flag:isOK
vmdescription  name

command   ok
command   cancel
