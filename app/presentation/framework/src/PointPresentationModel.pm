# The point presentation model: x and y of a model point, pushed into it on
# every change. The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       PointPresentationModel  PointPresentationModel  ObjectPresentationModel  model::Observer
create
# A whole-number point (x, y) under a key of another view model. It makes
# its own presentation model when asked for one and has none.
viewmodel   QMKPointViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Point.h
include     cstdint

# kind  name  type     default / mirrored value / options   view model key
model         model::Point  PointPresentationModel  on-demand
value   X     int32_t  from=Model.X view edited             vm=number/int32_t:x
value   Y     int32_t  from=Model.Y view edited             vm=number/int32_t:y

vmmember    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
