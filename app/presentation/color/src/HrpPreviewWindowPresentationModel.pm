# The generated part of the HRP preview window: the HRP preview setting it
# shows (held weakly and observed as Model), its two renderings and whether
# the asked one is ready, all mirrored and written back; the rendering
# shown and the rendering asked for (IsHRP) are the window's own.
# The form of a line: cmake/presentation_model_gen.py.

class       HrpPreviewWindowPresentationModelBase  HrpPreviewWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The HRP preview window: the rendering shown, the renderings with and
# without highlight reproduction (nil until made), the window's switch
# between them and whether the renderings are loaded. The images follow the
# presentation model only.
viewmodel   QMKHrpPreviewWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/color/HRPImageSetting.h
declare     qmk::view_model  HrpPreviewWindowPresentationModel
source      qmk/presentation/color/HrpPreviewWindowPresentationModel.h

model       model::HRPImageSetting  HrpPreviewWindowPresentationModel  unconverted  named=HrpImageModel
value   HrpImage        std::shared_ptr<model::ImageData>   from=Model.HrpImage view             vm=image:hrpImage
value   NormalImage     std::shared_ptr<model::ImageData>   from=Model.NormalImage view          vm=image:normalImage
value   IsLoadedImage   bool                                =false from=Model.IsLoadedImage view edited  vm=flag:isLoadedImage
value   CurrentImage    std::shared_ptr<model::ImageData>   view                                 vm=image:currentImage
value   IsHRP           bool                                =true view edited                    vm=flag:isHRP

command   closingWindow
command   updateCheck
command   systemDidChangeMonitorProfile
