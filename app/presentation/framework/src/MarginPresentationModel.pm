# The margin presentation model: the four whole numbers of a model margin,
# pushed into it on every change. The class is generated whole; the form of a
# line: cmake/presentation_model_gen.py.

class       MarginPresentationModel  MarginPresentationModel  ObjectPresentationModel  model::Observer
# All four 0, nothing bound.
create
# A whole-number margin (left, top, right, bottom); the key that holds it
# gives its unit.
viewmodel   QMKMarginViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Margin.h
include     cstdint

# kind  name    type     default / mirrored value / options   view model key
model           model::Margin  MarginPresentationModel
value   Left    int32_t  from=Model.Left view edited          vm=number/int32_t:left
value   Top     int32_t  from=Model.Top view edited           vm=number/int32_t:top
value   Right   int32_t  from=Model.Right view edited         vm=number/int32_t:right
value   Bottom  int32_t  from=Model.Bottom view edited        vm=number/int32_t:bottom
