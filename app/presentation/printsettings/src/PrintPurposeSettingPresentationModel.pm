# A print purpose: the bound print-purpose record's name, mirrored in both
# directions.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       PrintPurposeSettingPresentationModel  PrintPurposeSettingPresentationModel  ObjectPresentationModel  model::Observer
create
# One print purpose choice of the print settings.
viewmodel   QMKPrintPurposeSettingViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/PrintPurposeSetting.h
include     string

model       model::PrintPurposeSetting  PrintPurposeSettingPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
