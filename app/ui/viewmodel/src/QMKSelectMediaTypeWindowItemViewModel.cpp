/*
 * Defines the presentation model callbacks for one item of the media type window.
 */
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKSelectMediaTypeWindowItemViewModel,
                        QMKSelectMediaTypeWindowItemViewModel)

} // namespace qmk::ui
