// The polymorphic per-pixel operator: n input values to n output values.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vrl {

class ImageConverterInterface {
public:
    virtual ~ImageConverterInterface() = default;
    // count is the pixel's channel count; input and output are distinct.
    virtual void operator()(const double* in, double* out, uint64_t count) const = 0;
};

} // namespace vrl
