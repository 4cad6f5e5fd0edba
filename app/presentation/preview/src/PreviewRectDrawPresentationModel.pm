# A preview rectangle item's generated half: one rectangle draw of the page
# (1/100 mm) mirrored in paper points, with the clip area the processors set
# and the information lines of the derived class.
#
# The item holds its rectangle draw and observes it; setting a draw copies
# every mirrored value (empties and zeros without one), calls every mirrored
# callback in the order below whatever the values, then runs their hooks and
# onRectDrawChanged last. The stroke thickness is passed on unconverted. A
# change the draw announces afterwards re-reads that one value; the item's own
# changes are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewRectDrawPresentationModelBase  PreviewRectDrawPresentationModel  ObjectPresentationModel  model::Observer
# One rectangle of the preview page in paper points (1/72 inch), read-only,
# with its clip area and tool-tip lines.
viewmodel   QMKPreviewRectDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/ClipAreaInfoPresentationModel.h
include     qmk/presentation/framework/ItemContentPresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/RectDrawPresentationModel.h
include     cstdint
include     vector
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name                     type                                                       default / mirrored value / options                       view model key
child   RectDraw                 RectDrawPresentationModel
# The draw's rectangle in paper points; empty for empty.
value   DstRect                  std::shared_ptr<RectDoublePresentationModel>               from=RectDraw.DstRect@convert:std::shared_ptr<RectPresentationModel> view  vm=view/QMKRectDoubleViewModel:dstRect:FromModel
value   Stroke                   std::shared_ptr<RgbaColorPresentationModel>                from=RectDraw.Stroke view                  vm=view/QMKRgbaColorViewModel:stroke:FromModel
value   StrokeThickness          uint32_t                                                   =0 from=RectDraw.StrokeThickness view      vm=number/uint32_t:strokeThickness:FromModel
value   Fill                     std::shared_ptr<RgbaColorPresentationModel>                from=RectDraw.Fill view                    vm=view/QMKRgbaColorViewModel:fill:FromModel
value   ZIndex                   int                                                        =0 from=RectDraw.ZIndex view               vm=number/int32_t:zIndex:FromModel
value   ClipArea                 std::shared_ptr<ClipAreaInfoPresentationModel>             view                                       vm=view/QMKClipAreaInfoViewModel:clipArea:FromModel
value   InformationDisplayItems  std::vector<std::shared_ptr<ItemContentPresentationModel>>  view                                       vm=list/QMKItemContentViewModel:informationDisplayItems:FromModel
# Asks the derived class for the information lines.
command updateInformationDisplayItems  empty
