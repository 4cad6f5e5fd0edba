// A whole-number rectangle (left, top, width, height) under a key of another
// view model; the key gives its unit. It makes no presentation model of its
// own: one made by the user interface is handed on as an empty pointer.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/ui/viewmodel/QMKRectViewModelBase.h"

namespace qmk::ui {

class QMKRectViewModel : public QMKRectViewModelBase {
public:
    // Origin (left, top) and size (width, height) as doubles, exactly; the
    // vertical axis is not flipped and negative sizes are kept.
    common::RectValue<double> NSRectValue() const;
};

} // namespace qmk::ui
