# The gallery-wrap image-edit window's generated half. It holds the values
# the window's user interface shows, keeps the image and the editable
# rectangle bound to the window's gallery-wrap image edit and the cursor type
# to its cursor model, calls the user interface's callbacks and turns its
# commands into the empty on… members the window fills in.
#
# Setting the image edit derives the image and the editable rectangle from
# it (both observed) and always runs the image's callback; setting the cursor
# model copies its type and always runs the type's callback. Only GwImageEdit
# and MouseCursor are announced to the window's own observers. A change the
# window caused itself is not dispatched back to it. Main thread only.
# The form of a line: cmake/presentation_model_gen.py.

class       GWImageEditWindowPresentationModelBase  GWImageEditWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer
parent      VisualPresentationModel*
ids         qmk/presentation/imageedit/ImageEditPropertyIds.h
# The gallery-wrap image edit window's keys: the transform from the image's
# pixels to the preview, the preview's display area (the view writes its
# bounds into the held rectangle), the image shown, the rectangles drawn over
# it, the cursor type and whether clear is offered. The image and draw items'
# own classes come with the preview's view models; they are held as the root
# class.
viewmodel   QMKGWImageEditWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/common/InputEventData.h
include     qmk/gallerywrap/GWImageEdit.h
include     qmk/presentation/framework/AffineTransformPresentationModel.h
include     qmk/presentation/framework/ImageDrawPresentationModel.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     qmk/presentation/framework/RectDrawDoublePresentationModel.h
include     qmk/presentation/imageedit/ImageEditPropertyIds.h
include     qmk/presentation/preview/MouseCursorPresentationModel.h
include     vector
source      qmk/presentation/framework/FrameworkPropertyIds.h
alias       GWImageEditDrawList  std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>

# kind  name               type                                              default / mirrored value / options                                 view model key
value   AffineTransform    std::shared_ptr<AffineTransformPresentationModel>  view                                                              vm=view/QMKAffineTransformViewModel:affineTransform:FromModel
# The display area (view points, observed); the view model's write runs the
# hook even for the current object.
child   DisplayArea_gunit  RectDoublePresentationModel                        view edited                                                       vm=view/QMKRectDoubleViewModel:displayArea_gunit
# The whole image and the editable rectangle (image pixels), read from the
# image edit and observed.
value   ImageDraw_px       std::shared_ptr<ImageDrawPresentationModel>        from=GwImageEdit.ImageDraw_px@ImageDrawPresentationModel view observed  vm=view/QMKObjectViewModel:imageDraw_px:FromModel
value   EdittableRect_px   std::shared_ptr<RectDoublePresentationModel>       from=GwImageEdit.EdittableRect_px@RectDoublePresentationModel observed
value   AuxiliaryDraws     GWImageEditDrawList                                view                                                              vm=list/QMKObjectViewModel:auxiliaryDraws:FromModel
# The cursor model, made by initialize; its type follows it.
child   MouseCursor        MouseCursorPresentationModel                       made announced=16601
value   MouseCursorType    MouseCursorTypeID                                  =MouseCursorTypeID::None from=MouseCursor.MouseCursorType view   vm=number/int32_t:mouseCursorType:FromModel
value   IsEnableClear      bool                                               =false view                                                       vm=flag:isEnableClear:FromModel
# The window's gallery-wrap image edit, owned and observed.
holder  GwImageEdit        model::GWImageEdit                                 root owned announced=16600

# What the derived class follows itself, after the base's handling: a new
# width or height of the display area redraws the window.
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
