# The double point presentation model's generated half: x and y of a model
# point, pushed into it on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       PointDoublePresentationModelBase  PointDoublePresentationModel  ObjectPresentationModel  model::Observer
viewmodel   QMKPointDoubleViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/PointDouble.h
declare     qmk::view_model  PointDoublePresentationModel
source      qmk/presentation/framework/PointDoublePresentationModel.h

# kind  name  type                                  default / mirrored value / options    view model key
model         model::PointDouble  PointDoublePresentationModel  on-demand
value   X     double                                from=Model.X view edited              vm=number/double:x
value   Y     double                                from=Model.Y view edited              vm=number/double:y

vmmember    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
