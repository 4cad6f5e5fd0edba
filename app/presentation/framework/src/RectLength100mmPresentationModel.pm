# The generated part of a rect's four lengths in 1/100 mm: each part is
# held as given (plain assignment, not observed); nothing is bound.
# The form of a line: cmake/presentation_model_gen.py.

class       RectLength100mmPresentationModelBase  RectLength100mmPresentationModel  ObjectPresentationModel  model::Observer
# The limits of an image rectangle as texts: position and size as four
# lengths in 1/100 mm, each side the view model of its own length.
viewmodel   QMKRectLength100mmViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/ui/viewmodel/QMKLength100mmViewModel.h

include     qmk/presentation/framework/Length100mmPresentationModel.h
include     memory

value   Left                     std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:left
value   Top                      std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:top
value   Width                    std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:width
value   Height                   std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:height
