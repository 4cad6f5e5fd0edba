# One side effect of the frame settings area's list: the bound side effect's
# type and localised name, only read from it. The class is generated whole;
# the form of a line: cmake/presentation_model_gen.py.

class       GWFrameSideEffectInfoPresentationModel  GWFrameSideEffectInfoPresentationModel  ObjectPresentationModel  model::Observer
create
# One choice of what the gallery-wrap frame sides show. Read-only.
viewmodel   QMKGWFrameSideEffectInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/gallerywrap/GWFrameSideEffectInfo.h
include     string

# kind  name  type                          default / mirrored value / options   view model key
model         model::GWFrameSideEffectInfo  GWFrameSideEffectInfoPresentationModel
field   Type  model::GWFrameSideEffectType  from=Model.Type
field   Name  std::string                   from=Model.Name view                 vm=text:name:FromModel
vmdescription  name
