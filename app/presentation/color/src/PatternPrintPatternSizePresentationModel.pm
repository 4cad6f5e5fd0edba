# The generated half of one pattern size the pattern print settings offer:
# the item's shown name, pushed into it on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       PatternPrintPatternSizePresentationModelBase  PatternPrintPatternSizePresentationModel  ObjectPresentationModel  model::Observer
# One entry of the pattern print settings panel's list of the pattern size (large,
# medium, small): its shown name, which is also its description.
viewmodel   QMKPatternPrintPatternSizeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/color/PatternPrintPatternSizePresentationModel.h
vmpresentation  PatternPrintPatternSizePresentationModel

include     qmk/layoutgen/PatternPrintItem.h
include     string
declare     qmk::view_model  PatternPrintPatternSizePresentationModel
source      qmk/presentation/color/PatternPrintPatternSizePresentationModel.h

# kind  name  type         default / mirrored value / options   view model key
model         model::PatternPrintPatternSize  PatternPrintPatternSizePresentationModel
value   Name  std::string  from=Model.Name view edited          vm=text:name
vmdescription  name
