# One monochrome contrast preset: its identifier and shown name, pushed into
# the preset on every change. The class is generated whole; the form of a
# line: cmake/presentation_model_gen.py.

class       MonochromeContrastyDataPresentationModel  MonochromeContrastyDataPresentationModel  ObjectPresentationModel  model::Observer
# Identifier 0, an empty name, no preset.
create
# One monochrome contrast preset of the colour adjustment panel's contrast
# menu: its identifier (-3 soft, -2 normal, -1 weak contrast, 0 contrast,
# 1 strong contrast; negative ones pass unchanged) and its shown name.
viewmodel   QMKMonochromeContrastyDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/MonochromeData.h
include     string

# kind  name  type                          default / mirrored value / options   view model key
model         model::MonochromeContrastyData  MonochromeContrastyDataPresentationModel
value   Id    model::MonochromeContrastyID  from=Model.Id view edited            vm=number/int32_t:id
value   Name  std::string                   from=Model.Name view edited          vm=text:name
vmdescription  name
