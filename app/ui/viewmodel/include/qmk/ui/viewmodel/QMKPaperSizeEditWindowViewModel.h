// The paper size edit window as the bridge makes it, with the step of its
// width and height steppers.
#pragma once

#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModelBase.h"

namespace qmk::ui {

class QMKPaperSizeEditWindowViewModel : public QMKPaperSizeEditWindowViewModelBase {
public:
    // 0.01 for metric lengths, 0.001 for inches, read from isMetric each
    // time; the presentation model settles the unit before the window opens.
    double increment() const;
};

} // namespace qmk::ui
