# The type entry presentation model: the display name and the type identifier
# of a model type entry, pushed into it on every change. The class is
# generated whole; the form of a line: cmake/presentation_model_gen.py.

class       TypeInfoPresentationModel  TypeInfoPresentationModel  ObjectPresentationModel  model::Observer
create
# One layout category offered by the main window: its name.
viewmodel   QMKTypeInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/layout/TypeInfo.h
include     string

# kind  name    type            default / mirrored value / options   view model key
model           model::TypeInfo  TypeInfoPresentationModel
value   Name    std::string     from=Model.Name view edited          vm=text:name
value   TypeID  model::TypeID   from=Model.TypeID
vmdescription  name
