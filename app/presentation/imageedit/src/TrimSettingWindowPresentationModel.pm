# The trim window's generated half. It holds the window's fourteen values,
# binds the image, the trim rectangle and the fixed aspect ratio to the trim
# model and the cursor type to the window's cursor model, announces every
# value (the window is observable), calls the user interface's callbacks and
# turns its commands into the empty on… members the trim window fills in.
#
# Setting the trim model reads the image, the rectangle and the flag from it
# and announces them before itself; the image, the rectangle and the flag
# are handed on to the model, the cursor type to the cursor model.
# TrimSetting, CurrentTrimRect_px and MouseCursor have no callback. A change
# this window pushed into a bound object comes back with its own observer as
# originator and is ignored. Main thread only.
# The form of a line: cmake/presentation_model_gen.py.

class       TrimSettingWindowPresentationModelBase  TrimSettingWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/imageedit/ImageEditPropertyIds.h
# The trim window's keys: the transform, the drawing area, the image, the
# trim rectangle's drawings and lines, the guide and fixed-ratio switches and
# what can be used, and the cursor type. The preview's mouse events reach the
# presentation model converted to the model's event record.
viewmodel   QMKTrimSettingWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/color/TrimSetting.h
include     qmk/common/InputEventData.h
include     qmk/presentation/framework/AffineTransformPresentationModel.h
include     qmk/presentation/framework/ImageDrawPresentationModel.h
include     qmk/presentation/framework/LineDrawDoublePresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/RectDrawDoublePresentationModel.h
include     qmk/presentation/imageedit/ImageEditPropertyIds.h
include     qmk/presentation/preview/MouseCursorPresentationModel.h
include     vector
source      qmk/presentation/framework/FrameworkPropertyIds.h
alias       TrimRectDrawList  std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>
alias       TrimLineDrawList  std::vector<std::shared_ptr<LineDrawDoublePresentationModel>>

# kind  name                      type                                               default / mirrored value / options                                            view model key
value   AffineTransform           std::shared_ptr<AffineTransformPresentationModel>  view edited announced=964                                                     vm=view/QMKAffineTransformViewModel:affineTransform
# The drawing area (view points, observed).
child   DrawArea_gunit            RectDoublePresentationModel                        view edited announced=966                                                     vm=view/QMKRectDoubleViewModel:drawArea_gunit
# The whole image and the trim rectangle (image pixels), bound to the trim
# model and observed.
value   ImageDraw_px              std::shared_ptr<ImageDrawPresentationModel>        from=TrimSetting.ImageDraw_px@ImageDrawPresentationModel view pushed edited observed announced=967  vm=view/QMKObjectViewModel:imageDraw_px
value   CurrentTrimRect_px        std::shared_ptr<RectDoublePresentationModel>       from=TrimSetting.CurrentTrimRect_px@RectDoublePresentationModel pushed observed announced=965
value   TrimRectDraws_gunit       TrimRectDrawList                                   view edited announced=975                                                     vm=list/QMKObjectViewModel:trimRectDraws_gunit
value   TrimRectLines_gunit       TrimLineDrawList                                   view edited announced=976                                                     vm=list/QMKObjectViewModel:trimRectLines_gunit
value   IsGuide                   bool                                               =false view edited announced=972                                              vm=flag:isGuide
value   IsFixedAspectRatio        bool                                               =false from=TrimSetting.IsFixedAspectRatio view pushed edited announced=971   vm=flag:isFixedAspectRatio
value   IsEnableGuide             bool                                               =false view announced=970                                                     vm=flag:isEnableGuide:FromModel
value   IsEnableFixedAspectRatio  bool                                               =false view announced=969                                                     vm=flag:isEnableFixedAspectRatio:FromModel
value   IsEnableClear             bool                                               =false view announced=968                                                     vm=flag:isEnableClear:FromModel
# The cursor model, made by initialize; its type goes both ways, into the
# cursor model with its own user interface told too.
child   MouseCursor               MouseCursorPresentationModel                       made relayed announced=973
value   MouseCursorType           MouseCursorTypeID                                  =MouseCursorTypeID::None from=MouseCursor.MouseCursorType view pushed edited told announced=974  vm=number/int32_t:mouseCursorType
# The trim model, owned and observed; binding one announces the values read
# from it before itself.
holder  TrimSetting               model::TrimSetting                                 root owned relayed announced=977

# What the derived class follows itself, after the base's handling: a new
# width or height of the drawing area redraws the window.
receive RectDoublePresentationModel_Width   updateDrawArea()
receive RectDoublePresentationModel_Height  updateDrawArea()

# The preview's mouse events (the view model's own members hand them on).
command mouseDown                      empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseDrag                      empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseUp                        empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseDragEnd                   empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseLeave                     empty arg=std::shared_ptr<model::MouseEventData> unshown
command ok                             empty
command cancel                         empty
command clear                          empty
command systemDidChangeMonitorProfile  empty
