# The generated half of one colour-balance direction the pattern print
# settings offer: the item's shown name, pushed into it on every change. The
# form of a line: cmake/presentation_model_gen.py.

class       PatternPrintColorBalanceTypePresentationModelBase  PatternPrintColorBalanceTypePresentationModel  ObjectPresentationModel  model::Observer
# One entry of the pattern print settings panel's list of the colour-balance
# direction (all directions, or one of R, Y, G, C, B, M): its shown name,
# which is also its description.
viewmodel   QMKPatternPrintColorBalanceTypeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h
vmpresentation  PatternPrintColorBalanceTypePresentationModel

include     qmk/layoutgen/PatternPrintItem.h
include     string
declare     qmk::view_model  PatternPrintColorBalanceTypePresentationModel
source      qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h

# kind  name  type         default / mirrored value / options   view model key
model         model::PatternPrintColorBalanceType  PatternPrintColorBalanceTypePresentationModel
value   Name  std::string  from=Model.Name view edited          vm=text:name
vmdescription  name
