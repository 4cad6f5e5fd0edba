# The size presentation model's generated half: width and height, each the
# shared length presentation model of the model size's own length. The form
# of a line: cmake/presentation_model_gen.py.

class       Size100mmPresentationModelBase  Size100mmPresentationModel  ObjectPresentationModel  model::Observer
viewmodel   QMKSize100mmViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/ui/viewmodel/QMKLength100mmViewModel.h

include     qmk/common/Size100mm.h
include     qmk/presentation/framework/Length100mmPresentationModel.h
declare     qmk::view_model  Size100mmPresentationModel
source      qmk/presentation/framework/Size100mmPresentationModel.h

# kind  name    type                                               default / mirrored value / options                        view model key
model           model::Size100mm  Size100mmPresentationModel
value   Width   std::shared_ptr<Length100mmPresentationModel>      from=Model.Width@Length100mmPresentationModel view edited   vm=view/QMKLength100mmViewModel:width
value   Height  std::shared_ptr<Length100mmPresentationModel>      from=Model.Height@Length100mmPresentationModel view edited  vm=view/QMKLength100mmViewModel:height
