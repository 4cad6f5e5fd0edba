# The generated part of a print quality: the bound quality record's
# identifier, name and the enabled and existing flags, mirrored in both
# directions; only the name and the enabled flag are told to the view.
# The form of a line: cmake/presentation_model_gen.py.

class       PrintQualityInfoPresentationModelBase  PrintQualityInfoPresentationModel  ObjectPresentationModel  model::Observer
# One print quality of the printer: its name and whether it can be chosen.
viewmodel   QMKPrintQualityInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h

include     qmk/printsettings/PrintQualityInfo.h
include     string
declare     qmk::view_model  PrintQualityInfoPresentationModel
source      qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h

model       model::PrintQualityInfo  PrintQualityInfoPresentationModel
value   Id                       dp::PrintQuality                         from=Model.Id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
value   IsEnabled                bool                                     from=Model.IsEnabled view edited  vm=flag:isEnabled
value   IsExisting               bool                                     from=Model.IsExisting
vmdescription  name
