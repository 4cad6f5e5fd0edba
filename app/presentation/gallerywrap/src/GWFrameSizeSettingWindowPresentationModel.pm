# The generated part of the custom frame sizes dialog: the main mediator it
# holds, the rows, the selected index, the unit the sizes are shown and
# edited in, the edit dialog it may have open, whether the lock of the
# aspect ratio may be offered and whether the list was changed, with the
# dialog's commands. Every property change is announced under the dialog's
# identifiers (the edit dialog follows the unit).
# The form of a line: cmake/presentation_model_gen.py.

class       GWFrameSizeSettingWindowPresentationModelBase  GWFrameSizeSettingWindowPresentationModel  WindowPresentationModel  model::Observable  model::Observer  IWindowPresentationModelDelegate
parent      VisualPresentationModel*
ids         qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h
# The custom frame size list of the gallery wrap: the rows, the selected row,
# the open edit window (a child window), whether the aspect ratio can be
# locked and whether the list was edited. The rows' own class comes with the
# gallery-wrap area's view models; they are held as the root class.
viewmodel   QMKGWFrameSizeSettingWindowViewModelBase  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     qmk/common/UnitType.h
include     qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h
include     cstdint
declare     qmk::model  MainMediator
source      qmk/core/document/DocumentDoor.h

# kind    name                    type                                     default / options                    view model key
# Held weakly and observed; its announcements are ignored.
holder    Mediator                model::MainMediator                      root announced=192
value     FrameSizes              GWFrameSizeRows                          view edited announced=190            vm=list/QMKObjectViewModel:frameSizes
value     SelectedIndex           int32_t                                  =0 view edited announced=193         vm=number/int32_t:selectedIndex
value     UnitType                model::UnitType                          =static_cast<model::UnitType>(0) announced=194
window    FrameSizeEditWindow     GWFrameSizeEditWindowPresentationModel                                        vm=view/QMKGWFrameSizeEditWindowViewModel:frameSizeEditWindow
value     CanBeAspectRatioFixed   bool                                     =false view announced=188            vm=flag:canBeAspectRatioFixed:ViewOnly
value     HasEdited               bool                                     =false view edited announced=191     vm=flag:hasEdited

command   commit
command   cancel
command   add
command   edit
command   remove
command   openFrameSizeEditWindow
