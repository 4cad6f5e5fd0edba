// The result of the image manager's image requests.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class ImResult : int32_t {
    Success = 0,
    Failure = 1,
};

} // namespace qmk::model
