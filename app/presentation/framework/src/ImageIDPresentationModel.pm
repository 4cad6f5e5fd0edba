# The image identifier presentation model: the number and source index of a
# model image identifier, only read from it. The class is generated whole; the
# form of a line: cmake/presentation_model_gen.py.

class       ImageIDPresentationModel  ImageIDPresentationModel  ObjectPresentationModel  model::Observer
create
# The identifier of a thumbnail's image, read-only.
viewmodel   QMKImageIDViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/image/ImageID.h
include     cstdint

# kind  name         type      default / mirrored value / options   view model key
model                model::ImageID  ImageIDPresentationModel
field   Id           int32_t   from=Model.Id view                   vm=number/int32_t:id:FromModel
field   SourceIndex  uint32_t  from=Model.SourceIndex
