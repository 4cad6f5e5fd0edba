# A clear-coat choice: the bound clear-coat record's name, mirrored in both
# directions.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       ClearCoatInfoPresentationModel  ClearCoatInfoPresentationModel  ObjectPresentationModel  model::Observer
create
# One clear-coat choice of the print settings.
viewmodel   QMKClearCoatInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/ClearCoatInfo.h
include     string

model       model::ClearCoatInfo  ClearCoatInfoPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
