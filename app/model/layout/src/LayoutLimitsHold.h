// Holds the limit properties of the current slot back while a command runs;
// the outermost hold publishes them once, after the command.
#pragma once

#include "qmk/common/ValueSaver.h"
#include "qmk/layout/Layout.h"

namespace qmk::model {

class Layout::LimitsHold {
public:
    explicit LimitsHold(Layout& layout);
    ~LimitsHold();
    LimitsHold(const LimitsHold&) = delete;
    LimitsHold& operator=(const LimitsHold&) = delete;

private:
    Layout& layout_;
    common::ValueSaver<bool> holding_;
};

} // namespace qmk::model
