// The layout-defaults page as the bridge makes it, with the slot-margin
// stepper's step as a number. increment is read from incrementConstant when
// asked and announced with nothing: a binding keeps what it read.
#pragma once

#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModelBase.h"

namespace qmk::ui {

class QMKLayoutSettingsInfoViewModel : public QMKLayoutSettingsInfoViewModelBase {
public:
    // The leading decimal number of incrementConstant (leading white space
    // skipped, a point as the separator whatever the locale); 0 without one.
    double increment() const;
};

} // namespace qmk::ui
