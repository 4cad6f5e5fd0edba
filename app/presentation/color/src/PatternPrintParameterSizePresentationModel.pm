# One parameter size the pattern print settings offer: the item's shown name,
# pushed into it on every change. The class is generated whole; the form of a
# line: cmake/presentation_model_gen.py.

class       PatternPrintParameterSizePresentationModel  PatternPrintParameterSizePresentationModel  ObjectPresentationModel  model::Observer
# An empty name, no item.
create
# One entry of the pattern print settings panel's list of the parameter size,
# the step of the colour variation (large, medium, small): its shown name,
# which is also its description.
viewmodel   QMKPatternPrintParameterSizeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/layoutgen/PatternPrintItem.h
include     string

# kind  name  type         default / mirrored value / options   view model key
model         model::PatternPrintParameterSize  PatternPrintParameterSizePresentationModel
value   Name  std::string  from=Model.Name view edited          vm=text:name
vmdescription  name
