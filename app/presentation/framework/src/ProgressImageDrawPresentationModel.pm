# The progress drawing item's generated half: an animated image named by a
# resource key, centred on a point, and the request status it follows.
# TargetRequestStatus is written only from TargetRequestStatusInfo, which the
# item observes; neither has a callback.
# The form of a line: cmake/presentation_model_gen.py.

class       ProgressImageDrawPresentationModelBase  ProgressImageDrawPresentationModel  ObjectPresentationModel  model::Observer
# An animated progress indicator centred on a point in view points,
# read-only.
viewmodel   QMKProgressImageDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/FrameworkPropertyIds.h
include     qmk/presentation/framework/PointDoublePresentationModel.h
include     qmk/presentation/framework/RequestStatusInfoPresentationModel.h
include     cstdint
include     string

# kind  name                     type                                          default / mirrored value / options                         view model key
value   DstCenterPoint           std::shared_ptr<PointDoublePresentationModel>  view                                                      vm=view/QMKPointDoubleViewModel:dstCenterPoint:FromModel
value   ResourceKey              std::string                                   view                                                       vm=text:resourceKey:FromModel
value   IsPlaying                bool                                          =false view                                                vm=flag:isPlaying:FromModel
child   TargetRequestStatusInfo  RequestStatusInfoPresentationModel
field   TargetRequestStatus      model::ImageRequestStatus                     =model::ImageRequestStatus::NotRequested from=TargetRequestStatusInfo.RequestStatus
value   ZIndex                   int32_t                                       =0 view                                                    vm=number/int32_t:zIndex:FromModel
