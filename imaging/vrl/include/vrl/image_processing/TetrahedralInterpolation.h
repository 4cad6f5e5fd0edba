// Tetrahedral interpolation in a regular 3-D grid of output colours.
#pragma once

#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// Inputs are codes on 0 .. maxValue; the grid nodes sit at integer codes
// k * step with step = (maxValue + 1) / (numGrid - 1), so the cell of an
// input is a table read, not a division. Node (r, g, b) starts at index
// 3 * (r * numGrid^2 + g * numGrid + b) of the grid values. Copies share the
// tables; a prepared interpolator is immutable and may be used from several
// threads at once.
template <typename T> class TetrahedralInterpolation {
public:
    TetrahedralInterpolation() = default;

    // Throws PARAMETER_ERROR when numGrid < 2, when maxValue is not a finite
    // code of at least numGrid - 2 (the cells would be empty), or when the
    // grid holds fewer than numGrid^3 * 3 values.
    void Initialize(const Vector<T>& grid, int numGrid, double maxValue);
    bool isInitialized() const noexcept { return numGrid_ >= 2; }
    int numGrid() const noexcept { return static_cast<int>(numGrid_); }
    double maxValue() const noexcept { return maxValue_; }

    // Three output values for three input values. Codes are clamped to
    // 0 .. maxValue for the cell search; the fraction inside the cell uses the
    // input as it is, so values just past the top extrapolate the last cell.
    void operator()(const double* in, double* out) const {
        const unsigned long* cellOf = cellOfCode_.data();
        const uint32_t* cellTail = codeCell_.data();
        const bool tables = hasCodeTables();
        const unsigned long* nodeAt = nodePosition_.data();
        const unsigned long* width = cellWidth_.data();
        const uint64_t last = numGrid_ - 1;
        const double maxCode = static_cast<double>(maxI_);
        double f[3];
        uint64_t lo[3];
        uint64_t hi[3];
        for (int c = 0; c < 3; ++c) {
            const double v = in[c];
            // Written so that negative values and NaN take code 0.
            const uint64_t code = v > 0.0 ? (v < maxCode ? static_cast<uint64_t>(v) : maxI_) : 0;
            const uint64_t i = !tables              ? cellOf[code]
                               : code < shiftLimit_ ? code >> cellShift_
                                                    : cellTail[code - shiftLimit_];
            const uint64_t w = i < last - 1 ? i : last - 1;
            f[c] = (v - static_cast<double>(nodeAt[i])) / static_cast<double>(width[w]);
            lo[c] = i;
            hi[c] = i + 1 < last ? i + 1 : last;
        }
        Blend(lo, hi, f, out);
    }

    // True when integer codes up to 65535 have precomputed cells and
    // fractions (maxValue below 65536), so InterpolateCodes may be used.
    bool hasCodeTables() const noexcept { return codeFraction_.size() != 0; }
    // Bytes of the per-code cell tables the interpolator keeps.
    uint64_t cellTableBytes() const noexcept {
        return cellOfCode_.size() * sizeof(unsigned long) + codeCell_.size() * sizeof(uint32_t) +
               codeFraction_.size() * sizeof(double);
    }
    // The same result as operator() for integer inputs of at most 65535,
    // without the three divisions: the fraction of every code was computed
    // once, by the same formula.
    // Below shiftLimit_ the cell and fraction of a code are its high and low
    // bits (cells of a power-of-two width), the same values the tables hold.
    template <typename C> void InterpolateCodes(const C* in, double* out) const {
        Sum(CodeCorners(in), out);
    }

    // The four corners of the tetrahedron an input falls in, first to last,
    // with their weights: the result is, for each of the three values k,
    // p111[k] * w4 + (p2[k] * w3 + (p1[k] * w2 + p000[k] * w1)).
    struct Corners {
        const T* p000;
        const T* p1;
        const T* p2;
        const T* p111;
        double w1, w2, w3, w4;
    };
    // The corners InterpolateCodes sums, for a caller that sums them itself.
    template <typename C> [[gnu::always_inline]] Corners CodeCorners(const C* in) const {
        const uint32_t* cellOf = codeCell_.data();
        const double* fractionOf = codeFraction_.data();
        const uint64_t last = numGrid_ - 1;
        double f[3];
        uint64_t lo[3];
        uint64_t hi[3];
        for (int c = 0; c < 3; ++c) {
            const uint64_t v = in[c];
            uint64_t i;
            if (v < shiftLimit_) {
                i = v >> cellShift_;
                f[c] = static_cast<double>(v & cellMask_) * cellScale_;
            } else {
                i = cellOf[v - shiftLimit_];
                f[c] = fractionOf[v - shiftLimit_];
            }
            lo[c] = i;
            hi[c] = i + 1 < last ? i + 1 : last;
        }
        return CornersOf(lo, hi, f);
    }

private:
    [[gnu::always_inline]] void Blend(const uint64_t* lo, const uint64_t* hi, const double* f,
                                      double* out) const {
        Sum(CornersOf(lo, hi, f), out);
    }

    [[gnu::always_inline]] static void Sum(const Corners& c, double* out) {
        for (int k = 0; k < 3; ++k) {
            out[k] = c.p111[k] * c.w4 + (c.p2[k] * c.w3 + (c.p1[k] * c.w2 + c.p000[k] * c.w1));
        }
    }

    // The four corners of the tetrahedron the fractions select, cell
    // corners lo and hi per channel.
    [[gnu::always_inline]] Corners CornersOf(const uint64_t* lo, const uint64_t* hi,
                                             const double* f) const {
        const T* grid = grid_.data();
        const uint64_t sr = numGrid2_ * 3;
        const uint64_t sg = numGrid_ * 3;
        const uint64_t r0 = lo[0] * sr;
        const uint64_t r1 = hi[0] * sr;
        const uint64_t g0 = lo[1] * sg;
        const uint64_t g1 = hi[1] * sg;
        const uint64_t b0 = lo[2] * 3;
        const uint64_t b1 = hi[2] * 3;
        // The tetrahedron is the order of the fractions, largest first; the
        // four comparisons that choose it (ties and all) make an index into
        // the table of orders instead of a chain of unpredictable branches.
        const double f3[3] = {f[0], f[1], f[2]};
        const unsigned choice = (unsigned(f3[0] >= f3[1]) << 3) | (unsigned(f3[1] >= f3[2]) << 2) |
                                (unsigned(f3[0] >= f3[2]) << 1) | unsigned(f3[1] < f3[2]);
        const uint8_t* order = kOrders[choice];
        const uint64_t step[3] = {r1 - r0, g1 - g0, b1 - b0};
        Corners c;
        c.p000 = grid + r0 + g0 + b0;
        c.p1 = c.p000 + step[order[0]];
        c.p2 = c.p1 + step[order[1]];
        c.p111 = grid + r1 + g1 + b1;
        const double s0 = f3[order[0]];
        const double s1 = f3[order[1]];
        const double s2 = f3[order[2]];
        c.w1 = 1.0 - s0;
        c.w2 = s0 - s1;
        c.w3 = s1 - s2;
        c.w4 = s2;
        return c;
    }

    // The channels by falling fraction for each outcome of the comparisons
    // fr >= fg, fg >= fb, fr >= fb and fg < fb (bits 3 to 0): with fr >= fg,
    // fg >= fb gives r g b, else fr >= fb gives r b g, else b r g; with
    // fr < fg, fr >= fb gives g r b, else fg < fb gives b g r, else g b r.
    static constexpr uint8_t kOrders[16][3] = {
        {1, 2, 0}, {2, 1, 0}, {1, 0, 2}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {1, 0, 2}, {1, 0, 2},
        {2, 0, 1}, {2, 0, 1}, {0, 2, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}};

    Vector<T> grid_;
    Vector<unsigned long> cellOfCode_;   // maxI + 1 entries, without code tables
    Vector<unsigned long> nodePosition_; // numGrid entries
    Vector<unsigned long> cellWidth_;    // numGrid - 1 entries
    // When maxValue < 65536: the codes from shiftLimit_ to 65535.
    Vector<uint32_t> codeCell_;
    Vector<double> codeFraction_;
    uint64_t shiftLimit_ = 0; // codes below it take the cell and fraction from their bits
    uint64_t cellShift_ = 0;
    uint64_t cellMask_ = 0;
    double cellScale_ = 0.0; // 2^-cellShift_
    uint64_t numGrid_ = 0;
    double maxValue_ = 0.0;
    uint64_t numGrid2_ = 0;
    uint64_t maxI_ = 0;
};

extern template class TetrahedralInterpolation<double>;

} // namespace vrl
