# The generated part of a print purpose: the bound print-purpose record's
# name, mirrored in both directions.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintPurposeSettingPresentationModelBase  PrintPurposeSettingPresentationModel  ObjectPresentationModel  model::Observer
# One print purpose choice of the print settings.
viewmodel   QMKPrintPurposeSettingViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h

include     qmk/printsettings/PrintPurposeSetting.h
include     string
declare     qmk::view_model  PrintPurposeSettingPresentationModel
source      qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h

model       model::PrintPurposeSetting  PrintPurposeSettingPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
