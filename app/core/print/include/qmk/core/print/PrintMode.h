// How the main window prints, chosen at launch.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class PrintMode : int32_t {
    Normal = 0,
};

} // namespace qmk::model
