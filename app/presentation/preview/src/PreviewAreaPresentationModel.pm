# The preview area's generated half: the chain of model objects of the
# current document it follows from the main model (held weakly and
# observed), the values read from them, the drawing lists and transforms the
# preview processors write, and the values the user interface or the tool
# bar set. Binding a link announces each value read from it (naming no
# originator), then the link itself; the main model's own announcement comes
# last and names whoever bound it. Every hook is empty here: the derived
# preview area hands them to its processor, derives the gallery-wrap flags
# and writes the page direction and the flags back.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewAreaPresentationModelBase  PreviewAreaPresentationModel  ViewPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/preview/PreviewPropertyIds.h
self        PreviewAreaPresentationModelBase
# The preview: the model-to-canvas transform, the page's drawing items in
# paper points (keys ending in _mm) and the editing aids, icons and progress
# indicators in canvas points (_gunit), the canvas's frame and the visible
# display area (written by the display view), the menus, the cursor, the
# gallery-wrap preview switches, the information strip and the background
# colour; and the canvas's mouse input. Lists are never nil once copied (an
# empty list is an empty vector).
viewmodel   QMKPreviewAreaViewModelBase  QMKViewViewModel  qmk/ui/viewmodel/QMKViewViewModel.h
vminclude   qmk/ui/viewmodel/QMKDragEventDataViewModel.h
vminclude   qmk/ui/viewmodel/QMKMouseEventData.h

include     qmk/common/Observable.h
include     qmk/gallerywrap/GWPreviewType.h
include     qmk/layout/LayoutInterfaceTypes.h
include     qmk/presentation/preview/MouseCursorTypes.h
include     qmk/presentation/preview/PreviewForwardTypes.h
include     qmk/presentation/preview/PreviewPropertyIds.h
include     qmk/presentation/preview/PreviewTypes.h
include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
declare     qmk::model  GalleryWrap GWFrameInfo GWFrameSet GWFrameSetting GWFrameSize GWFrameSizeInfo GWFrameThickness GWFrameThicknessInfo GWImageInfo GWImageSplit GWImageSplitInfo ImageSlotInfo InputBin Layout LayoutCategoryType LayoutInfo LayoutSetting MouseEventData Printer PrintSetting Render RollPaperInfo RollPaperOption
declare     qmk::view_model  AffineTransformPresentationModel DragEventDataPresentationModel IconDrawPresentationModel ImageDrawPresentationModel Length100mmPresentationModel LineDrawDoublePresentationModel LineDrawPresentationModel PreviewImageDrawPresentationModel PreviewInformationAreaPresentationModel PreviewLineDrawPresentationModel PreviewRectDrawPresentationModel PreviewTextDrawPresentationModel ProgressImageDrawPresentationModel RectDoublePresentationModel RectDrawDoublePresentationModel RectDrawPresentationModel RectPresentationModel RgbaColorPresentationModel Size100mmPresentationModel TextDrawPresentationModel TypeInfoPresentationModel
using       RollPaperInfoList  std::vector<std::shared_ptr<model::RollPaperInfo>>
source      qmk/core/document/DocumentDoor.h
source      qmk/core/document/MainModel.h
source      qmk/gallerywrap/GWFrameInfo.h
source      qmk/gallerywrap/GWFrameSet.h
source      qmk/gallerywrap/GWFrameSetting.h
source      qmk/gallerywrap/GWFrameSize.h
source      qmk/gallerywrap/GWFrameSizeInfo.h
source      qmk/gallerywrap/GWFrameThickness.h
source      qmk/gallerywrap/GWFrameThicknessInfo.h
source      qmk/gallerywrap/GWImageSplit.h
source      qmk/gallerywrap/GalleryWrap.h
source      qmk/layout/ImageSlotInfo.h
source      qmk/layout/Layout.h
source      qmk/layout/LayoutCategoryType.h
source      qmk/layout/LayoutInfo.h
source      qmk/layout/LayoutSetting.h
source      qmk/presentation/framework/AffineTransformPresentationModel.h
source      qmk/presentation/framework/IconDrawPresentationModel.h
source      qmk/presentation/framework/ImageDrawPresentationModel.h
source      qmk/presentation/framework/Length100mmPresentationModel.h
source      qmk/presentation/framework/LineDrawDoublePresentationModel.h
source      qmk/presentation/framework/LineDrawPresentationModel.h
source      qmk/presentation/framework/ProgressImageDrawPresentationModel.h
source      qmk/presentation/framework/RectDoublePresentationModel.h
source      qmk/presentation/framework/RectDrawDoublePresentationModel.h
source      qmk/presentation/framework/RectDrawPresentationModel.h
source      qmk/presentation/framework/RectPresentationModel.h
source      qmk/presentation/framework/RgbaColorPresentationModel.h
source      qmk/presentation/framework/Size100mmPresentationModel.h
source      qmk/presentation/framework/TextDrawPresentationModel.h
source      qmk/presentation/framework/TypeInfoPresentationModel.h
source      qmk/presentation/preview/MenuControllerPresentationModel.h
source      qmk/presentation/preview/MouseCursorPresentationModel.h
source      qmk/presentation/preview/PreviewImageDrawPresentationModel.h
source      qmk/presentation/preview/PreviewInformationAreaPresentationModel.h
source      qmk/presentation/preview/PreviewLineDrawPresentationModel.h
source      qmk/presentation/preview/PreviewRectDrawPresentationModel.h
source      qmk/presentation/preview/PreviewTextDrawPresentationModel.h
source      qmk/presentation/printsettings/PaperSizeDataPresentationModel.h
source      qmk/printjob/Render.h
source      qmk/printsettings/InputBin.h
source      qmk/printsettings/PrintSetting.h
source      qmk/printsettings/Printer.h
source      qmk/printsettings/RollPaperOption.h
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name                       type                                                    default / mirrored value / options                                          view model key
# The main window holding the area.
owner   Owner                      MainWindowPresentationModel
# The chain: the main model, and what hangs on it, each bound in this order;
# a link set by hand (pushed) goes up into the object it hangs on.
chain   Model                      model::MainModel                                        root observer-set announced=609
chain   Mediator                   model::MainMediator                                     from=Model.Mediator announced=607 pushed
chain   LayoutCategoryType         model::LayoutCategoryType                               from=Model.LayoutCategoryType announced=605
# The category's processor is chosen on this hook, before any other runs.
field   CurrentLayoutCategory      std::shared_ptr<TypeInfoPresentationModel>              from=LayoutCategoryType.CurrentLayoutCategoryType@TypeInfoPresentationModel
chain   Render                     model::Render                                           from=Model.Render announced=621 pushed
value   ImageDraws_100mm           std::vector<std::shared_ptr<ImageDrawPresentationModel>>                        from=Render.ImageDrawContents@ImageDrawPresentationModel pushed announced=597
value   TextDraws_100mm            std::vector<std::shared_ptr<TextDrawPresentationModel>>                         from=Render.TextDrawContents@TextDrawPresentationModel pushed announced=622
value   RectDraws_100mm            std::vector<std::shared_ptr<RectDrawPresentationModel>>                         from=Render.RectDrawContents@RectDrawPresentationModel pushed announced=620
value   IsSuspendCreateImage       bool                                                    =false from=Render.IsSuspendCreateImage pushed announced=603
value   LineDraws_100mm            std::vector<std::shared_ptr<LineDrawPresentationModel>>                         from=Render.LineDrawContents@LineDrawPresentationModel pushed announced=606
chain   Layout                     model::Layout                                           from=Model.Layout announced=604 pushed
chain   CurrentLayoutInfo          model::LayoutInfo                                       from=Layout.CurrentLayoutInfo announced=588 pushed
field   PaperOrient                model::LayoutOrientation                                =model::LayoutOrientationPortrait from=CurrentLayoutInfo.PaperOrient announcing announced=613
chain   CurrentImageSlot           model::ImageSlotInfo                                    from=CurrentLayoutInfo.CurrentImageSlotInfo
field   CurrentImageSlotIsInscribed  bool                                                  =false from=CurrentImageSlot.IsInscribed
chain   CurrentLayoutSetting       model::LayoutSetting                                    from=Layout.Setting announced=589 pushed
value   IsBorderlessLayout         bool                                                    =false from=CurrentLayoutSetting.IsBorderlessLayout
chain   CurrentPaperSizeInfo       model::PaperSizeInfo                                    from=CurrentLayoutSetting.PaperSizeInfo announced=591 pushed
field   PaperSize                  std::shared_ptr<RectPresentationModel>                  from=CurrentPaperSizeInfo.PaperRect@RectPresentationModel announcing announced=614
chain   Printer                    model::Printer                                          from=Model.Printer
chain   PrintSetting               model::PrintSetting                                     from=Printer.PrintSetting
chain   CurrentInputBin            model::InputBin                                         from=PrintSetting.FixedCurrentInputBin
field   CanRollPaperPreview        bool                                                    =false from=CurrentInputBin.IsRollPaper announcing announced=586
field   IsPreviewTypeVisibility    bool                                                    =false from=PrintSetting.HasRollPaper announcing announced=602
chain   RollPaperOption            model::RollPaperOption                                  from=PrintSetting.RollPaperOption
field   RollPaperInfoItems         RollPaperInfoList                                       from=RollPaperOption.RollPaperOptions
field   CurrentRollPaperIndex      int32_t                                                 =0 from=RollPaperOption.CurrentRollPaperIndex
field   CurrentPaperSize           std::shared_ptr<PaperSizeDataPresentationModel>         from=PrintSetting.CurrentPaperSize@PaperSizeDataPresentationModel
field   IsCurrentRotate90Angle     bool                                                    =false from=PrintSetting.IsRotate90Angle

# What the processors write and the user interface shows.
value   AffineTransform            std::shared_ptr<AffineTransformPresentationModel>       announced=583
# Stored by the area's modifier, which calls the user interface itself.
value   Affine_MtoV                std::shared_ptr<AffineTransformPresentationModel>       view                                                                        vm=view/QMKAffineTransformViewModel:affine_MtoV:FromModel
value   PreviewImageDraws_mm       std::vector<std::shared_ptr<PreviewImageDrawPresentationModel>>                 view announced=615                                                          vm=list/QMKPreviewImageDrawViewModel:previewImageDraws_mm:FromModel
value   PreviewTextDraws_mm        std::vector<std::shared_ptr<PreviewTextDrawPresentationModel>>                  view announced=618                                                          vm=list/QMKPreviewTextDrawViewModel:previewTextDraws_mm:FromModel
value   PreviewRectDraws_mm        std::vector<std::shared_ptr<PreviewRectDrawPresentationModel>>                  view announced=617                                                          vm=list/QMKPreviewRectDrawViewModel:previewRectDraws_mm:FromModel
value   AuxiliaryDraws_gunit       std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>                   view announced=584                                                          vm=list/QMKRectDrawDoubleViewModel:auxiliaryDraws_gunit:FromModel
value   IconDraws_gunit            std::vector<std::shared_ptr<IconDrawPresentationModel>>                         view announced=596                                                          vm=list/QMKIconDrawViewModel:iconDraws_gunit:FromModel
child   DrawArea_gunit             RectDoublePresentationModel                             view announced=595                                                          vm=view/QMKRectDoubleViewModel:drawArea_gunit:FromModel
# The visible part of the canvas, written by the display view.
child   DisplayArea_gunit          RectDoublePresentationModel                             view edited virtual-store announced=594                                   vm=view/QMKRectDoubleViewModel:displayArea_gunit
# The tool bar's page direction, written back into the layout information
# (the derived class's), which it follows in the paper preview only.
value   CurrentPageDirection       model::PreviewOrientID                                  =0 written announced=590
value   CurrentPreviewType         PreviewTypeID                                           announced=592
value   CurrentZoomPreset          ZoomPresetID                                            announced=593
# Storing one makes the area its owner.
value   MenuController             std::shared_ptr<MenuControllerPresentationModel>        view held announced=608                                                     vm=view/QMKMenuControllerViewModel:menuController:FromModel
value   PreviewLineDraws_mm        std::vector<std::shared_ptr<PreviewLineDrawPresentationModel>>                  view announced=616                                                          vm=list/QMKPreviewLineDrawViewModel:previewLineDraws_mm:FromModel
value   PreviewUpsideAngle         Rotate                                                  announced=619
# The cursor the area owns; the user interface's cursor goes into it.
chain   MouseCursor                MouseCursorPresentationModel                            owned announced=610
value   MouseCursorType            MouseCursorTypeID                                       =MouseCursorTypeID::None from=MouseCursor.MouseCursorType view pushed told edited announced=611  vm=number/int32_t:mouseCursorType
value   AuxiliaryLineDraws_gunit   std::vector<std::shared_ptr<LineDrawDoublePresentationModel>>                   view announced=585                                                          vm=list/QMKLineDrawDoubleViewModel:auxiliaryLineDraws_gunit:FromModel
value   IsGWPreviewTypeSwitchVisibility  bool                                              =false view announced=599                                                   vm=hidden/IsGWPreviewTypeSwitchHidden:isGWPreviewTypeSwitchHidden:FromModel
# The gallery wrap and its frame objects. Its preview type gives the two
# flags the user interface shows (the derived class reads them); a flag the
# user sets goes to the derived class's write-back.
chain   GalleryWrap                model::GalleryWrap                                      from=Model.GalleryWrap pushed
field   CurrentGWPreviewType       model::GWPreviewType                                    =0 from=GalleryWrap.CurrentPreviewType announcing announced=587
value   IsGWWholePreview           bool                                                    =false view written edited announced=601                                    vm=flag:isGWWholePreview
value   IsGWPrintPreview           bool                                                    =false view written edited announced=600                                    vm=flag:isGWPrintPreview
chain   FrameSetting               model::GWFrameSetting                                   from=GalleryWrap.FrameSetting
chain   FrameSize                  model::GWFrameSize                                      from=FrameSetting.FrameSize
chain   CurrentFrameSize           model::GWFrameSizeInfo                                  from=FrameSize.CurrentFrameSize
field   CurrentFrameSize_100mm     std::shared_ptr<Size100mmPresentationModel>             from=CurrentFrameSize.Size_100mm@Size100mmPresentationModel
chain   FrameThickness             model::GWFrameThickness                                 from=FrameSetting.FrameThickness
chain   CurrentFrameThickness      model::GWFrameThicknessInfo                             from=FrameThickness.CurrentFrameThickness
field   CurrentFrameThickness_100mm  std::shared_ptr<Length100mmPresentationModel>         from=CurrentFrameThickness.Thickness_100mm@Length100mmPresentationModel
chain   ImageSplit                 model::GWImageSplit                                     from=FrameSetting.ImageSplit
# The image split's current entry, the gallery wrap's model object.
field   CurrentImageSplit          std::shared_ptr<model::GWImageSplitInfo>                from=ImageSplit.CurrentImageSplit
chain   FrameSet                   model::GWFrameSet                                       from=GalleryWrap.FrameSet
# The frame set's image, held weakly and not observed: only its hook runs.
field   CurrentGWImage             std::weak_ptr<model::GWImageInfo>                       from=FrameSet.Image
chain   CurrentGWFrame             model::GWFrameInfo                                      from=FrameSet.CurrentFrameInfo
child   InformationArea            PreviewInformationAreaPresentationModel                 view edited announced=598                                                   vm=view/QMKPreviewInformationAreaViewModel:informationArea
value   BackgroundColor            std::shared_ptr<RgbaColorPresentationModel>             view                                                                        vm=view/QMKRgbaColorViewModel:backgroundColor:ViewOnly
value   ProgressDraws_gunit        std::vector<std::shared_ptr<ProgressImageDrawPresentationModel>>                view                                                                        vm=list/QMKProgressImageDrawViewModel:progressDraws_gunit:FromModel

# What the derived class follows itself, after the base's handling: a display
# area's new width or height is a change of the display area, whoever made
# it; the layout information's page direction, not when the area wrote it
# back itself.
receive RectDoublePresentationModel_Width    onDisplayArea_gunitChanged()  anyone
receive RectDoublePresentationModel_Height   onDisplayArea_gunitChanged()  anyone
receive LayoutInfo_CurrentPageDirection      followPageDirection()

# The canvas's mouse input and drags over it, each the derived class's.
command mouseClick    empty unshown arg=std::shared_ptr<model::MouseEventData>
command mouseDrag     empty unshown arg=std::shared_ptr<model::MouseEventData>
command mouseUp       empty unshown arg=std::shared_ptr<model::MouseEventData>
command mouseDragEnd  empty unshown arg=std::shared_ptr<model::MouseEventData>
command mouseLeave    empty unshown arg=std::shared_ptr<model::MouseEventData>
command mouseEnter    empty unshown arg=std::shared_ptr<model::MouseEventData>
command draggingOver  empty unshown arg=std::shared_ptr<DragEventDataPresentationModel>
command acceptDrop    empty unshown arg=std::shared_ptr<DragEventDataPresentationModel>

# The view model's mouse input: the record converted to the model's
# (QMKEventDataConverter) and handed on; nothing at all, not even the
# conversion, once the presentation model is gone. A drag over the preview
# and a drop on it hand the drag data's own presentation model on, which
# sets the effects; nothing for no drag data or once the presentation model
# is gone.
vmmember    void mouseClick(QMKMouseEventData event);
vmmember    void mouseDrag(QMKMouseEventData event);
vmmember    void mouseUp(QMKMouseEventData event);
vmmember    void mouseDragEnd(QMKMouseEventData event);
vmmember    void mouseLeave(QMKMouseEventData event);
vmmember    void mouseEnter(QMKMouseEventData event);
vmmember    void draggingOver(const std::shared_ptr<QMKDragEventDataViewModel>& event);
vmmember    void acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& event);
