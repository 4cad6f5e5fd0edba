# The generated part of one row of the correction setting window: the
# image's name, thumbnail and HRP switch, mirrored from one row of the
# correction setting and written back to it.
# The form of a line: cmake/presentation_model_gen.py.

class       CorrectionImageDataPresentationModelBase  CorrectionImageDataPresentationModel  ObjectPresentationModel  model::Observer
# One row of the correction setting window: the image's thumbnail (nil
# without image data) and its HRP check box.
viewmodel   QMKCorrectionImageDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/CorrectionImageData.h
include     memory
include     string
declare     qmk::view_model  CorrectionImageDataPresentationModel
source      qmk/presentation/color/CorrectionImageDataPresentationModel.h

model       model::CorrectionImageData  CorrectionImageDataPresentationModel
value   ImageName                std::string                              from=Model.ImageName
value   Image                    std::shared_ptr<model::ImageData>        from=Model.Image view  vm=image:image
value   IsHRP                    bool                                     from=Model.IsHRP view edited  vm=flag:isHRP
