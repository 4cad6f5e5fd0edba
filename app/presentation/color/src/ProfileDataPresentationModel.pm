# The generated part of one entry of the printer profile pop-up: whether the
# entry is the automatic one and its description, mirrored from one profile
# of the colour management, and the entry's own shown name.
# The form of a line: cmake/presentation_model_gen.py.

class       ProfileDataPresentationModelBase  ProfileDataPresentationModel  ObjectPresentationModel  model::Observer
# One entry of the printer profile menu: the name it is shown with.
viewmodel   QMKProfileDataViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/color/ProfileData.h
include     memory
include     string
declare     qmk::view_model  ProfileDataPresentationModel
source      qmk/presentation/color/ProfileDataPresentationModel.h

model       model::ProfileData  ProfileDataPresentationModel
value   IsAuto                   bool                                     from=Model.IsAuto
value   Description              std::string                              from=Model.Description
value   DisplayName              std::string                              view edited  vm=text:displayName:FromModel
vmdescription  displayName
