# The generated part of an entry of the preview's context menu: its command,
# its sub-entries and whether it is enabled and shown. Bound to no model
# object and observing nothing.
# The form of a line: cmake/presentation_model_gen.py.

class       MenuItemPresentationModelBase  MenuItemPresentationModel  ObjectPresentationModel  model::Observer
# An entry of the preview's context menu: the command (the menu's entry type
# as its number), its sub-entries, whether it is enabled and hidden (the
# presentation model's visibility negated both ways). The title the canvas
# gives it is the view model's own (QMKMenuItemViewModel).
viewmodel   QMKMenuItemViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/preview/MenuItem.h
declare     qmk::view_model  MenuItemPresentationModel
using       ItemList  std::vector<std::shared_ptr<MenuItemPresentationModel>>

# kind    name           type       default / options             view model key
value     Type           MenuItem   =MenuItem::None view edited   vm=number/int32_t:type
value     Children       ItemList   view edited                   vm=list/QMKMenuItemViewModel:children
value     IsEnabled      bool       =true view edited             vm=flag:isEnabled
value     IsVisibility   bool       =true view edited             vm=hidden/IsHidden:isHidden
