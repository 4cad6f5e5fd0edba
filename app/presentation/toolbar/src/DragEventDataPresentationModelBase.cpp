/*
 * Defines the callbacks the kit's macro generates for the drag data.
 */
#include "qmk/presentation/toolbar/DragEventDataPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(DragEventDataPresentationModelBase)

} // namespace qmk::view_model
