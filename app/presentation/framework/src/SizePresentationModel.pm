# The size presentation model's generated half: width and height of a model
# size, pushed into it on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       SizePresentationModelBase  SizePresentationModel  ObjectPresentationModel  model::Observer
# A whole-number size (width, height) under a key of another view model.
viewmodel   QMKSizeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/framework/SizePresentationModel.h
vmpresentation  SizePresentationModel

include     qmk/common/Size.h
include     cstdint
declare     qmk::view_model  SizePresentationModel
source      qmk/presentation/framework/SizePresentationModel.h

# kind  name    type     default / mirrored value / options   view model key
model           model::Size  SizePresentationModel
value   Width   int32_t  from=Model.Width view edited         vm=number/int32_t:width
value   Height  int32_t  from=Model.Height view edited        vm=number/int32_t:height
