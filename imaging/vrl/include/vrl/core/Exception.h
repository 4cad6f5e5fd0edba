// The one error type of the image library.
#pragma once

#include <cstdint>

namespace vrl {

// Thrown by value and caught as vrl::Exception. The message is a literal with
// static lifetime ("Error in <Class>::<method>, <rule>"); it is stored, never
// copied or freed.
class Exception {
public:
    enum TYPE : int32_t {
        MEMORY_ERROR = 0,    // allocation or copy failed
        SIZE_ERROR = 1,      // a data size exceeds a limit
        ARGUMENT_ERROR = 2,  // a matrix argument has the wrong depth, channels, shape or size
        PARAMETER_ERROR = 3, // a parameter is out of range or input data is empty
    };

    Exception(TYPE kind, const char* message) noexcept
        : kind_(kind)
        , message_(message) {}

    TYPE type() const noexcept { return kind_; }
    const char* message() const noexcept { return message_ ? message_ : ""; }

private:
    TYPE kind_;
    const char* message_;
};

} // namespace vrl
