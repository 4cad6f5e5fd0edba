# The date presentation model's generated half: the text of a model date,
# only read from it. The form of a line: cmake/presentation_model_gen.py.

class       DateTimePresentationModelBase  DateTimePresentationModel  ObjectPresentationModel  model::Observer
# One point in time as the text the user reads beside a favourite or a print
# history entry, exactly as the model date formats it (an empty text is
# nullopt). Read-only.
viewmodel   QMKDateTimeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/framework/DateTimePresentationModel.h
vmpresentation  DateTimePresentationModel

include     qmk/common/DateTime.h
include     string
declare     qmk::view_model  DateTimePresentationModel
source      qmk/presentation/framework/DateTimePresentationModel.h

# kind  name      type         default / mirrored value / options   view model key
model             model::DateTime  DateTimePresentationModel  read-only
value   DateTime  std::string  from=Model.DateTime view             vm=text:dateTime:FromModel
