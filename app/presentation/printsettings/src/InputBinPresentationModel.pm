# A paper source: the bound input bin's identifier and name (both written
# back) and whether it holds roll paper (only read from it). Only the name
# is told to the view.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       InputBinPresentationModel  InputBinPresentationModel  ObjectPresentationModel  model::Observer
create
# A paper source of the printer, by its display name.
viewmodel   QMKInputBinViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/InputBin.h
include     string

model       model::InputBin  InputBinPresentationModel
value   Id                       std::string                              from=Model.Id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
field   IsRollPaper              bool                                     from=Model.IsRollPaper
vmdescription  name
