/*
 * Registers the thumbnail item view model and keeps its maxCount, which is stored in the view
 * model itself and announced only on a real change.
 */
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/viewmodel/QMKImageIDViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKThumbnailItemViewModelBase, QMKThumbnailItemViewModel)

void QMKThumbnailItemViewModel::setMaxCount(uint32_t value) {
    if (value == maxCount_) {
        return;
    }
    willChangeValueForKey("maxCount");
    maxCount_ = value;
    didChangeValueForKey("maxCount");
}

} // namespace qmk::ui
