# The layout register window's generated half: the working list of the
# register-layout manager it binds, the name field, the selected row and the
# enable states of Register and Delete, with the four commands.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutRegisterWindowPresentationModelBase  LayoutRegisterWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The layout register window's keys.
viewmodel   QMKLayoutRegisterWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     cstdint
include     string
declare     qmk::model  RegisterLayoutItem RegisterLayoutManager
using       Items  std::vector<std::shared_ptr<model::RegisterLayoutItem>>
source      qmk/layout/RegisterLayoutManager.h

# kind  name                        type                      default / mirrored value / options      view model key
# Binding it shows the names of its working list.
child   RegisterLayoutManager       model::RegisterLayoutManager
value   EditingRegisterLayoutItems  std::vector<std::string>  from=RegisterLayoutManager.EditingRegisterLayoutTypes@convert:Items view  vm=values/std::string:editingRegisterLayoutItems:FromModel
value   RegisterlayoutName          std::string               view edited                             vm=text:registerlayoutName
value   DeleteLayoutIndex           int32_t                   =0 view edited                          vm=number/int32_t:deleteLayoutIndex
value   IsDeleteEnable              bool                      =false view edited                      vm=flag:isDeleteEnable
value   IsRegisterEnabled           bool                      =false view edited                      vm=flag:isRegisterEnabled
value   MaxLengthOfName             uint8_t                   =0 view                                 vm=number/uint8_t:maxLengthOfName:FromModel

command registerLayout  empty arg=std::string vm=std::optional<std::string>
# Removes the row from the working list; the index is not checked here.
command deleteLayout    arg=int32_t
command cancel          empty
command ok              empty
