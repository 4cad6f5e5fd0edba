// Local contrast of a band raised through its filtered luminance and a gain curve.
#pragma once

#include "vrl/contrast_reproduction/HighLevelFilter.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Rect.h"
#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// Holds the gain curve over the 16-bit luminance codes: full gain in the
// mid-tones, a level L (0.0 .. 1.5, from the filter id) in the shadows and
// highlights. Built once per engine handle and read-only afterwards, so one
// object may serve bands one after another.
class ContrastReproduction {
public:
    // Empty gain curve: Initialize must run before the first band.
    ContrastReproduction() = default;

    // Builds the 65,536-entry gain curve from the level in bits 20..23 of id.
    void Initialize(int id);

    // Processes the band rectangle of source (D8UC3 or D16UC3, else
    // ARGUMENT_ERROR): its luminance is filtered with filter and blended back
    // by the gain of each pixel's own luminance. band is any record with the
    // inclusive i32 coordinates left, top, right, bottom (the engines' band
    // description); it must lie inside the source (ARGUMENT_ERROR). The
    // destination gets the source's type and size; only the pixels inside
    // the rectangle are meaningful (the others hold the source's colours
    // taken through the luminance work space and back).
    template <typename Band>
    void operator()(const Matrix& source, const HighLevelFilter& filter, Matrix& destination,
                    const Band* band) const {
        if (band == nullptr) {
            Process(source, filter, destination, Rect(0, 0, -1, -1));
            return;
        }
        Process(source, filter, destination,
                Rect(band->left, band->top, int64_t(band->right) - band->left + 1,
                     int64_t(band->bottom) - band->top + 1));
    }

    // The same for the pixels inside the band rectangle only, written into
    // target, a matrix of the source's size and type (for instance the
    // caller's buffer wrapped); its other pixels are left as they are.
    // ARGUMENT_ERROR also for a target of another shape.
    template <typename Band>
    void ProcessBand(const Matrix& source, const HighLevelFilter& filter, Matrix& target,
                     const Band* band) const {
        const Rect rect = band == nullptr
                              ? Rect(0, 0, -1, -1)
                              : Rect(band->left, band->top, int64_t(band->right) - band->left + 1,
                                     int64_t(band->bottom) - band->top + 1);
        ProcessInto(source, filter, target, rect);
    }

    // The blend over the region of interest of luminance (D64FC1): with
    // g = gain[integer part of y & 0xFFFF], y gains g (f - y) rounded half
    // away from zero when g > 0 and f differs from y, and is kept otherwise.
    // filtered must have the luminance's size and type (ARGUMENT_ERROR).
    // result is re-created as D64FC1 of the luminance's size; outside the
    // region it holds the luminance unchanged.
    void RestrainClippedWhites(const Matrix& luminance, const Matrix& filtered,
                               Matrix& result) const;

    const Vector<double>& gain() const noexcept { return gain_; }

private:
    void Process(const Matrix& source, const HighLevelFilter& filter, Matrix& destination,
                 const Rect& band) const;
    template <typename T>
    void ReproductContrast(const Matrix& source, const HighLevelFilter& filter, Matrix& destination,
                           const Rect& band) const;
    // ARGUMENT_ERROR or PARAMETER_ERROR for a source or band Process refuses.
    void Check(const Matrix& source, const Rect& band) const;
    void ProcessInto(const Matrix& source, const HighLevelFilter& filter, Matrix& target,
                     const Rect& band) const;
    template <typename T>
    void ReproductContrastInto(const Matrix& source, const HighLevelFilter& filter, Matrix& target,
                               const Rect& band) const;

    Vector<double> gain_;
    // The level the curve was built with.
    double level_ = 0.0;
};

} // namespace vrl
