// A check box's state: mixed, off or on. The user interface's cell state
// uses the same numbers.
#pragma once

namespace qmk::model {

enum class ThreeState : int { Mixed = -1, Off = 0, On = 1 };

} // namespace qmk::model
