// A double rectangle (left, top, width, height) under a key of another view
// model (clip, display and drawing areas, destination rectangles); the key
// gives its unit. The user interface can make one itself and write it to a
// key: the write makes its presentation model.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModelBase.h"

namespace qmk::ui {

class QMKRectDoubleViewModel : public QMKRectDoubleViewModelBase {
public:
    // Origin (left, top) and size (width, height); nothing flipped or normalised.
    common::RectValue<double> NSRectValue() const;
};

} // namespace qmk::ui
