# One monochrome tone preset: its identifier and shown name, pushed into the
# preset on every change (its point is not shown). The class is generated
# whole; the form of a line: cmake/presentation_model_gen.py.

class       MonochroToneDataPresentationModel  MonochroToneDataPresentationModel  ObjectPresentationModel  model::Observer
# Identifier 0, an empty name, no preset.
create
# One monochrome tone preset of the colour adjustment panel's tone menu: its
# identifier (1 colour tone, 2 black and white, 3 warm tone, 4 custom) and
# its shown name.
viewmodel   QMKMonochroToneDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/MonochromeData.h
include     string

# kind  name  type                 default / mirrored value / options   view model key
model         model::MonochroToneData  MonochroToneDataPresentationModel
value   Id    model::MonochromeID  from=Model.Id view edited            vm=number/int32_t:id
value   Name  std::string          from=Model.Name view edited          vm=text:name
vmdescription  name
