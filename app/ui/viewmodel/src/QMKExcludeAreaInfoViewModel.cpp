#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKExcludeAreaInfoViewModel, QMKExcludeAreaInfoViewModel)

std::vector<common::RectValue<double>> QMKExcludeAreaInfoViewModel::NSRectValues() const {
    std::vector<common::RectValue<double>> rects;
    if (!excludeRects()) {
        return rects;
    }
    rects.reserve(excludeRects()->size());
    for (const auto& rect : *excludeRects()) {
        // Nothing is left out: an element without a view model reads as zeros.
        rects.push_back(rect ? rect->NSRectValue() : common::RectValue<double>{});
    }
    return rects;
}

} // namespace qmk::ui
