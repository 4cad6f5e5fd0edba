# The generated half of one parameter size the pattern print settings offer:
# the item's shown name, pushed into it on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       PatternPrintParameterSizePresentationModelBase  PatternPrintParameterSizePresentationModel  ObjectPresentationModel  model::Observer
# One entry of the pattern print settings panel's list of the parameter size,
# the step of the colour variation (large, medium, small): its shown name,
# which is also its description.
viewmodel   QMKPatternPrintParameterSizeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/color/PatternPrintParameterSizePresentationModel.h
vmpresentation  PatternPrintParameterSizePresentationModel

include     qmk/layoutgen/PatternPrintItem.h
include     string
declare     qmk::view_model  PatternPrintParameterSizePresentationModel
source      qmk/presentation/color/PatternPrintParameterSizePresentationModel.h

# kind  name  type         default / mirrored value / options   view model key
model         model::PatternPrintParameterSize  PatternPrintParameterSizePresentationModel
value   Name  std::string  from=Model.Name view edited          vm=text:name
vmdescription  name
