# The double rectangle's generated half. It is itself observable: the preview
# area and the image-edit windows observe it and redraw on its Width and
# Height. Without a live model, getModel() makes one from the stored values.
# The form of a line: cmake/presentation_model_gen.py.

class       RectDoublePresentationModelBase  RectDoublePresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
# The double rectangle's view model, with its own creation: asked for its
# presentation model when it has none, it makes one from the values it holds.
viewmodel   QMKRectDoubleViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/RectDouble.h
declare     qmk::view_model  RectDoublePresentationModel
source      qmk/presentation/framework/RectDoublePresentationModel.h

# kind  name    type    default / mirrored value / options                  view model key
model           model::RectDouble  RectDoublePresentationModel  on-demand announced=745
value   Left    double  from=Model.Left view edited announced=744           vm=number/double:left
value   Top     double  from=Model.Top view edited announced=746            vm=number/double:top
value   Width   double  from=Model.Width view edited announced=747          vm=number/double:width
value   Height  double  from=Model.Height view edited announced=743         vm=number/double:height

# The presentation model when it lives; else a new one holding the four
# values, which owns this view model and is owned only by the result.
vmmember    std::shared_ptr<view_model::ObjectPresentationModel> makePresentationModelIfNeeds() override;
