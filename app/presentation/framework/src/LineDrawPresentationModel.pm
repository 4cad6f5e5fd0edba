# The line drawing item's generated half: the properties of a model line
# draw, followed in both directions and announced to the item's own
# observers.
# The form of a line: cmake/presentation_model_gen.py.

class       LineDrawPresentationModelBase  LineDrawPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
# A line in integer 1/100 mm, read-only: its two ends, colour, width and
# stacking order.
viewmodel   QMKLineDrawViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/PointPresentationModel.h
include     qmk/presentation/framework/RgbaColorPresentationModel.h
include     qmk/printjob/LineDraw.h
include     cstdint
declare     qmk::view_model  LineDrawPresentationModel
source      qmk/presentation/framework/LineDrawPresentationModel.h

# kind  name               type                                        default / mirrored value / options                                          view model key
model                      model::LineDraw  LineDrawPresentationModel  announced=357
value   StartPoint_100mm   std::shared_ptr<PointPresentationModel>     from=Model.StartPoint_100mm@PointPresentationModel view announced=358      vm=view/QMKPointViewModel:startPoint_100mm:FromModel
value   EndPoint_100mm     std::shared_ptr<PointPresentationModel>     from=Model.EndPoint_100mm@PointPresentationModel view announced=356        vm=view/QMKPointViewModel:endPoint_100mm:FromModel
value   Stroke             std::shared_ptr<RgbaColorPresentationModel> from=Model.Stroke@RgbaColorPresentationModel view announced=359            vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness    uint32_t                                    from=Model.StrokeThickness view announced=360                               vm=number/uint32_t:strokeThickness:FromModel
value   ZIndex             int                                         from=Model.ZIndex view announced=361                                        vm=number/int32_t:zIndex:FromModel
