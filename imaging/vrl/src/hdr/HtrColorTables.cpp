// Node tables of the HDR colour correction and colour compression.
//
// Both tables are made once from a small set of hue-corner shifts: a node's
// colour is split into its grey part (the smallest channel) and its chroma
// (largest minus smallest channel); the shift is interpolated trilinearly
// between the shifts of the eight corners of the RGB cube at the node's hue
// (the chroma normalised to 0..1) and scaled with the chroma, so the grey
// axis stays where it is. A few nodes carry measured values that replace
// the formula.
#include "vrl/hdr/HtrColorTables.h"

#include "vrl/core/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vrl {

namespace {

constexpr int kGrid = 16;
constexpr int kNodes = kGrid * kGrid * kGrid;
constexpr double kStep = 4369.0; // 65535 / 15

using Shift = std::array<double, 3>;
// Corner shifts indexed by (r << 2) | (g << 1) | b.
using Corners = std::array<Shift, 8>;

struct Fixed {
    int i, j, k;
    uint16_t v[3];
};

using Table = std::array<uint16_t, 3 * kNodes>;

std::size_t NodeIndex(int i, int j, int k) {
    return 3 * static_cast<std::size_t>((i * kGrid + j) * kGrid + k);
}

Table MakeTable(const Corners& corners, const Fixed* fixed, std::size_t fixedCount,
                int greyLiftFrom, int greyLiftTo, int greyLift) {
    Table table{};
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            for (int k = 0; k < kGrid; ++k) {
                const double in[3] = {i * kStep, j * kStep, k * kStep};
                const double lo = std::min({in[0], in[1], in[2]});
                const double hi = std::max({in[0], in[1], in[2]});
                const double chroma = hi - lo;
                double out[3] = {in[0], in[1], in[2]};
                if (chroma > 0.0) {
                    const double h[3] = {(in[0] - lo) / chroma, (in[1] - lo) / chroma,
                                         (in[2] - lo) / chroma};
                    for (int c = 0; c < 3; ++c) {
                        double shift = 0.0;
                        for (int corner = 0; corner < 8; ++corner) {
                            const double wr = (corner & 4) ? h[0] : 1.0 - h[0];
                            const double wg = (corner & 2) ? h[1] : 1.0 - h[1];
                            const double wb = (corner & 1) ? h[2] : 1.0 - h[2];
                            shift += wr * wg * wb * corners[static_cast<std::size_t>(corner)][c];
                        }
                        out[c] += shift * chroma / 65535.0;
                    }
                } else if (i >= greyLiftFrom && i <= greyLiftTo) {
                    for (double& v : out) {
                        v += greyLift;
                    }
                }
                const std::size_t n = NodeIndex(i, j, k);
                for (int c = 0; c < 3; ++c) {
                    table[n + c] =
                        static_cast<uint16_t>(std::clamp(std::lround(out[c]), 0L, 65535L));
                }
            }
        }
    }
    for (std::size_t f = 0; f < fixedCount; ++f) {
        const std::size_t n = NodeIndex(fixed[f].i, fixed[f].j, fixed[f].k);
        for (int c = 0; c < 3; ++c) {
            table[n + c] = fixed[f].v[c];
        }
    }
    return table;
}

const Table& CorrectionTable() {
    static const Table table = [] {
        // Primaries and secondaries of a wide-gamut HDR source lose a little
        // saturation and turn slightly towards their neighbours.
        const Corners corners = {{
            {0, 0, 0},       // black
            {0, 686, -2138}, // blue
            {1825, -898, 0}, // green
            {0, -400, -600}, // cyan
            {-1511, 582, 0}, // red
            {-800, 0, -900}, // magenta
            {-659, 0, 23},   // yellow
            {0, 0, 0},       // white
        }};
        static const Fixed fixed[] = {
            {8, 0, 0, {34205, 290, 0}},
            {15, 8, 8, {65524, 34969, 34902}},
        };
        return MakeTable(corners, fixed, std::size(fixed), 1, 0, 0);
    }();
    return table;
}

const Table& CompressionTable() {
    static const Table table = [] {
        // Saturated reds are pulled into the print gamut (towards orange and
        // lighter); mid and light greys are lifted by 257.
        const Corners corners = {{
            {0, 0, 0},
            {0, 0, 0},
            {0, 0, 0},
            {0, 0, 0},
            {-3855, 16705, 8481}, // red
            {0, 0, 0},
            {0, 0, 0},
            {0, 0, 0},
        }};
        static const Fixed fixed[] = {
            {8, 0, 0, {35980, 8481, 5654}},
            {15, 8, 8, {62708, 35723, 35466}},
        };
        return MakeTable(corners, fixed, std::size(fixed), 8, 14, 257);
    }();
    return table;
}

} // namespace

const uint16_t* HtrColorCorrection::lut_() {
    return CorrectionTable().data();
}

const uint16_t* HtrColorCompression::lut_() {
    return CompressionTable().data();
}

double HtrColorCorrection::GetGain(double inputMaxLuminance, double outputMaxLuminance) {
    const double lin = std::log2(std::max(1.0, inputMaxLuminance));
    const double lout = std::log2(std::max(1.0, outputMaxLuminance));
    const double w = ((lout - lin) * (-0.33333333333333337) + 0.5) - 0.5;
    return std::clamp(w, 0.0, 1.0);
}

HtrColorCorrection::HtrColorCorrection(const HDR_INFO& info) {
    const double w = GetGain(info.input.maxLuminance, info.output.maxLuminance);
    const uint16_t* stored = lut_();
    Vector<double> grid;
    grid.Create(3 * static_cast<uint64_t>(kNodes));
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            for (int k = 0; k < kGrid; ++k) {
                const std::size_t n = NodeIndex(i, j, k);
                const int g[3] = {i, j, k};
                for (int c = 0; c < 3; ++c) {
                    grid[n + c] = stored[n + c] * w + g[c] * kStep * (1.0 - w);
                }
            }
        }
    }
    Initialize(grid, nGrid_, 65535.0);
}

HtrColorCompression::HtrColorCompression() {
    const uint16_t* stored = lut_();
    Vector<double> grid;
    grid.Create(3 * static_cast<uint64_t>(kNodes));
    for (std::size_t n = 0; n < 3 * static_cast<std::size_t>(kNodes); ++n) {
        grid[n] = stored[n];
    }
    Initialize(grid, nGrid_, lutMaxVal_);
}

} // namespace vrl
