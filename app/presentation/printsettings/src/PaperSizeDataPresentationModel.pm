# The generated part of a paper-size row: the bound paper size's identifier,
# name, custom flag and size (all written back), and the row's own display
# text, separator flag and row type.
# The form of a line: cmake/presentation_model_gen.py.

class       PaperSizeDataPresentationModelBase  PaperSizeDataPresentationModel  ObjectPresentationModel  model::Observer
# One row of a paper-size list: a paper size, a separator or an operation
# row (its caption in displayName, its name empty).
viewmodel   QMKPaperSizeDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/ui/viewmodel/QMKSize100mmViewModel.h

include     qmk/presentation/framework/Size100mmPresentationModel.h
include     qmk/presentation/printsettings/PaperSizeItemType.h
include     qmk/printsettings/PaperSizeData.h
include     string
declare     qmk::view_model  PaperSizeDataPresentationModel
source      qmk/presentation/printsettings/PaperSizeDataPresentationModel.h

model       model::PaperSizeData  PaperSizeDataPresentationModel
value   Id                       std::string                              from=Model.Id view edited  vm=text:id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
value   DisplayName              std::string                              view  vm=text:displayName:FromModel
value   IsSeparator              bool                                     =false view edited  vm=flag:isSeparator
value   ItemType                 PaperSizeItemType                        =PaperSizeItemType::PaperSize view edited  vm=number/int32_t:itemType
value   IsCustom                 bool                                     from=Model.IsCustom view edited  vm=flag:isCustom
value   FixedFormPaperSize_100mm std::shared_ptr<Size100mmPresentationModel> from=Model.FixedFormPaperSize_100mm@Size100mmPresentationModel view edited  vm=view/QMKSize100mmViewModel:fixedFormPaperSize_100mm
vmdescription  displayName
