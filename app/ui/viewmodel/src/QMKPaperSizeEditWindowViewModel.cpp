/*
 * Expands the install macro for QMKPaperSizeEditWindowViewModel and picks a finer step when sizes
 * are not metric.
 */
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPaperSizeEditWindowViewModelBase, QMKPaperSizeEditWindowViewModel)

double QMKPaperSizeEditWindowViewModel::increment() const {
    return isMetric() ? 0.01 : 0.001;
}

} // namespace qmk::ui
