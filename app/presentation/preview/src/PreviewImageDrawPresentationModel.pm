# A preview image item's generated half: one image draw of the page (1/100 mm)
# mirrored in paper points, with the draw filter, the information lines and
# the progress flag the processors and the item itself set.
#
# The item holds its image draw and observes it. Setting a draw copies every
# mirrored value from it (empties and zeros without one), then calls every
# mirrored value's callback in the order below, whatever the values, then
# runs their hooks and onImageDrawChanged last. A change the draw announces
# afterwards re-reads that one value; the item's own changes are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewImageDrawPresentationModelBase  PreviewImageDrawPresentationModel  ObjectPresentationModel  model::Observer
# One image of the preview page, read-only, in paper points (1/72 inch): the
# image, where it is drawn and which part of it, its alpha, rotation, stacking
# order, fit, request state, draw area, tool-tip lines and progress flag.
viewmodel   QMKPreviewImageDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/image/ImageData.h
include     qmk/presentation/framework/DrawFilterInfoPresentationModel.h
include     qmk/presentation/framework/ImageDrawPresentationModel.h
include     qmk/presentation/framework/ItemContentPresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/printjob/ImageRequestStatus.h
include     qmk/vocabulary/LayoutDefinitions.h
include     vector
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name                     type                                                       default / mirrored value / options                       view model key
child   ImageDraw                ImageDrawPresentationModel
value   ImageData                std::shared_ptr<model::ImageData>                          from=ImageDraw.ImageData view              vm=image:imageData
# The draw's rectangle (1/100 mm) in paper points; empty for empty.
value   DstRect                  std::shared_ptr<RectDoublePresentationModel>               from=ImageDraw.DstRect@convert:std::shared_ptr<RectPresentationModel> view  vm=view/QMKRectDoubleViewModel:dstRect:FromModel
value   SrcRect                  std::shared_ptr<RectPresentationModel>                     from=ImageDraw.SrcRect view                vm=view/QMKRectViewModel:srcRect:FromModel
value   Alpha                    int                                                        =0 from=ImageDraw.Alpha view               vm=number/int32_t:alpha:FromModel
value   Rotate                   model::ImageRotate                                         from=ImageDraw.Rotate view                 vm=number/int32_t:rotate:FromModel
value   ZIndex                   int                                                        =0 from=ImageDraw.ZIndex view              vm=number/int32_t:zIndex:FromModel
value   IsInscribed              bool                                                       =false from=ImageDraw.IsInscribed view     vm=flag:isInscribed:FromModel
value   RequestStatus            model::ImageRequestStatus                                  from=ImageDraw.RequestStatus view          vm=number/int32_t:requestStatus:FromModel
value   DrawFilter               std::shared_ptr<DrawFilterInfoPresentationModel>           view                                       vm=view/QMKDrawFilterInfoViewModel:drawFilter:FromModel
value   InformationDisplayItems  std::vector<std::shared_ptr<ItemContentPresentationModel>>  view                                       vm=list/QMKItemContentViewModel:informationDisplayItems:FromModel
value   IsProgressing            bool                                                       =false view                                vm=flag:isProgressing:FromModel
# Asks the derived class for the information lines.
command updateInformationDisplayItems  empty
