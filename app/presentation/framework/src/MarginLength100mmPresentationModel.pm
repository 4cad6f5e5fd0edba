# The generated part of a margin's four lengths in 1/100 mm: each part is
# held as given (plain assignment, not observed); nothing is bound.
# The form of a line: cmake/presentation_model_gen.py.

class       MarginLength100mmPresentationModelBase  MarginLength100mmPresentationModel  ObjectPresentationModel  model::Observer
# The limits of the image margins as texts: four lengths in 1/100 mm, each
# side the view model of its own length.
viewmodel   QMKMarginLength100mmViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/ui/viewmodel/QMKLength100mmViewModel.h

include     qmk/presentation/framework/Length100mmPresentationModel.h
include     memory

value   Left                     std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:left
value   Top                      std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:top
value   Right                    std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:right
value   Bottom                   std::shared_ptr<Length100mmPresentationModel> view edited  vm=view/QMKLength100mmViewModel:bottom
