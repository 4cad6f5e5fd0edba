# The thumbnail strip's generated half: its owner (the main window) and the
# model objects found through it (main model, mediator, thumbnail list,
# image root, gallery wrap with its frame set and current frame), held
# weakly and observed; the model's items and the arrangement shown; the
# flags the main window mirrors; the gallery-wrap single selection and
# adding mode; and the commands with their hooks.
# The form of a line: cmake/presentation_model_gen.py.

class       ThumbnailAreaPresentationModelBase  ThumbnailAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/toolbar/ToolBarPropertyIds.h
# The thumbnail strip: its thumbnails in shown order, the count limit per
# image, whether it is expanded, single selection, sorting, and the adding
# mode (0 gallery-wrap whole preview, 1 ordinary layouts, 2 gallery-wrap
# print preview), which this side may only overwrite locally.
viewmodel   QMKThumbnailAreaViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/gallerywrap/GWPreviewType.h
include     qmk/presentation/toolbar/ToolBarPropertyIds.h
include     cstdint
declare     qmk::model  GWFrameInfo GWFrameSet GalleryWrap ImageRoot MainMediator MainModel Thumbnail
declare     qmk::view_model  DragEventDataPresentationModel IToolBarAreaOwner ThumbnailItemPresentationModel TypeInfoPresentationModel
# 0 gallery wrap in the whole preview, 1 the other layout categories, 2
# gallery wrap in the print preview.
alias       ThumbnailAddingMode  int32_t
alias       ThumbnailItemList  std::vector<std::shared_ptr<ThumbnailItemPresentationModel>>
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/gallerywrap/GWFrameInfo.h
source      qmk/gallerywrap/GWFrameSet.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/imagemodel/ImageRoot.h
source      qmk/imagemodel/Thumbnail.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/toolbar/IToolBarAreaOwner.h
source      qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h
source      qmk/presentation/toolbar/ThumbnailItemPresentationModel.h

# kind  name                    type                   default / mirrored value / options                                      view model key
# The model's list; the derived class hands a list set here to the model.
value   ThumbnailItems          ThumbnailItemList      from=Thumbnail.ThumbnailItems@ThumbnailItemPresentationModel announced=897
value   ArrangedThumbnailItems  ThumbnailItemList      view edited announced=881                                               vm=list/QMKThumbnailItemViewModel:arrangedThumbnailItems
value   MaxCountPerImage        uint32_t               =0 from=Thumbnail.MaxCountPerImage view edited announced=892            vm=number/uint32_t:maxCountPerImage
value   CanSortByDefaults       bool                   =false announced=884
value   CanSortByDate           bool                   =false announced=883
value   CanSortByName           bool                   =false announced=885
value   CanSortByOrientation    bool                   =false announced=886
value   CanSortByReversing      bool                   =false announced=887
value   IsDeployed              bool                   =true view edited announced=891                                         vm=flag:isDeployed
value   CanDeleteThumbnail      bool                   =false announced=882
value   IsSingleSelect          bool                   =false view                                                             vm=flag:isSingleSelect:FromModel
value   CanSort                 bool                   =false view                                                             vm=flag:canSort:FromModel
value   CurrentGWPreviewType    model::GWPreviewType   =0 from=GalleryWrap.CurrentPreviewType announced=888
value   ThumbnailAddingMode     ThumbnailAddingMode    =0 view                                                                 vm=number/int32_t:thumbnailAddingMode:ViewOnly

# The owner chain. A new owner binds the main model and everything found
# through it, then takes the owner's current layout category.
chain   Owner                   IToolBarAreaOwner      root observable=ownerObservable announced=895
chain   Model                   model::MainModel       from=Owner.ownerModel() id=IToolBarAreaOwner::kModelId announced=894
chain   Mediator                model::MainMediator    from=Model.Mediator announced=893
# A new thumbnail list's items are the model's own: not handed back.
chain   Thumbnail               model::Thumbnail       from=Model.Thumbnail receiving announced=896
chain   ImageRoot               model::ImageRoot       from=Model.ImageRoot announced=890
chain   GalleryWrap             model::GalleryWrap     from=Model.GalleryWrap
chain   GwFrameSet              model::GWFrameSet      from=GalleryWrap.FrameSet
chain   GwCurrentFrameinfo      model::GWFrameInfo     from=GwFrameSet.CurrentFrameInfo
value   CurrentLayoutCategory   std::shared_ptr<TypeInfoPresentationModel>  from=Owner.ownerCurrentType() id=IToolBarAreaOwner::kCurrentTypeId announced=889

command sortByDefaults     empty unshown
command sortByDate         empty unshown
command sortByName         empty unshown
command sortByOrientation  empty unshown
command sortByReversing    empty unshown
command draggingPrepare    empty unshown arg=std::shared_ptr<DragEventDataPresentationModel>
command draggingOver       empty unshown arg=std::shared_ptr<DragEventDataPresentationModel>
command acceptDrop         empty unshown arg=std::shared_ptr<DragEventDataPresentationModel>
command switchDeployed     empty unshown
command deleteThumbnail    empty unshown
