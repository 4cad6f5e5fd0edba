# A centring choice: the bound choice's id and name, both written back from
# the view.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       CenterAlignmentPresentationModel  CenterAlignmentPresentationModel  ObjectPresentationModel  model::Observer
create
# One centring choice of the current slot.
viewmodel   QMKCenterAlignmentViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/layout/CenterAlignment.h
include     string

model       model::CenterAlignment  CenterAlignmentPresentationModel
value   Id                       model::CenterAlignmentID                 from=Model.Id view edited  vm=number/int32_t:id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
