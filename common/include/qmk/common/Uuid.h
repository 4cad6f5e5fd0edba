// A new random UUID in its standard upper-case text form.
#pragma once

#include <string>

namespace qmk::common {

class Uuid {
public:
    Uuid();
    // 36 characters: 8-4-4-4-12 upper-case hexadecimal digits.
    const std::string& stringValue() const { return text_; }

private:
    std::string text_;
};

} // namespace qmk::common
