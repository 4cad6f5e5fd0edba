# One thumbnail of the strip, its generated half: the strip that shows it (its
# owner, held weakly), the mirrors of its model item (name, use count, image
# identifier, invalid and print flags, split index, picture), the state the
# user interface gives it (cell width, shown, selected) and what the cell
# shows (platform image, label, the use-count control and the print check
# box). One item per model item, from the registry behind convert. The model
# item is only read: nothing set here goes back to it.
# The form of a line: cmake/presentation_model_gen.py.

class       ThumbnailItemPresentationModelBase  ThumbnailItemPresentationModel  ObjectPresentationModel  model::Observer
# One thumbnail of the strip: how often its image is used, the image's
# identifier, whether it is usable, the picture and its width, selection and
# visibility, the label, the print-target flag and what the cell hides.
viewmodel   QMKThumbnailItemViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     cstdint
include     string
declare     qmk::model  ImageData ThumbnailItem
declare     qmk::view_model  ImageIDPresentationModel OSImageData ThumbnailAreaPresentationModel ThumbnailItemPresentationModel
source      qmk/imagemodel/Thumbnail.h
source      qmk/presentation/framework/ImageIDPresentationModel.h
source      qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h
source      qmk/presentation/toolbar/ThumbnailItemPresentationModel.h

# kind  name                      type                                       default / mirrored value / options                       view model key
# The strip, held weakly and observed; its announcements are ignored.
owner   Owner                     ThumbnailAreaPresentationModel             observed
model                             model::ThumbnailItem  ThumbnailItemPresentationModel  read-only
value   Name                      std::string                                from=Model.Name
value   Count                     int32_t                                    =0 from=Model.Count view edited                         vm=number/int32_t:count
value   ImageID                   std::shared_ptr<ImageIDPresentationModel>  from=Model.ImageID@ImageIDPresentationModel view edited  vm=view/QMKImageIDViewModel:imageID
value   IsInvalid                 bool                                       =false from=Model.IsInvalid view                         vm=flag:isInvalid:FromModel
value   Thumbnail                 std::shared_ptr<model::ImageData>          from=Model.Thumbnail
value   DisplayThumbnail          std::shared_ptr<OSImageData>               view                                                     vm=image:displayThumbnail
value   Width                     uint32_t                                   =0 view edited                                           vm=number/uint32_t:width
value   IsSelected                bool                                       =false view edited                                       vm=flag:isSelected
value   IsShown                   bool                                       =false view edited                                       vm=flag:isShown
value   DisplayLabelContent       std::string                                view                                                     vm=text:displayLabelContent:FromModel
value   IsPrint                   bool                                       =false from=Model.IsPrint view edited                    vm=flag:isPrint
value   IsPrintVisibility         bool                                       =false view                                              vm=hidden/IsPrintHidden:isPrintHidden:FromModel
value   CountOperationVisibility  bool                                       =false view                                              vm=hidden/IsCountOperationHidden:isCountOperationHidden:FromModel
value   SplitIndex                int32_t                                    =0 from=Model.SplitIndex view                            vm=number/int32_t:splitIndex:FromModel
