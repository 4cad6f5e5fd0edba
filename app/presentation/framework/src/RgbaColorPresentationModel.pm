# The colour presentation model's generated half: four 8-bit channels of a
# model colour, pushed into it on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       RgbaColorPresentationModelBase  RgbaColorPresentationModel  ObjectPresentationModel  model::Observer
viewmodel   QMKRgbaColorViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/RgbaColor.h
include     cstdint
declare     qmk::view_model  RgbaColorPresentationModel
source      qmk/presentation/framework/RgbaColorPresentationModel.h

# kind  name   type      default / mirrored value / options   view model key
model          model::RgbaColor  RgbaColorPresentationModel
value   Alpha  uint8_t   from=Model.Alpha view edited         vm=number/uint8_t:alpha
value   Red    uint8_t   from=Model.Red view edited           vm=number/uint8_t:red
value   Green  uint8_t   from=Model.Green view edited         vm=number/uint8_t:green
value   Blue   uint8_t   from=Model.Blue view edited          vm=number/uint8_t:blue
