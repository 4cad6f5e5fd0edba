# The date presentation model: the text of a model date, only read from it.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       DateTimePresentationModel  DateTimePresentationModel  ObjectPresentationModel  model::Observer
create
# One point in time as the text the user reads beside a favourite or a print
# history entry, exactly as the model date formats it (an empty text is
# nullopt). Read-only.
viewmodel   QMKDateTimeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/common/DateTime.h
include     string

# kind  name      type         default / mirrored value / options   view model key
model             model::DateTime  DateTimePresentationModel  read-only
value   DateTime  std::string  from=Model.DateTime view             vm=text:dateTime:FromModel
