# The text drawing item's generated half: the properties of a model text
# draw, read from it and announced to the item's own observers. The draw's
# setters announce with no originator, so the derived class hands a value
# to the draw through them (the written values) and takes the draw's
# announcement of it as its own; IsFontFamily, Rotate and MaxLineCount
# only follow the draw.
# The form of a line: cmake/presentation_model_gen.py.

class       TextDrawPresentationModelBase  TextDrawPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/framework/FrameworkPropertyIds.h
# A text item with an integer rectangle in 1/100 mm, read-only: the text, its
# stacking order, rectangle before rotation, font, colour, alignment,
# quarter-turn rotation and line limit.
viewmodel   QMKTextDrawViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectPresentationModel.h
include     qmk/presentation/framework/RgbaColorPresentationModel.h
include     qmk/printjob/TextDraw.h
include     cstdint
include     string
declare     qmk::view_model  TextDrawPresentationModel
source      qmk/presentation/framework/TextDrawPresentationModel.h

# kind  name            type                                        default / mirrored value / options                                            view model key
model                   model::TextDraw  TextDrawPresentationModel  read-only announced=843
value   TextData        std::string                                 from=Model.TextData view written announced=845                                 vm=text:textData:FromModel
value   ZIndex          int32_t                                     =0 from=Model.ZIndex view written announced=846                                vm=number/int32_t:zIndex:FromModel
value   DstRect         std::shared_ptr<RectPresentationModel>      from=Model.DstRect@RectPresentationModel view written announced=836            vm=view/QMKRectViewModel:dstRect:FromModel
value   FontName        std::string                                 from=Model.FontName view written announced=837                                 vm=text:fontName:FromModel
value   FontSize        double                                      =0.0 from=Model.FontSize view written announced=838                            vm=number/double:fontSize:FromModel
value   IsFontFamily    bool                                        =false from=Model.IsFontFamily view announced=840                              vm=flag:isFontFamily:FromModel
value   IsBold          bool                                        =false from=Model.IsBold view written announced=839                            vm=flag:isBold:FromModel
value   IsItalic        bool                                        =false from=Model.IsItalic view written announced=841                          vm=flag:isItalic:FromModel
value   Color           std::shared_ptr<RgbaColorPresentationModel> from=Model.Color@RgbaColorPresentationModel view written announced=835         vm=view/QMKRgbaColorViewModel:color:FromModel
value   Alignment       model::TextAlignment                        =model::TextAlignment::Left from=Model.Alignment view written announced=834    vm=number/int32_t:alignment:FromModel
value   Rotate          model::SlotContentRotate                    =0 from=Model.Rotate view announced=844                                        vm=number/int32_t:rotate:FromModel
value   MaxLineCount    uint32_t                                    =0 from=Model.MaxLineCount view announced=842                                  vm=number/uint32_t:maxLineCount:FromModel
