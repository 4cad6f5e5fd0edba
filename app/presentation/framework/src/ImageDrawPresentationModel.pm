# The image drawing item's generated half: the properties of a model image
# draw, followed in both directions and announced to the item's own
# observers, and the request status taken from the draw's request status
# object.
#
# RequestStatus is always the status held by RequestStatusInfo: the item
# observes that object and copies its status whenever it announces one.
# Setting RequestStatus on the item hands the status to that presentation
# model (so a progress item following it sees it) but never to the model.
# The form of a line: cmake/presentation_model_gen.py.

class       ImageDrawPresentationModelBase  ImageDrawPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
# An image item in its holder's unit (1/100 mm in the layout's lists, image
# pixels where a window holds it), read-only; it has no source rectangle.
viewmodel   QMKImageDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/image/ImageData.h
include     qmk/presentation/framework/FrameworkPropertyIds.h
include     qmk/presentation/framework/ImageIDPresentationModel.h
include     qmk/presentation/framework/RectPresentationModel.h
include     qmk/presentation/framework/RequestStatusInfoPresentationModel.h
include     qmk/printjob/ImageDraw.h
declare     qmk::view_model  ImageDrawPresentationModel
source      qmk/presentation/framework/ImageDrawPresentationModel.h

# kind  name               type                                    default / mirrored value / options                                        view model key
model                      model::ImageDraw  ImageDrawPresentationModel  announced=228
value   ImageID            std::shared_ptr<ImageIDPresentationModel>  from=Model.ImageID@ImageIDPresentationModel
value   ImageData          std::shared_ptr<model::ImageData>       from=Model.ImageData view announced=226                                    vm=image:imageData
value   SrcRect            std::shared_ptr<RectPresentationModel>  from=Model.SrcRect@RectPresentationModel announced=232
value   DstRect            std::shared_ptr<RectPresentationModel>  from=Model.DstRect@RectPresentationModel view announced=225               vm=view/QMKRectViewModel:dstRect:FromModel
value   Alpha              int                                     from=Model.Alpha view announced=224                                        vm=number/int32_t:alpha:FromModel
value   Rotate             model::ImageRotate                      from=Model.Rotate view announced=231                                       vm=number/int32_t:rotate:FromModel
value   ZIndex             int                                     from=Model.ZIndex view announced=233                                       vm=number/int32_t:zIndex:FromModel
value   IsInscribed        bool                                    from=Model.IsInscribed view announced=227                                  vm=flag:isInscribed:FromModel
# The draw's request status object; binding calls RequestStatus's callback.
relay   RequestStatusInfo  RequestStatusInfoPresentationModel      =nullptr from=Model.RequestStatusInfo@RequestStatusInfoPresentationModel view announced=230
# NotRequested without a status object.
relayed RequestStatus      model::ImageRequestStatus               =model::ImageRequestStatus::NotRequested from=RequestStatusInfo.RequestStatus view announced=229  vm=number/int32_t:requestStatus:FromModel
value   ImageItemId        int                                     from=Model.ImageItemId
