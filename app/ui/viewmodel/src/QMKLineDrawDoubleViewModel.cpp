#include "qmk/ui/viewmodel/QMKLineDrawDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLineDrawDoubleViewModel, QMKLineDrawDoubleViewModel)

std::optional<std::vector<common::RectValue<double>>>
QMKLineDrawDoubleViewModel::excludeAreasNSRectValues() const {
    if (!excludeAreas_gunit()) {
        return std::nullopt;
    }
    return excludeAreas_gunit()->NSRectValues();
}

} // namespace qmk::ui
