# The generated part of a centring choice: the bound choice's id and name,
# both written back from the view.
# The form of a line: cmake/presentation_model_gen.py.

class       CenterAlignmentPresentationModelBase  CenterAlignmentPresentationModel  ObjectPresentationModel  model::Observer
# One centring choice of the current slot.
viewmodel   QMKCenterAlignmentViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/layout/CenterAlignmentPresentationModel.h

include     qmk/layout/CenterAlignment.h
include     string
declare     qmk::view_model  CenterAlignmentPresentationModel
source      qmk/presentation/layout/CenterAlignmentPresentationModel.h

model       model::CenterAlignment  CenterAlignmentPresentationModel
value   Id                       model::CenterAlignmentID                 from=Model.Id view edited  vm=number/int32_t:id
value   Name                     std::string                              from=Model.Name view edited  vm=text:name
vmdescription  name
