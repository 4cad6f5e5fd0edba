// A new random UUID of the printer library.
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp {

class DP_EXPORT UUID {
public:
    UUID();
    // 36 characters: upper-case hexadecimal digits in groups 8-4-4-4-12.
    std::string stringValue() const { return text_; }

private:
    std::string text_;
};

} // namespace dp
