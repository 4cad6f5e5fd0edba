# The generated part of a media type entry: the bound media type record's
# identifier and name, mirrored in both directions (only the name is told
# to the view), and the entries of a group heading.
# The form of a line: cmake/presentation_model_gen.py.

class       MediaTypeDataPresentationModelBase  MediaTypeDataPresentationModel  ObjectPresentationModel  model::Observer
# A media type of the print settings' lists, or a media group whose entries
# are media types.
viewmodel   QMKMediaTypeDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/printsettings/MediaTypeDataPresentationModel.h

include     qmk/printsettings/MediaTypeData.h
include     string
declare     qmk::view_model  MediaTypeDataPresentationModel
source      qmk/presentation/printsettings/MediaTypeDataPresentationModel.h

model       model::MediaTypeData  MediaTypeDataPresentationModel
value   Id                       std::string                              from=Model.Id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
# The entries of a group heading; never written to a model.
value   Items                    std::vector<std::shared_ptr<MediaTypeDataPresentationModel>> view edited  vm=list/QMKMediaTypeDataViewModel:items
vmdescription  name
