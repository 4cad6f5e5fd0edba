# The size presentation model: width and height of a model size, pushed into
# it on every change. The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       SizePresentationModel  SizePresentationModel  ObjectPresentationModel  model::Observer
create
# A whole-number size (width, height) under a key of another view model.
viewmodel   QMKSizeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Size.h
include     cstdint

# kind  name    type     default / mirrored value / options   view model key
model           model::Size  SizePresentationModel
value   Width   int32_t  from=Model.Width view edited         vm=number/int32_t:width
value   Height  int32_t  from=Model.Height view edited        vm=number/int32_t:height
