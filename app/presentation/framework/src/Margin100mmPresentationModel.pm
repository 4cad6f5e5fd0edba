# The margin presentation model: its four sides, each the shared length
# presentation model of the model margin's own length. The class is generated
# whole; the form of a line: cmake/presentation_model_gen.py.

class       Margin100mmPresentationModel  Margin100mmPresentationModel  ObjectPresentationModel  model::Observer
# All four sides empty, nothing bound.
create
# A margin in 1/100 mm: each side the view model of the margin's own length.
viewmodel   QMKMargin100mmViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/ui/viewmodel/QMKLength100mmViewModel.h

include     qmk/common/Margin100mm.h
include     qmk/presentation/framework/Length100mmPresentationModel.h

# kind  name    type                                           default / mirrored value / options                         view model key
model           model::Margin100mm  Margin100mmPresentationModel
value   Left    std::shared_ptr<Length100mmPresentationModel>  from=Model.Left@Length100mmPresentationModel view edited    vm=view/QMKLength100mmViewModel:left
value   Top     std::shared_ptr<Length100mmPresentationModel>  from=Model.Top@Length100mmPresentationModel view edited     vm=view/QMKLength100mmViewModel:top
value   Right   std::shared_ptr<Length100mmPresentationModel>  from=Model.Right@Length100mmPresentationModel view edited   vm=view/QMKLength100mmViewModel:right
value   Bottom  std::shared_ptr<Length100mmPresentationModel>  from=Model.Bottom@Length100mmPresentationModel view edited  vm=view/QMKLength100mmViewModel:bottom
