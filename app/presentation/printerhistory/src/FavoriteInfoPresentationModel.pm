# The generated part of a favourite entry: the name, kind and file name of
# the bound favourite, both ways, and the values a list shows beside them
# (image file name, print time, comment, separator and enabled state), which
# the favourite model does not feed.
# The form of a line: cmake/presentation_model_gen.py.

class       FavoriteInfoPresentationModelBase  FavoriteInfoPresentationModel  ObjectPresentationModel  model::Observer
# One entry of a favourites list: a favourite, a separator, or one of the
# main window pop-up's save and edit entries. The image file name, the print
# time (nil without one) and whether the entry is enabled change only
# through the presentation model.
viewmodel   QMKFavoriteInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/DateTimePresentationModel.h
include     qmk/userdata/FavoriteInfo.h
include     memory
include     string
declare     qmk::view_model  FavoriteInfoPresentationModel
source      qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h

model       model::FavoriteInfo  FavoriteInfoPresentationModel
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
value   TypeId                   model::FavoriteTypeID                    from=Model.TypeId
value   FileName                 std::string                              from=Model.FileName
value   ImageFileName            std::string                              view  vm=text:imageFileName:FromModel
value   PrintTime                std::shared_ptr<DateTimePresentationModel> view  vm=view/QMKDateTimeViewModel:printTime:FromModel
value   Comment                  std::string                              view edited  vm=text:comment
value   IsSeparator              bool                                     =false view edited  vm=flag:isSeparator
value   IsEnabled                bool                                     =false view  vm=flag:isEnabled:FromModel
vmdescription  name
