# The pattern page's text item's generated half: one text draw of the pattern
# print model's page mirrored for the pattern print window's view, its
# rectangle in points through the derived class's conversion, every other
# value passed on as it is (the draw's line limit is not mirrored).
#
# Setting a text draw copies the eleven values (empties, zeros and false
# without one), then calls the eleven callbacks in the order below whatever
# the values, then runs their hooks and onTextDrawChanged last. A change the
# draw announces afterwards refreshes that one value; the item's own changes
# and every other property of the draw are ignored.
# The form of a line: cmake/presentation_model_gen.py.

class       PatternTextDrawPresentationModelBase  PatternTextDrawPresentationModel  ObjectPresentationModel  model::Observer
# One text label of the pattern print window's sheet, read-only: the text,
# its drawing order, its box on the sheet in millimetres before rotation,
# font, colour, alignment and quarter-turn rotation.
viewmodel   QMKPatternTextDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/TextDrawPresentationModel.h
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
