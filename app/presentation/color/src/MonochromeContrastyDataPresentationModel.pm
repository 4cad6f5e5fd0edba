# The generated half of one monochrome contrast preset: its identifier and
# shown name, pushed into the preset on every change. The form of a line:
# cmake/presentation_model_gen.py.

class       MonochromeContrastyDataPresentationModelBase  MonochromeContrastyDataPresentationModel  ObjectPresentationModel  model::Observer
# One monochrome contrast preset of the colour adjustment panel's contrast
# menu: its identifier (-3 soft, -2 normal, -1 weak contrast, 0 contrast,
# 1 strong contrast; negative ones pass unchanged) and its shown name.
viewmodel   QMKMonochromeContrastyDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/color/MonochromeContrastyDataPresentationModel.h
vmpresentation  MonochromeContrastyDataPresentationModel

include     qmk/color/MonochromeData.h
include     string
declare     qmk::view_model  MonochromeContrastyDataPresentationModel
source      qmk/presentation/color/MonochromeContrastyDataPresentationModel.h

# kind  name  type                          default / mirrored value / options   view model key
model         model::MonochromeContrastyData  MonochromeContrastyDataPresentationModel
value   Id    model::MonochromeContrastyID  from=Model.Id view edited            vm=number/int32_t:id
value   Name  std::string                   from=Model.Name view edited          vm=text:name
vmdescription  name
