# The pattern page's image item's generated half: one image draw of the
# pattern print model's page (1/100 mm) mirrored for the pattern print
# window's view, its rectangle in points through the derived class's
# conversion, every other value passed on as it is.
#
# Setting a draw copies the six values (empties and zeros without one),
# calls the six callbacks in the order below whatever the values, runs their
# hooks and onImageDrawChanged last. A change the draw announces afterwards
# re-reads that one value; the item's own changes and every other property of
# the draw are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PatternImageDrawPresentationModelBase  PatternImageDrawPresentationModel  ObjectPresentationModel  model::Observer
# One image of the pattern print window's sheet, read-only: the image, its
# destination on the sheet in millimetres, its source rectangle, opacity,
# quarter-turn rotation and drawing order.
viewmodel   QMKPatternImageDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/ImageDrawPresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name       type                                           default / mirrored value / options                       view model key
child   ImageDraw  ImageDrawPresentationModel
value   ImageData  std::shared_ptr<model::ImageData>              from=ImageDraw.ImageData view                              vm=image:imageData
# The draw's rectangle in points; empty for empty.
value   DstRect    std::shared_ptr<RectDoublePresentationModel>   from=ImageDraw.DstRect@convert:std::shared_ptr<RectPresentationModel> view  vm=view/QMKRectDoubleViewModel:dstRect:FromModel
value   SrcRect    std::shared_ptr<RectPresentationModel>         from=ImageDraw.SrcRect view                                vm=view/QMKRectViewModel:srcRect:FromModel
value   Alpha      int                                            =0 from=ImageDraw.Alpha view                               vm=number/int32_t:alpha:FromModel
value   Rotate     model::ImageRotate                             from=ImageDraw.Rotate view                                 vm=number/int32_t:rotate:FromModel
value   ZIndex     int                                            =0 from=ImageDraw.ZIndex view                              vm=number/int32_t:zIndex:FromModel
