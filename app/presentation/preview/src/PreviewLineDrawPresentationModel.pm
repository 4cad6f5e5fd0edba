# A preview line item's generated half: one line draw of the page (1/100 mm)
# mirrored in paper points, its points and thickness converted by the derived
# class.
#
# The item holds its line draw and observes it; setting a draw copies every
# mirrored value (empties and zeros without one), calls every mirrored
# callback in the order below whatever the values, then runs their hooks and
# onLineDrawChanged last. A change the draw announces afterwards re-reads that
# one value; the item's own changes are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewLineDrawPresentationModelBase  PreviewLineDrawPresentationModel  ObjectPresentationModel  model::Observer
# One line of the preview page in paper points (1/72 inch), read-only.
viewmodel   QMKPreviewLineDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/LineDrawPresentationModel.h
include     qmk/presentation/framework/PointDoublePresentationModel.h
include     cstdint
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name             type                                           default / mirrored value / options                       view model key
child   LineDraw         LineDrawPresentationModel
value   StartPoint       std::shared_ptr<PointDoublePresentationModel>  from=LineDraw.StartPoint_100mm@convert:std::shared_ptr<PointPresentationModel> view  vm=view/QMKPointDoubleViewModel:startPoint:FromModel
value   EndPoint         std::shared_ptr<PointDoublePresentationModel>  from=LineDraw.EndPoint_100mm@convert:std::shared_ptr<PointPresentationModel> view  vm=view/QMKPointDoubleViewModel:endPoint:FromModel
value   Stroke           std::shared_ptr<RgbaColorPresentationModel>    from=LineDraw.Stroke view                                   vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness  double                                         =0.0 from=LineDraw.StrokeThickness@convert:uint32_t view    vm=number/double:strokeThickness:FromModel
value   ZIndex           int                                            =0 from=LineDraw.ZIndex view                                vm=number/int32_t:zIndex:FromModel
