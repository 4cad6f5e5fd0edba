# The bridge's probe: one value of every kind a view model mirrors, a window
# and commands with and without an argument.
# The form of a line: cmake/presentation_model_gen.py.

class   ProbePresentationModelBase  ProbePresentationModel  ObjectPresentationModel  model::Observer  IWindowPresentationModelDelegate

include ProbeTypes.h
include qmk/common/Point.h
include qmk/image/ImageData.h
include qmk/presentation/framework/ConfirmWindowPresentationModel.h
include qmk/presentation/framework/RectDoublePresentationModel.h
include qmk/presentation/framework/RectPresentationModel.h
declare qmk::view_model OSImageData

# kind  name             type                                          default                        flags
value   IsEnabled        bool                                          =false                         view edited
value   PanelVisibility  bool                                          =true                          view edited
value   Count            int32_t                                       =0                             view edited
value   Level            uint8_t                                       =0                             view edited
value   Scale            double                                        =0.0                           view edited
value   Mode             ui::probe::ProbeMode                          =ui::probe::ProbeMode::Off     view edited
value   Name             std::string                                   view edited
value   Caption          std::string                                   view
value   Status           std::string                                   view
value   Area             std::shared_ptr<RectDoublePresentationModel>  view edited
value   Frame            std::shared_ptr<RectPresentationModel>        view edited
value   Areas            ui::probe::ProbeAreas                         view edited
value   Labels           ui::probe::ProbeLabels                        view edited
value   Modes            ui::probe::ProbeModes                         view edited
value   Anchor           std::shared_ptr<model::Point>                 view edited
value   Picture          std::shared_ptr<model::ImageData>             view
value   Icon             std::shared_ptr<OSImageData>                  view
window  Dialog           ConfirmWindowPresentationModel

command refresh
command rename  arg=std::string
command pick    arg=ui::probe::ProbeMode
command fail
