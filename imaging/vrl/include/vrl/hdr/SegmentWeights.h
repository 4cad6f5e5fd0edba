// The weight maps of a segment-wise tone mapping over its label grid. A
// segment's weight is zero beyond its window (the segment's bounding box
// widened by half the surround window), so each map keeps only the values
// inside its window; reading outside gives 0. Deferred maps keep what their
// values are made from instead (the labels, the analysis image and the
// kernel, a fraction of the maps' memory); a band makes the values of the
// grid rows it reads (WeightRows), the same values to the bit.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Rect.h"
#include "vrl/core/Size.h"
#include "vrl/core/Vector.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vrl {

class SegmentWeights {
public:
    // What deferred maps are made from.
    struct Source {
        Matrix_t<int> labels;
        Matrix scaled; // the analysis image on the kernel's index scale
        Vector<double> kernel;
        int half = 0;            // half the surround window
        std::vector<Rect> boxes; // each segment's bounding box on the grid
        std::vector<double> means;
        // Every keptStep-th row of each segment's count table over its box.
        int keptStep = 32;
        std::vector<std::vector<int32_t>> keptRows;
    };

    // n maps, each zero everywhere, over an empty grid.
    void Create(uint64_t n) {
        grid_ = Size();
        windows_.assign(n, Rect());
        values_.assign(n, Matrix());
        source_.reset();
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

    // The windows are set, their values made later from source.
    void Defer(std::shared_ptr<const Source> source) noexcept { source_ = std::move(source); }
    bool deferred() const noexcept { return source_ != nullptr; }
    const Source& source() const noexcept { return *source_; }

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
    std::shared_ptr<const Source> source_;
};

} // namespace vrl
