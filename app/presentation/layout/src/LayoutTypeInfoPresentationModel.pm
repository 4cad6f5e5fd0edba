# One entry of the layout list, its generated half: the type and name of the
# layout type it mirrors (written back to it), and whether the row is an
# operation or a separator. No type until one is given or bound.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutTypeInfoPresentationModelBase  LayoutTypeInfoPresentationModel  ObjectPresentationModel  model::Observer
# One entry of the layout list: a layout, one of the two operation entries
# (index layout 3, layout registration 4) or the separator (5). A new type
# pushed to the presentation model brings the operation and separator flags
# back through their callbacks.
viewmodel   QMKLayoutTypeInfoViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vmdescription  name

include     qmk/layout/LayoutTypeInfo.h
include     string
declare     qmk::view_model  LayoutTypeInfoPresentationModel
source      qmk/presentation/layout/LayoutTypeInfoPresentationModel.h

# kind  name         type               default / mirrored value / options                       view model key
model                model::LayoutTypeInfo  LayoutTypeInfoPresentationModel
value   Type         model::LayoutType  =static_cast<model::LayoutType>(-1) from=Model.Type view edited  vm=number/int32_t:type
value   Name         std::string        from=Model.Name view edited                              vm=text:name
value   IsOperation  bool               =false view edited                                       vm=flag:isOperation
value   IsSeparator  bool               =false view edited                                       vm=flag:isSeparator
