# A margin alignment choice: the bound choice's id and name, and whether the
# slot's left and top can be changed with it, which the view may write back.
# The class is generated whole; the form of a line:
# cmake/presentation_model_gen.py.

class       MarginAlignmentPresentationModel  MarginAlignmentPresentationModel  ObjectPresentationModel  model::Observer
create
# One margin alignment choice of the current slot, with whether its left and
# top position may be edited under it.
viewmodel   QMKMarginAlignmentViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/layout/MarginAlignment.h
include     string

model       model::MarginAlignment  MarginAlignmentPresentationModel
field   Id                       model::MarginAlignmentID                 from=Model.Id view  vm=number/int32_t:id:FromModel
field   Name                     std::string                              from=Model.Name view  vm=text:name:FromModel
value   IsEnableChangeImageRectLeft bool                                  from=Model.IsEnableChangeImageRectLeft view edited  vm=flag:isEnableChangeImageRectLeft
value   IsEnableChangeImageRectTop bool                                   from=Model.IsEnableChangeImageRectTop view edited  vm=flag:isEnableChangeImageRectTop
vmdescription  name
