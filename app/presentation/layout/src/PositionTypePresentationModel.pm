# A way of entering the current slot (position and size, or margins): the
# bound choice's id and name, only read from it.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       PositionTypePresentationModel  PositionTypePresentationModel  ObjectPresentationModel  model::Observer
create
# One way of entering the current slot (position and size, or margins).
# Read-only.
viewmodel   QMKPositionTypeViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/layout/PositionType.h
include     string

model       model::PositionType  PositionTypePresentationModel
field   Id                       model::PositionTypeID                    from=Model.Id view  vm=number/int32_t:id:FromModel
field   Name                     std::string                              from=Model.Name view  vm=text:name:FromModel
vmdescription  name
