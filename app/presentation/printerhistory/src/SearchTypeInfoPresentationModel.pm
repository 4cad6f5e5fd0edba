# The generated part of a search type entry: one way of searching printers
# as the search window offers it, bound to its search type (one entry per
# type), with the type's shown name and its id.
# The form of a line: cmake/presentation_model_gen.py.

class       SearchTypeInfoPresentationModelBase  SearchTypeInfoPresentationModel  ObjectPresentationModel  model::Observer
# One way of searching for printers, as the search window offers it: its name.
viewmodel   QMKSearchTypeInfoViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/SearchTypeInfo.h
include     string
declare     qmk::view_model  SearchTypeInfoPresentationModel
source      qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h

model       model::SearchTypeInfo  SearchTypeInfoPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
value   TypeID                   model::PrinterSearchType                 from=Model.TypeID
vmdescription  name
