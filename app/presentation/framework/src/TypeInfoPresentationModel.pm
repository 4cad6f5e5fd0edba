# The type entry presentation model's generated half: the display name and
# the type identifier of a model type entry, pushed into it on every change.
# The form of a line: cmake/presentation_model_gen.py.

class       TypeInfoPresentationModelBase  TypeInfoPresentationModel  ObjectPresentationModel  model::Observer
# One layout category offered by the main window: its name.
viewmodel   QMKTypeInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/framework/TypeInfoPresentationModel.h
vmpresentation  TypeInfoPresentationModel

include     qmk/layout/TypeInfo.h
include     string
declare     qmk::view_model  TypeInfoPresentationModel
source      qmk/presentation/framework/TypeInfoPresentationModel.h

# kind  name    type            default / mirrored value / options   view model key
model           model::TypeInfo  TypeInfoPresentationModel
value   Name    std::string     from=Model.Name view edited          vm=text:name
value   TypeID  model::TypeID   from=Model.TypeID
vmdescription  name
