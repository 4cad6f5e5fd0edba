// 3-D tables with tetrahedral interpolation and the gamut mapping chain.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/GamutMapping.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/Lut3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A grid whose node (r, g, b) holds f(code r, code g, code b).
vrl::Vector<double> Grid(int n, double step,
                         const std::function<void(double, double, double, double*)>& f) {
    vrl::Vector<double> grid;
    grid.Create(static_cast<uint64_t>(n) * n * n * 3);
    for (int r = 0; r < n; ++r) {
        for (int g = 0; g < n; ++g) {
            for (int b = 0; b < n; ++b) {
                f(r * step, g * step, b * step, &grid[3 * ((r * n + g) * n + b)]);
            }
        }
    }
    return grid;
}

// Node values that are not linear, so every tetrahedron gives its own answer.
void Curved(double r, double g, double b, double* out) {
    out[0] = r * 0.5 + g * g / 65536.0;
    out[1] = std::sqrt(r * g + 1.0) + b * 0.25;
    out[2] = 1000.0 + b - r * 0.1;
}

TEST(VrlLut3D, RefusesFewerThanTwoGridPoints) {
    try {
        vrl::Lut3D(vrl::Vector<double>(3, 0.0), 1, 255);
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
        EXPECT_STREQ(e.message(), "Error in Tetrahedralinterpolation::Initialize(), numGrid must "
                                  "be greater than or equal to 2");
    }
    EXPECT_NO_THROW(vrl::Lut3D(vrl::Vector<double>(24, 0.0), 2, 255));
}

TEST(VrlLut3D, ReturnsNodeValuesOnTheNodes) {
    const vrl::Lut3D lut(Grid(17, 16, Curved), 17, 255);
    const double in[3] = {32, 160, 48};
    double out[3];
    double expected[3];
    lut(in, out, 3);
    Curved(32, 160, 48, expected);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(out[k], expected[k]);
    }
}

TEST(VrlLut3D, TopCodeOfA33PointGridGivesTheTopNode) {
    const vrl::Lut3D lut(Grid(33, 2048, Curved), 33, 65535);
    const double in[3] = {65535, 65535, 65535};
    double out[3];
    double expected[3];
    lut(in, out, 3);
    Curved(65536, 65536, 65536, expected);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(out[k], expected[k]);
    }
}

TEST(VrlLut3D, EqualFractionsGiveOneAnswer) {
    const vrl::Lut3D lut(Grid(17, 16, Curved), 17, 255);
    const double in[3] = {40, 40, 40};
    double out[3];
    lut(in, out, 3);
    // On the cube's diagonal every tetrahedron reduces to the two corners.
    double lo[3];
    double hi[3];
    Curved(32, 32, 32, lo);
    Curved(48, 48, 48, hi);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[k], 0.5 * lo[k] + 0.5 * hi[k], 1e-9);
    }
}

TEST(VrlLut3D, InterpolatesLinearTablesExactlyInEveryTetrahedron) {
    auto linear = [](double r, double g, double b, double* out) {
        out[0] = 2 * r + g;
        out[1] = b - g;
        out[2] = r + g + b;
    };
    const vrl::Lut3D lut(Grid(5, 64, linear), 5, 255);
    const double inputs[][3] = {{10, 5, 1}, {10, 1, 5}, {5, 1, 10},     {5, 10, 1},
                                {1, 5, 10}, {1, 10, 5}, {150, 100, 120}};
    for (const auto& in : inputs) {
        double out[3];
        double expected[3];
        lut(in, out, 3);
        linear(in[0], in[1], in[2], expected);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(out[k], expected[k], 1e-9);
        }
    }
}

// Tetrahedral interpolation written out: the corners from the origin of the
// cell, stepping up the channels by falling fraction.
void WalkTetrahedron(const std::function<void(double, double, double, double*)>& f, double step,
                     const double* in, double* out) {
    double frac[3];
    double lo[3];
    for (int c = 0; c < 3; ++c) {
        lo[c] = std::floor(in[c] / step) * step;
        frac[c] = (in[c] - lo[c]) / step;
    }
    int order[3] = {0, 1, 2};
    std::stable_sort(order, order + 3, [&](int a, int b) { return frac[a] > frac[b]; });
    double corner[3] = {lo[0], lo[1], lo[2]};
    double value[4][3];
    f(corner[0], corner[1], corner[2], value[0]);
    for (int k = 0; k < 3; ++k) {
        corner[order[k]] += step;
        f(corner[0], corner[1], corner[2], value[k + 1]);
    }
    const double w[4] = {1.0 - frac[order[0]], frac[order[0]] - frac[order[1]],
                         frac[order[1]] - frac[order[2]], frac[order[2]]};
    for (int k = 0; k < 3; ++k) {
        out[k] =
            value[3][k] * w[3] + (value[2][k] * w[2] + (value[1][k] * w[1] + value[0][k] * w[0]));
    }
}

// Node values with every pair of channels multiplied in every output, so no
// two tetrahedra of a cell agree anywhere inside it.
void Crossed(double r, double g, double b, double* out) {
    out[0] = (r * g + 2 * g * b + 3 * r * b) / 64.0;
    out[1] = (3 * r * g + g * b + 2 * r * b) / 64.0 + r;
    out[2] = (2 * r * g + 3 * g * b + r * b) / 64.0 + 1000.0;
}

TEST(VrlLut3D, BlendsTheFourCornersOfEachTetrahedron) {
    const vrl::Lut3D lut(Grid(5, 64, Crossed), 5, 255);
    // Every order of the three fractions, ties between each pair and all
    // three, in the first cell and in inner ones.
    const double inputs[][3] = {{40, 20, 8},  {40, 8, 20},    {20, 8, 40},     {20, 40, 8},
                                {8, 20, 40},  {8, 40, 20},    {30, 30, 10},    {30, 10, 30},
                                {10, 30, 30}, {30, 10, 10},   {10, 30, 10},    {10, 10, 30},
                                {25, 25, 25}, {100, 90, 120}, {150, 170, 140}, {170, 140, 170}};
    for (const auto& in : inputs) {
        double out[3];
        double expected[3];
        lut(in, out, 3);
        WalkTetrahedron(Crossed, 64, in, expected);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(out[k], expected[k])
                << in[0] << " " << in[1] << " " << in[2] << " channel " << k;
        }
    }
}

TEST(VrlLut3D, StaysInsideItsTablesForEveryInput) {
    const vrl::Lut3D lut(Grid(33, 2048, Curved), 33, 65535);
    const double odd[] = {-1e9, -0.5, 65535.5, 1e12, std::nan(""), INFINITY, -INFINITY};
    for (double v : odd) {
        const double in[3] = {v, 100, v};
        double out[3];
        lut(in, out, 3); // the sanitizer run checks every read
    }
    // Steps that do not divide the code range, and cells that would be empty.
    EXPECT_NO_THROW(vrl::Lut3D(Grid(33, 1, Curved), 33, 62));
    EXPECT_NO_THROW(vrl::Lut3D(Grid(17, 1, Curved), 17, 15));
    const vrl::Lut3D uneven(Grid(33, 1, Curved), 33, 62);
    const double top[3] = {62, 62, 62};
    double out[3];
    uneven(top, out, 3);
    EXPECT_TRUE(std::isfinite(out[0]));
    const vrl::Lut3D tight(Grid(17, 1, Curved), 17, 15);
    const double fifteen[3] = {15, 15, 15};
    tight(fifteen, out, 3);
    EXPECT_TRUE(std::isfinite(out[0]));
    EXPECT_THROW(vrl::Lut3D(Grid(33, 1, Curved), 33, 1.0), vrl::Exception);
    EXPECT_THROW(vrl::Lut3D(vrl::Vector<double>(100, 0.0), 33, 65535), vrl::Exception);
    EXPECT_THROW(lut(top, out, 1), vrl::Exception);
    EXPECT_THROW(vrl::Lut3D()(top, out, 3), vrl::Exception);
}

TEST(VrlLut3D, MapsA16BitImageAndRefusesOneChannel) {
    auto invert = [](double r, double g, double b, double* out) {
        out[0] = 65535 - r;
        out[1] = 65535 - g;
        out[2] = 65535 - b;
    };
    const vrl::Lut3D lut(Grid(33, 2048, invert), 33, 65535);
    vrl::Matrix image(2, 3, vrl::D16UC3);
    for (int k = 0; k < 9; ++k) {
        image.ptr<unsigned short>(0)[k] = static_cast<unsigned short>(k * 7000);
        image.ptr<unsigned short>(1)[k] = 65535;
    }
    vrl::Matrix out;
    lut(image, out);
    ASSERT_EQ(out.type(), vrl::D16UC3);
    EXPECT_EQ(out.ptr<unsigned short>(0)[0], 65535);
    EXPECT_NEAR(out.ptr<unsigned short>(0)[3], 65535 - 21000, 1);
    // The top node sits at 65536: inverting it gives -1, stored as 0.
    EXPECT_EQ(out.ptr<unsigned short>(1)[8], 0);
    EXPECT_THROW(lut(vrl::Matrix(2, 2, vrl::D16UC1), out), vrl::Exception);
}

TEST(VrlLut3D, IntegerImagesGiveExactlyThePerColourResults) {
    for (double maxValue : {65535.0, 40000.0}) {
        const int grid = 17;
        const double step = std::floor((std::floor(maxValue) + 1) / (grid - 1));
        const vrl::Lut3D lut(Grid(grid, step, Curved), grid, maxValue);
        vrl::Matrix image(3, 50, vrl::D16UC3);
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 150; ++k) {
                image.ptr<unsigned short>(r)[k] =
                    static_cast<unsigned short>((k * 7919 + r * 104729) % 65536);
            }
        }
        image.ptr<unsigned short>(0)[0] = 65535;
        vrl::Matrix fast;
        lut(image, fast);
        vrl::Matrix wide;
        image.ConvertTo(wide, vrl::D64FC3);
        for (int r = 0; r < 3; ++r) {
            for (int x = 0; x < 50; ++x) {
                double out[3];
                lut(&wide.at<double>(r, x), out, 3);
                for (int k = 0; k < 3; ++k) {
                    ASSERT_EQ(fast.at<unsigned short>(r, x, k),
                              vrl::StorePixelValue<unsigned short>(out[k]))
                        << maxValue << " " << r << "," << x << "," << k;
                }
            }
        }
    }
}

TEST(VrlLut3D, EveryCodeOfAnIntegerImageGivesThePerColourResult) {
    // Cells of a power-of-two width (33, 17 and 65 points over 16 bits; the
    // top cell ends at 65535, one code short) and of other widths.
    struct Case {
        int grid;
        double maxValue;
    };
    for (const Case c : {Case{33, 65535}, Case{17, 65535}, Case{65, 65535}, Case{16, 65535},
                         Case{33, 40000}, Case{9, 255}}) {
        const double step = std::floor((std::floor(c.maxValue) + 1) / (c.grid - 1));
        const vrl::Lut3D lut(Grid(c.grid, step, Curved), c.grid, c.maxValue);
        // Each channel takes every code once, in a different order.
        vrl::Matrix image(256, 256, vrl::D16UC3);
        for (int k = 0; k < 65536; ++k) {
            unsigned short* px = image.ptr<unsigned short>(k / 256) + 3 * (k % 256);
            px[0] = static_cast<unsigned short>(k);
            px[1] = static_cast<unsigned short>((k * 7919) % 65536);
            px[2] = static_cast<unsigned short>(65535 - k);
        }
        vrl::Matrix fast;
        lut(image, fast);
        for (int k = 0; k < 65536; ++k) {
            const unsigned short* px = image.ptr<unsigned short>(k / 256) + 3 * (k % 256);
            const double in[3] = {double(px[0]), double(px[1]), double(px[2])};
            double out[3];
            lut(in, out, 3);
            for (int ch = 0; ch < 3; ++ch) {
                ASSERT_EQ(fast.ptr<unsigned short>(k / 256)[3 * (k % 256) + ch],
                          vrl::StorePixelValue<unsigned short>(out[ch]))
                    << c.grid << " points to " << c.maxValue << ", codes " << px[0] << "," << px[1]
                    << "," << px[2] << " channel " << ch;
            }
        }
    }
}

// The cells and fractions of the codes that their bits place are not kept
// in tables: a band's 17-point print model keeps its top cell's 4,096 codes,
// a grid of other cell widths every 16-bit code (once, not a second time as
// the cells of operator()), a range beyond 16 bits its per-code cells alone.
TEST(VrlLut3D, KeepsCellTablesOnlyForTheCodesTheirBitsDoNotPlace) {
    struct Case {
        int grid;
        double maxValue;
        uint64_t bytes;
    };
    for (const Case c : {Case{17, 65535, 4096 * 12}, Case{33, 65535, 2048 * 12},
                         Case{16, 65535, 65536 * 12}, Case{17, 99999, 100000 * 8}}) {
        const double step = std::floor((std::floor(c.maxValue) + 1) / (c.grid - 1));
        const vrl::Lut3D lut(Grid(c.grid, step, Curved), c.grid, c.maxValue);
        EXPECT_EQ(lut.interpolation().cellTableBytes(), c.bytes)
            << c.grid << " points to " << c.maxValue;
        EXPECT_EQ(lut.interpolation().hasCodeTables(), c.maxValue < 65536) << c.grid;
    }
}

// A row through a code table and the grid: each colour's values replaced by
// their table entries, then interpolated one colour at a time, into a new
// row and in place, for rows that end at every remainder of four.
TEST(VrlLut3D, CodeRowsGiveThePerColourResultOfTheTablesEntries) {
    const vrl::Lut3D lut(Grid(17, 4096, Curved), 17, 65535);
    ASSERT_TRUE(lut.interpolation().hasCodeTables());
    std::vector<unsigned short> codeOf(65536);
    for (int v = 0; v < 65536; ++v) {
        // Onto the whole range, the top cell's codes and the last code too.
        codeOf[v] = static_cast<unsigned short>(v < 2 ? 65535 * v : (v * 40503u) % 65536u);
    }
    for (const int cols : {1, 2, 3, 4, 5, 9, 64}) {
        std::vector<unsigned short> row(3 * cols);
        for (int k = 0; k < 3 * cols; ++k) {
            row[k] = static_cast<unsigned short>((k * 7919 + cols * 104729) % 65536);
        }
        row[0] = 1;
        std::vector<unsigned short> out(3 * cols);
        vrl::InterpolateCodeRow(lut.interpolation(), codeOf.data(), row.data(), out.data(), cols);
        std::vector<unsigned short> inPlace = row;
        vrl::InterpolateCodeRow(lut.interpolation(), codeOf.data(), inPlace.data(), inPlace.data(),
                                cols);
        for (int x = 0; x < cols; ++x) {
            const unsigned short codes[3] = {codeOf[row[3 * x]], codeOf[row[3 * x + 1]],
                                             codeOf[row[3 * x + 2]]};
            double expected[3];
            lut.interpolation().InterpolateCodes(codes, expected);
            for (int ch = 0; ch < 3; ++ch) {
                EXPECT_EQ(out[3 * x + ch], vrl::StorePixelValue<unsigned short>(expected[ch]))
                    << cols << " colours, colour " << x << " channel " << ch;
                EXPECT_EQ(inPlace[3 * x + ch], out[3 * x + ch])
                    << cols << " colours, colour " << x << " channel " << ch;
            }
        }
    }
}

TEST(VrlGamutMapping, LabWhiteTablesGiveTheWhiteOfTheLightSource) {
    const vrl::Vector<double> white = Grid(3, 128, [](double, double, double, double* out) {
        out[0] = 255;
        out[1] = 128;
        out[2] = 128;
    });
    const double in[3] = {10, 200, 90};
    double out[3];
    vrl::GamutMapping(white, white, 3, 255, 255, 0, vrl::LIGHT_D65)(in, out, 3);
    EXPECT_NEAR(out[0], 0.95046, 1e-12);
    EXPECT_NEAR(out[1], 1.0, 1e-12);
    EXPECT_NEAR(out[2], 1.08906, 1e-12);
    vrl::GamutMapping(white, white, 3, 255, 255, 0, vrl::LIGHT_D50)(in, out, 3);
    EXPECT_NEAR(out[0], 0.950409, 1e-6);
    EXPECT_NEAR(out[1], 1.000119, 1e-6);
    EXPECT_NEAR(out[2], 1.088624, 1e-6);
    EXPECT_THROW(vrl::GamutMapping(white, white, 1, 255, 255, 0, vrl::LIGHT_D50), vrl::Exception);
    EXPECT_THROW(vrl::GamutMapping()(in, out, 3), vrl::Exception);
}

} // namespace
