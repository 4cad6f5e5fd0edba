// The registration marks dialog as the bridge makes it, with numeric views of
// its offset texts for the dialog's number formatter. They are computed on
// each read and never announced: observers hear the text keys.
#pragma once

#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModelBase.h"

#include <cstdint>

namespace qmk::ui {

class QMKRegistrationMarksWindowViewModel : public QMKRegistrationMarksWindowViewModelBase {
public:
    // offsetPositionStr as a number: its leading decimal number, read
    // whatever the locale; 0.0 for nil or a text without one.
    double offsetPosition() const;
    // Writes the value as text with six decimals and a full stop whatever the
    // locale (2.5 gives "2.500000") through the generated setter, which
    // compares, announces and pushes; the bounds are the presentation
    // model's.
    void setOffsetPosition(double value);
    // The bounds' texts as numbers; NaN when a text holds no number.
    double offsetPositionMinimum() const;
    double offsetPositionMaximum() const;
    // The decimals shown for the offset.
    int32_t decimalSignlficantDigitsNum() const { return numberOfDecimals(); }
};

} // namespace qmk::ui
