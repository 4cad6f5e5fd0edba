# The generated part of a free-standing rectangle in graphic units. The
# rectangle is observed (it is observable) without reacting: the user
# interface follows it through the rectangle's own callbacks. The colours
# and the excluded area are held, not followed.
# The form of a line: cmake/presentation_model_gen.py.

class       RectDrawDoublePresentationModelBase  RectDrawDoublePresentationModel  ObjectPresentationModel  model::Observer
# An editing-aid rectangle in view points, read-only, with the rectangles
# left out of its fill.
viewmodel   QMKRectDrawDoubleViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/RgbaColorPresentationModel.h
include     cstdint
include     memory

child   DstRect_gunit            RectDoublePresentationModel              view  vm=view/QMKRectDoubleViewModel:dstRect_gunit:FromModel
value   Stroke                   std::shared_ptr<RgbaColorPresentationModel> view  vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness          uint32_t                                 =0 view  vm=number/uint32_t:strokeThickness:FromModel
value   Fill                     std::shared_ptr<RgbaColorPresentationModel> view  vm=view/QMKRgbaColorViewModel:fill:FromModel
value   ZIndex                   int32_t                                  =0 view  vm=number/int32_t:zIndex:FromModel
value   ExcludeArea_gunit        std::shared_ptr<ExcludeAreaInfoPresentationModel> view  vm=view/QMKExcludeAreaInfoViewModel:excludeArea_gunit:FromModel
