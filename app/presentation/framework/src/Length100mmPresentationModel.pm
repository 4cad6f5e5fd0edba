# The length presentation model's generated half: the value in 1/100 mm and
# its text in the length's unit, pushed into the model length on every
# change; the user interface shows and edits the text. The form of a line:
# cmake/presentation_model_gen.py.

class       Length100mmPresentationModelBase  Length100mmPresentationModel  ObjectPresentationModel  model::Observer
viewmodel   QMKLength100mmViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/Length100mm.h
include     cstdint
include     string
declare     qmk::view_model  Length100mmPresentationModel
source      qmk/presentation/framework/Length100mmPresentationModel.h

# kind  name   type         default / mirrored value / options   view model key
model          model::Length100mm  Length100mmPresentationModel
value   Value  int32_t      from=Model.Value
value   Text   std::string  from=Model.Text view edited          vm=text:text
