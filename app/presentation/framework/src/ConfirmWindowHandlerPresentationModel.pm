# The confirm-window handler's generated half: the one window property that
# holds the confirm window being shown.
# The form of a line: cmake/presentation_model_gen.py.

class       ConfirmWindowHandlerPresentationModelBase  ConfirmWindowHandlerPresentationModel  ObjectPresentationModel  model::Observer  IWindowPresentationModelDelegate
# The confirm-window handler's one key: the confirm window being shown (null
# while none is). Its delegate, the handler's controller, runs the window
# modally when the key gets a window and takes it away when it goes back to
# null.
viewmodel   QMKConfirmWindowHandlerViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/ConfirmWindowPresentationModel.h

# kind  name           type                            view model key
window  ConfirmWindow  ConfirmWindowPresentationModel  vm=view/QMKConfirmWindowViewModel:confirmWindow:FromModel

command openConfirmWindow empty
