# A preview text item's generated half: one text draw of the page mirrored
# for the view, its rectangle converted from 1/100 mm into paper points and
# every other value passed on as it is, then the draw's line limit.
#
# Setting a text draw copies the twelve values (empties, zeros and false
# without one), then calls the twelve callbacks in the order below whatever
# the values, then runs their hooks and onTextDrawChanged last. A change the
# draw announces afterwards refreshes that one value; the item's own changes,
# the draw's Model and every other property of the draw are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PreviewTextDrawPresentationModelBase  PreviewTextDrawPresentationModel  ObjectPresentationModel  model::Observer
# One text of the preview page, read-only, its rectangle in paper points
# (1/72 inch); otherwise the keys of a text item.
viewmodel   QMKPreviewTextDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/TextDrawPresentationModel.h
include     qmk/layoutgen/TextAlignment.h
include     qmk/vocabulary/LayoutDefinitions.h
include     cstdint
include     string
source      qmk/presentation/framework/FrameworkPropertyIds.h

# kind  name          type                                           default / mirrored value / options                       view model key
child   TextDraw      TextDrawPresentationModel
value   TextData      std::string                                    from=TextDraw.TextData view                                vm=text:textData:FromModel
value   ZIndex        int32_t                                        =0 from=TextDraw.ZIndex view                               vm=number/int32_t:zIndex:FromModel
# The draw's rectangle in points; empty for empty.
value   DstRect       std::shared_ptr<RectDoublePresentationModel>   from=TextDraw.DstRect@convert:std::shared_ptr<RectPresentationModel> view  vm=view/QMKRectDoubleViewModel:dstRect:FromModel
value   FontName      std::string                                    from=TextDraw.FontName view                                vm=text:fontName:FromModel
value   FontSize      double                                         =0 from=TextDraw.FontSize view                             vm=number/double:fontSize:FromModel
value   IsFontFamily  bool                                           =false from=TextDraw.IsFontFamily view                     vm=flag:isFontFamily:FromModel
value   IsBold        bool                                           =false from=TextDraw.IsBold view                           vm=flag:isBold:FromModel
value   IsItalic      bool                                           =false from=TextDraw.IsItalic view                         vm=flag:isItalic:FromModel
value   Color         std::shared_ptr<RgbaColorPresentationModel>    from=TextDraw.Color view                                   vm=view/QMKRgbaColorViewModel:color:FromModel
value   Alignment     model::TextAlignment                           from=TextDraw.Alignment view                               vm=number/int32_t:alignment:FromModel
value   Rotate        model::SlotContentRotate                       from=TextDraw.Rotate view                                  vm=number/int32_t:rotate:FromModel
value   MaxLineCount  uint32_t                                       =0 from=TextDraw.MaxLineCount view                         vm=number/uint32_t:maxLineCount:FromModel
