# The tone-curve editor's generated half: the curve it edits (its own,
# observed), its anchors in the logical 0..255 square, the anchors and the
# 256 curve points in display coordinates, the display area the square maps
# onto, the selected anchor with its input and output fields, whether the
# last key was consumed and the pointer shape. The user interface's
# tone-curve view model makes the editor, hands over the area and the events
# and draws what it computes.
# The form of a line: cmake/presentation_model_gen.py.

class       ToneCurvePresentationModelBase  ToneCurvePresentationModel  ObjectPresentationModel  model::Observer
# The tone-curve editor's keys: the curve's anchors in the logical 0..255
# square, the anchors and the curve in view coordinates, the area of the view
# the square maps onto, the selected anchor with its input and output values,
# whether the last key was taken and the pointer shape (0 normal, 1 nothing
# under the pointer, 2 insert or drag, 3 over an anchor). The view model
# built on them makes and owns its presentation model.
viewmodel   QMKToneCurveViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/ToneCurve.h
include     qmk/common/InputEventData.h
include     qmk/common/Point.h
include     qmk/common/PointDouble.h
include     qmk/presentation/color/ToneCurveCursor.h
include     qmk/presentation/framework/RectDoublePresentationModel.h
include     cstdint
include     string
source      qmk/color/ColorPropertyIds.h
alias       PointDoubles  std::vector<std::shared_ptr<model::PointDouble>>

# kind  name                 type                                          default / mirrored value / options        view model key
# The curve being edited: owned and observed.
holder  Model                model::ToneCurve                              root owned
value   Id                   model::ToneCurveChannelID                     =model::ToneCurveChannelID::RGB
value   Name                 std::string
# The curve's anchors, logical, sorted by X; handed to the curve as its new anchors.
value   Anchors              model::Anchors                                from=Model.Anchors view pushed edited     vm=values/std::shared_ptr<model::Point>:anchors
value   DisplayAnchors       PointDoubles                                  view                                      vm=values/std::shared_ptr<model::PointDouble>:displayAnchors:FromModel
value   DisplayCurve         PointDoubles                                  view                                      vm=values/std::shared_ptr<model::PointDouble>:displayCurve:FromModel
value   MovableDisplayArea   std::shared_ptr<RectDoublePresentationModel>  view edited                               vm=view/QMKRectDoubleViewModel:movableDisplayArea
value   SelectedAnchorIndex  int                                           =0 view edited                            vm=number/int32_t:selectedAnchorIndex
value   Input                int                                           =0 view edited                            vm=number/int32_t:input
value   Output               int                                           =0 view edited                            vm=number/int32_t:output
value   EventHandled         bool                                          =false view                               vm=flag:eventHandled:FromModel
value   Cursor               ToneCurve::Cursor                             =ToneCurve::Cursor::Outside view          vm=number/int32_t:cursor:FromModel

# The pointer and key events the view model hands on (its own members, no
# view-model commands), pointer moves and drags alike; Input and Output
# rewritten from the selected anchor.
command mouseEnter                   empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseLeave                   empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseLeftButtonDown          empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseLeftButtonUp            empty arg=std::shared_ptr<model::MouseEventData> unshown
command mouseMove                    empty arg=std::shared_ptr<model::MouseEventData> unshown
command keyDown                      empty arg=std::shared_ptr<model::KeyEventData> unshown
command correctInputAndOutputValues  empty unshown
