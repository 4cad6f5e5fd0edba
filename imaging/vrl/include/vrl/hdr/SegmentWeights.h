// The weight maps of a segment-wise tone mapping over its label grid. A
// segment's weight is zero beyond its window (the segment's bounding box
// widened by half the surround window), so each map keeps only the values
// inside its window; reading outside gives 0.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Rect.h"
#include "vrl/core/Size.h"

#include <cstdint>
#include <vector>

namespace vrl {

class SegmentWeights {
public:
    // n maps, each zero everywhere, over an empty grid.
    void Create(uint64_t n) {
        grid_ = Size();
        windows_.assign(n, Rect());
        values_.assign(n, Matrix());
    }
    uint64_t size() const noexcept { return windows_.size(); }
    bool empty() const noexcept { return windows_.empty(); }

    // The label grid the maps cover.
    const Size& gridSize() const noexcept { return grid_; }
    void SetGridSize(const Size& grid) noexcept { grid_ = grid; }

    // Map i: values (D32FC1 of the window's rows and columns) at grid rows
    // window.y .. window.y + height - 1 and columns window.x .. x + width - 1.
    void Set(uint64_t i, const Rect& window, const Matrix& values) {
        windows_[i] = window;
        values_[i] = values;
    }
    const Rect& window(uint64_t i) const noexcept { return windows_[i]; }
    const Matrix& values(uint64_t i) const noexcept { return values_[i]; }

    // The weight of map i at grid position (row, col); 0 outside its window.
    float at(uint64_t i, int row, int col) const noexcept {
        const Rect& w = windows_[i];
        if (row < w.y || row >= w.y + w.height || col < w.x || col >= w.x + w.width) {
            return 0.0f;
        }
        return values_[i].at<float>(row - w.y, col - w.x);
    }

private:
    Size grid_;
    std::vector<Rect> windows_;
    std::vector<Matrix> values_;
};

} // namespace vrl
