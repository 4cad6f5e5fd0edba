# The generated part of the LRP preview window: the LRP preview setting it
# shows (held weakly and observed as Model), its three renderings and
# whether all three are there, all mirrored and written back.
# The form of a line: cmake/presentation_model_gen.py.

class       LrpPreviewWindowPresentationModelBase  LrpPreviewWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The LRP comparison window: the image rendered at the levels Normal, Middle
# and High (each nil until made) and whether all three are there.
viewmodel   QMKLrpPreviewWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/color/LRPImageSetting.h
declare     qmk::view_model  LrpPreviewWindowPresentationModel
source      qmk/presentation/color/LrpPreviewWindowPresentationModel.h

model       model::LRPImageSetting  LrpPreviewWindowPresentationModel  unconverted  named=LrpImageModel
value   NormalImage     std::shared_ptr<model::ImageData>   from=Model.NormalImage view          vm=image:normalImage
value   MiddleImage     std::shared_ptr<model::ImageData>   from=Model.MiddleImage view          vm=image:middleImage
value   HighImage       std::shared_ptr<model::ImageData>   from=Model.HighImage view            vm=image:highImage
value   IsLoadedImage   bool                                =false from=Model.IsLoadedImage view edited  vm=flag:isLoadedImage

command   closingWindow
command   systemDidChangeMonitorProfile
