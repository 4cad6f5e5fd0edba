# The whole-number rectangle presentation model's generated half: left, top,
# width and height of a model rectangle, pushed into it on every change. The
# form of a line: cmake/presentation_model_gen.py.

class       RectPresentationModelBase  RectPresentationModel  ObjectPresentationModel  model::Observer
viewmodel   QMKRectViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Rect.h
include     cstdint
declare     qmk::view_model  RectPresentationModel
source      qmk/presentation/framework/RectPresentationModel.h

# kind  name    type      default / mirrored value / options   view model key
model           model::Rect  RectPresentationModel
value   Left    int32_t   from=Model.Left view edited          vm=number/int32_t:left
value   Top     int32_t   from=Model.Top view edited           vm=number/int32_t:top
value   Width   int32_t   from=Model.Width view edited         vm=number/int32_t:width
value   Height  int32_t   from=Model.Height view edited        vm=number/int32_t:height
