# The rectangle drawing item's generated half: the properties of a model
# rectangle draw, followed in both directions and announced to the item's
# own observers. The rectangle and colours are the shared presentation
# models of the draw's own objects, which follow those objects by
# themselves; the item only follows which objects the draw holds.
# The form of a line: cmake/presentation_model_gen.py.

class       RectDrawPresentationModelBase  RectDrawPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
# A rectangle in integer 1/100 mm, read-only: where, outline colour and
# width, fill and stacking order.
viewmodel   QMKRectDrawViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectPresentationModel.h
include     qmk/presentation/framework/RgbaColorPresentationModel.h
include     qmk/printjob/RectDraw.h
include     cstdint
declare     qmk::view_model  RectDrawPresentationModel
source      qmk/presentation/framework/RectDrawPresentationModel.h

# kind  name              type                                        default / mirrored value / options                                   view model key
model                     model::RectDraw  RectDrawPresentationModel  announced=754
value   DstRect           std::shared_ptr<RectPresentationModel>      from=Model.DstRect@RectPresentationModel view announced=752          vm=view/QMKRectViewModel:dstRect:FromModel
value   Stroke            std::shared_ptr<RgbaColorPresentationModel> from=Model.Stroke@RgbaColorPresentationModel view announced=755      vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness   uint32_t                                    from=Model.StrokeThickness view announced=756                         vm=number/uint32_t:strokeThickness:FromModel
value   Fill              std::shared_ptr<RgbaColorPresentationModel> from=Model.Fill@RgbaColorPresentationModel view announced=753        vm=view/QMKRgbaColorViewModel:fill:FromModel
value   ZIndex            int                                         from=Model.ZIndex view announced=757                                  vm=number/int32_t:zIndex:FromModel
