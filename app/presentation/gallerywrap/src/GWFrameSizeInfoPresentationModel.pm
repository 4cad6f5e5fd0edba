# The generated part of a frame size row: the bound frame size's type, id,
# name, size and custom flag (id, name and custom flag written back), and the
# row's own separator flag, display text and row kind.
# The form of a line: cmake/presentation_model_gen.py.

class       GWFrameSizeInfoPresentationModelBase  GWFrameSizeInfoPresentationModel  ObjectPresentationModel  model::Observer
# One row of the gallery-wrap frame size list: a frame size, the custom-size
# row or the separator row. Generated as one class.
viewmodel   QMKGWFrameSizeInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/gallerywrap/GWFrameSizeInfo.h
include     qmk/presentation/framework/Size100mmPresentationModel.h
include     qmk/presentation/gallerywrap/GWFrameSizeItemType.h
include     string
declare     qmk::view_model  GWFrameSizeInfoPresentationModel
source      qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h

model       model::GWFrameSizeInfo  GWFrameSizeInfoPresentationModel
value   Type          model::GWFrameSizeType                        from=Model.Type
value   Id            std::string                                   from=Model.Id
value   Name          std::string                                   from=Model.Name view  vm=text:name:FromModel
value   Size_100mm    std::shared_ptr<Size100mmPresentationModel>   from=Model.Size_100mm@Size100mmPresentationModel
value   IsCustom      bool                                          =false from=Model.IsCustom
value   IsSeparator   bool                                          =false view edited  vm=flag:isSeparator
value   DisplayName   std::string                                   view  vm=text:displayName:FromModel
value   ItemType      GWFrameSizeItemType                           =GWFrameSizeItemType::Data
vmdescription  displayName
