// The rectangles an editing-aid rectangle or line leaves out when drawn,
// read-only, in list order and in the item's coordinates.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <vector>

namespace qmk::ui {

class QMKRectDoubleViewModel;

class QMKExcludeAreaInfoViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKExcludeAreaInfoViewModel, view_model::ExcludeAreaInfoPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKRectDoubleViewModel, excludeRects, ExcludeRects, FromModel)

public:
    // One platform rectangle per element of excludeRects, in order, taken
    // as it is (left, top, width, height); empty for no list.
    std::vector<common::RectValue<double>> NSRectValues() const;
};

} // namespace qmk::ui
