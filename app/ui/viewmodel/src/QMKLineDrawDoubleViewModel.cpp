/*
 * Expands the install macro for QMKLineDrawDoubleViewModel and hands out its exclude areas as
 * plain rectangles.
 */
#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKLineDrawDoubleViewModel, QMKLineDrawDoubleViewModel)

std::optional<std::vector<common::RectValue<double>>>
QMKLineDrawDoubleViewModel::excludeAreasNSRectValues() const {
    // nullopt means that no exclude area object is set, which differs from an object with an empty
    // list.
    if (!excludeAreas_gunit()) {
        return std::nullopt;
    }
    return excludeAreas_gunit()->NSRectValues();
}

} // namespace qmk::ui
