# The generated part of a clear-coat choice: the bound clear-coat record's
# name, mirrored in both directions.
# The form of a line: cmake/presentation_model_gen.py.

class       ClearCoatInfoPresentationModelBase  ClearCoatInfoPresentationModel  ObjectPresentationModel  model::Observer
# One clear-coat choice of the print settings.
viewmodel   QMKClearCoatInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h

include     qmk/printsettings/ClearCoatInfo.h
include     string
declare     qmk::view_model  ClearCoatInfoPresentationModel
source      qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h

model       model::ClearCoatInfo  ClearCoatInfoPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
