# The generated half of one entry of the colour mode pop-up: the colour
# mode's name, colour and monochrome flags and whether it uses a printer
# profile, followed both ways and announced to observers (the area follows
# IsUsingProfile of its current entry).
# The form of a line: cmake/presentation_model_gen.py.

class       ColorModePresentationModelBase  ColorModePresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/color/ColorSettingsPropertyIds.h
# One entry of the colour mode menu: its name.
viewmodel   QMKColorModeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vmdescription name

include     qmk/color/ColorMode.h
include     string
declare     qmk::view_model  ColorModePresentationModel
source      qmk/presentation/color/ColorModePresentationModel.h

# kind  name            type         default / mirrored value / options              view model key
model                   model::ColorMode  ColorModePresentationModel  announced=17200
value   Name            std::string  from=Model.Name view edited announced=17201    vm=text:name:Both
value   IsColor         bool         from=Model.IsColor announced=17202
value   IsMonochrome    bool         from=Model.IsMonochrome announced=17203
value   IsUsingProfile  bool         from=Model.IsUsingProfile announced=17204
