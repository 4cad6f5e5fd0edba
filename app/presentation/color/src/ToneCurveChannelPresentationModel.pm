# The generated half of one tone-curve channel of the corrections: its
# channel, shown name and anchors follow the curve both ways; the selected
# index lives here only. Every change is announced, so the panel hears it.
# The form of a line: cmake/presentation_model_gen.py.

class       ToneCurveChannelPresentationModelBase  ToneCurveChannelPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/color/ColorSettingsPropertyIds.h
# One tone-curve channel of the colour adjustment panel: its channel number
# (0 RGB, 1 red, 2 green, 3 blue, 4 gray), its shown name, its anchors as
# point view models and the anchor selected in it.
viewmodel   QMKToneCurveChannelViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vmdescription name

include     qmk/color/ToneCurve.h
include     qmk/presentation/framework/PointPresentationModel.h
include     string
include     vector
declare     qmk::view_model  ToneCurveChannelPresentationModel
alias       PointPresentationModels  std::vector<std::shared_ptr<PointPresentationModel>>
source      qmk/presentation/color/ToneCurveChannelPresentationModel.h

# kind  name           type                       default / mirrored value / options                                        view model key
model                  model::ToneCurve  ToneCurveChannelPresentationModel  announced=17112
value   Id             model::ToneCurveChannelID  from=Model.Id view edited announced=17111                                 vm=number/int32_t:id:Both
value   Name           std::string                from=Model.Name view edited announced=17113                               vm=text:name:Both
# The curve's points, one point presentation model per model point; the
# curve gets the model points back.
value   Anchors        PointPresentationModels    from=Model.Anchors@PointPresentationModel view edited announced=17110     vm=list/QMKPointViewModel:anchors:Both
value   SelectedIndex  int                        =0 view edited announced=17114                                            vm=number/int32_t:selectedIndex:Both
