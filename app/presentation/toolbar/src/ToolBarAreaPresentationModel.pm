# The tool bar's generated half: its owner (the main window) and the model
# objects found through it (main model, mediator, layout, colour management,
# layout category with its current item, gallery wrap), held weakly and
# observed; the paging context it owns; the zoom, page, page direction,
# preview type, soft proofing and automatic arrangement values its view
# shows; and the commands with their hooks.
# The form of a line: cmake/presentation_model_gen.py.

class       ToolBarAreaPresentationModelBase  ToolBarAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/toolbar/ToolBarPropertyIds.h
# The tool bar: zoom presets and steps, page navigation, adding and deleting
# pages, page direction, preview type, soft proofing and slot arrangement,
# with its eight commands. The four keys ending in Hidden hold the negation
# of a visibility flag; the two writable ones push it negated back.
viewmodel   QMKToolBarAreaViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h

include     qmk/gallerywrap/GWPreviewType.h
include     qmk/layout/LayoutInterfaceTypes.h
include     qmk/presentation/preview/PreviewTypes.h
include     qmk/presentation/toolbar/ToolBarPropertyIds.h
include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
include     string
declare     qmk::model  ColorManagement GalleryWrap Layout LayoutCategoryType MainMediator MainModel TypeInfo
declare     qmk::view_model  IToolBarAreaOwner ToolBarContextPresentationModel
alias       ZoomPresetItemList  std::vector<std::string>
source      qmk/color/ColorManagement.h
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/core/layout/LayoutDoor.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/presentation/preview/PreviewAreaPresentationModel.h
source      qmk/presentation/preview/PreviewPropertyIds.h
source      qmk/presentation/toolbar/IToolBarAreaOwner.h
source      qmk/presentation/toolbar/ToolBarAreaPresentationModel.h
source      qmk/presentation/toolbar/ToolBarContextPresentationModel.h

# kind  name                           type                       default / mirrored value / options                                view model key
value   IsPageAddEnable                bool                       =false from=Context.IsPageAddEnable view edited announced=939     vm=flag:isPageAddEnable:FromModel
value   IsPageDeleteEnable             bool                       =false from=Context.IsPageDeleteEnable view edited announced=940  vm=flag:isPageDeleteEnable:FromModel
value   IsAutoArrangeSlotEnable        bool                       =false from=Layout.IsAutoArrangeSlotEnable view edited announced=934  vm=flag:isAutoArrangeSlotEnable:FromModel
value   IsAutoArrangeSlotVisibility    bool                       =false from=Layout.IsAutoArrangeSlotVisibility view              vm=hidden/IsAutoArrangeSlotHidden:isAutoArrangeSlotHidden:FromModel
value   IsZoomOutEnable                bool                       =false view edited announced=944                                  vm=flag:isZoomOutEnable
value   IsZoomInEnable                 bool                       =false view edited announced=943                                  vm=flag:isZoomInEnable
value   ZoomPresetItems                ZoomPresetItemList         view edited announced=17419                                       vm=values/std::string:zoomPresetItems
value   CurrentZoomPresetID            ZoomPresetID               =0 view edited announced=17420                                    vm=number/int32_t:currentZoomPresetID
value   IsFitEnable                    bool                       =false view edited announced=17421                                vm=flag:isFitEnable
value   PaperOrient                    model::LayoutOrientation   =model::LayoutOrientationPortrait from=Context.PaperOrient announced=17422
value   PageDirectionStandImageName    std::string                view                                                              vm=text:pageDirectionStandImageName:FromModel
value   PageDirectionLiedImageName     std::string                view                                                              vm=text:pageDirectionLiedImageName:FromModel
value   PageDirectionStandToolTip      std::string                view                                                              vm=text:pageDirectionStandToolTip:FromModel
value   PageDirectionLiedToolTip       std::string                view                                                              vm=text:pageDirectionLiedToolTip:FromModel
value   CurrentPageDirectionID         model::PreviewOrientID     =0 view edited announced=17423                                    vm=number/int32_t:currentPageDirectionID
value   IsPageDirectionEnable          bool                       =false view                                                       vm=flag:isPageDirectionEnable:FromModel
value   CurrentPreviewTypeID           PreviewTypeID              =0 view edited announced=17424                                    vm=number/int32_t:currentPreviewTypeID
value   IsPreviewTypeVisibility        bool                       =false view edited                                                vm=hidden/IsPreviewTypeHidden:isPreviewTypeHidden
value   CanRollPaperPreview            bool                       =false
value   IsPreviewTypeEnable            bool                       =false view announced=17425                                       vm=flag:isPreviewTypeEnable:FromModel
# The context's page flags and numbers; the shown ones follow from them.
value   IsModelGotoPreviousPageEnable  bool                       =false from=Context.IsGotoPreviousPageEnable
value   IsGotoPreviousPageEnable       bool                       =false view edited announced=937                                  vm=flag:isGotoPreviousPageEnable:FromModel
value   IsModelGotoNextPageEnable      bool                       =false from=Context.IsGotoNextPageEnable
value   IsGotoNextPageEnable           bool                       =false view edited announced=936                                  vm=flag:isGotoNextPageEnable:FromModel
value   IsSoftProofing                 bool                       =false from=ColorManagement.IsSoftProofing view edited announced=17426  vm=flag:isSoftProofing
value   IsEnableSoftProofing           bool                       =false from=ColorManagement.IsEnableSoftProofing view edited      vm=flag:isEnableSoftProofing
value   ModelCurrentPageNum            uint32_t                   =0 from=Context.CurrentPageNum
value   CurrentPageNum                 uint32_t                   =0 view announced=17427                                           vm=number/uint32_t:currentPageNum:FromModel
value   ModelTotalPageCount            uint32_t                   =0 from=Context.TotalPageCount
value   TotalPageCount                 uint32_t                   =0 view announced=17428                                           vm=number/uint32_t:totalPageCount:FromModel
value   NestingVisibility              bool                       =false view edited                                                vm=hidden/IsNestingHidden:isNestingHidden
value   DisplayPreviewScaleString      std::string                view edited announced=17429                                       vm=text:displayPreviewScaleString
value   IsPageAddDeleteVisibility      bool                       =false from=Context.IsPageAddDeleteVisibility view announced=17430  vm=hidden/IsPageAddDeleteHidden:isPageAddDeleteHidden:FromModel
value   GwPreviewType                  model::GWPreviewType       =0 from=GalleryWrap.CurrentPreviewType announced=17431

# The paging context the tool bar owns (the derived class makes it).
chain   Context                        ToolBarContextPresentationModel  owned announced=17418
# The owner chain: a new owner binds the main model and everything found
# through it.
chain   Owner                          IToolBarAreaOwner          root observable=ownerObservable announced=17410
chain   Model                          model::MainModel           from=Owner.ownerModel() id=IToolBarAreaOwner::kModelId announced=17411
chain   Mediator                       model::MainMediator        from=Model.Mediator announced=17412
chain   Layout                         model::Layout              from=Model.Layout announced=17413
chain   ColorManagement                model::ColorManagement     from=Model.ColorManagement announced=17414
chain   LayoutCategoryType             model::LayoutCategoryType  from=Model.LayoutCategoryType announced=17415
chain   ObservingCurrentLayoutCategoryType  model::TypeInfo       from=LayoutCategoryType.CurrentLayoutCategoryType announced=17416
chain   GalleryWrap                    model::GalleryWrap         from=Model.GalleryWrap announced=17417

# What the derived class follows itself, after the base's handling: the
# owner's new preview area (under its interface's identifier, whoever caused
# it), and the values the tool bar takes from that preview area while it is
# the announcing one, not what the tool bar wrote there itself.
receive IToolBarAreaOwner::kPreviewAreaId                  followOwnersPreviewArea(source)    anyone
receive PreviewAreaPresentationModel_CurrentZoomPreset     readZoomPreset()                   by=getPreviewArea()
receive PreviewAreaPresentationModel_CurrentPageDirection  readPageDirection()                by=getPreviewArea()
receive PreviewAreaPresentationModel_CurrentPreviewType    readPreviewType()                  by=getPreviewArea()
receive PreviewAreaPresentationModel_CanRollPaperPreview   readCanRollPaperPreview()          by=getPreviewArea()
receive PreviewAreaPresentationModel_AffineTransform       updateDisplayPreviewScaleString()  by=getPreviewArea()

# The mediator's page add and delete, and the rest: the derived class's.
command pageAdd
command pageDelete
command zoomOut
command zoomIn
command previewFit
command gotoPreviousPage
command gotoNextPage
command autoArrangeSlots
