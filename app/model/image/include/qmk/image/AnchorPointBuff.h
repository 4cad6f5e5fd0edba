// A growable array of tone-curve anchors that the tone-curve conversion of the
// image pipeline fills.
#pragma once

#include "ipl/IplTypes.h"

#include <cstddef>
#include <vector>

namespace qmk::model {

class AnchorPointBuff {
public:
    // Empties the buffer, gives it n default anchors and returns the first
    // (null for n = 0).
    ipl::IplToneCurvePoint* createBuff(size_t n) {
        points_.clear();
        points_.resize(n, ipl::IplToneCurvePoint{});
        return points_.empty() ? nullptr : points_.data();
    }
    size_t size() const { return points_.size(); }
    const ipl::IplToneCurvePoint* data() const { return points_.data(); }

private:
    std::vector<ipl::IplToneCurvePoint> points_;
};

} // namespace qmk::model
