# The generated half of one side effect of the frame settings area's list:
# the bound side effect's type and localised name, only read from it. The
# form of a line: cmake/presentation_model_gen.py.

class       GWFrameSideEffectInfoPresentationModelBase  GWFrameSideEffectInfoPresentationModel  ObjectPresentationModel  model::Observer
# One choice of what the gallery-wrap frame sides show. Read-only.
viewmodel   QMKGWFrameSideEffectInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h
vmpresentation  GWFrameSideEffectInfoPresentationModel

include     qmk/gallerywrap/GWFrameSideEffectInfo.h
include     string
declare     qmk::view_model  GWFrameSideEffectInfoPresentationModel
source      qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h

# kind  name  type                          default / mirrored value / options   view model key
model         model::GWFrameSideEffectInfo  GWFrameSideEffectInfoPresentationModel  read-only
value   Type  model::GWFrameSideEffectType  from=Model.Type
value   Name  std::string                   from=Model.Name view                 vm=text:name:FromModel
vmdescription  name
