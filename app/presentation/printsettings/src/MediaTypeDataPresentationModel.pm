# A media type entry: the bound media type record's identifier and name,
# mirrored in both directions (only the name is told to the view), and the
# entries of a group heading.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       MediaTypeDataPresentationModel  MediaTypeDataPresentationModel  ObjectPresentationModel  model::Observer
create
# A media type of the print settings' lists, or a media group whose entries
# are media types.
viewmodel   QMKMediaTypeDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/printsettings/MediaTypeData.h
include     string

model       model::MediaTypeData  MediaTypeDataPresentationModel
value   Id                       std::string                              from=Model.Id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
# The entries of a group heading; never written to a model.
value   Items                    std::vector<std::shared_ptr<MediaTypeDataPresentationModel>> view edited  vm=list/QMKMediaTypeDataViewModel:items
vmdescription  name
