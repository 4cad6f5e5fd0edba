# The image identifier presentation model's generated half: the number and
# source index of a model image identifier, only read from it. The form of a
# line: cmake/presentation_model_gen.py.

class       ImageIDPresentationModelBase  ImageIDPresentationModel  ObjectPresentationModel  model::Observer
# The identifier of a thumbnail's image, read-only.
viewmodel   QMKImageIDViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/framework/ImageIDPresentationModel.h
vmpresentation  ImageIDPresentationModel

include     qmk/image/ImageID.h
include     cstdint
declare     qmk::view_model  ImageIDPresentationModel
source      qmk/presentation/framework/ImageIDPresentationModel.h

# kind  name         type      default / mirrored value / options   view model key
model                model::ImageID  ImageIDPresentationModel  read-only
value   Id           int32_t   from=Model.Id view                   vm=number/int32_t:id:FromModel
value   SourceIndex  uint32_t  from=Model.SourceIndex
