# A print quality: the bound quality record's identifier, name and the
# enabled and existing flags, mirrored in both directions; only the name and
# the enabled flag are told to the view.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       PrintQualityInfoPresentationModel  PrintQualityInfoPresentationModel  ObjectPresentationModel  model::Observer
create
# One print quality of the printer: its name and whether it can be chosen.
viewmodel   QMKPrintQualityInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/PrintQualityInfo.h
include     string

model       model::PrintQualityInfo  PrintQualityInfoPresentationModel
value   Id                       dp::PrintQuality                         from=Model.Id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
value   IsEnabled                bool                                     from=Model.IsEnabled view edited  vm=flag:isEnabled
value   IsExisting               bool                                     from=Model.IsExisting
vmdescription  name
