// The normalised convolution kernel of contrast reproduction.
#include "vrl/contrast_reproduction/HighLevelFilter.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The tests compare a square convolution filter with a plain loop that applies its weights one tap
// at a time. Building the filter keeps the central 5 x 5 weights, rescales the rest so that the
// total is 1, and stores a column and row offset with each weight. Applying it covers the region
// set on the source but reads the matrix around it, repeating edge pixels. Results are compared
// exactly, so the order of the floating-point additions is part of the contract, whatever the
// thread count.
vrl::Vector<double> Kernel(int size, double value) {
    return vrl::Vector<double>(uint64_t(size) * size, value);
}

// Tells whether a weight lies in the 5 x 5 block that keeps its value: rows and columns 5 to 9 at
// size 15, 1 to 5 at size 7.
bool Central(int size, int r, int k) {
    const int c = size / 2;
    return r >= c - 2 && r <= c + 2 && k >= c - 2 && k <= c + 2;
}

TEST(HighLevelFilter, RescalesTheOuterWeightsSoThatAllSumToOne) {
    struct Case {
        int size;
        double outerFactor; // every outer weight of an all-ones kernel
    };
    // inner = 25; outer = size^2 - 25; factor = (1 - 25) / outer.
    const Case cases[] = {{15, -24.0 / 200.0}, {7, -24.0 / 24.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const vrl::HighLevelFilter filter(Kernel(c.size, 1.0), c.size);
        ASSERT_EQ(filter.size, c.size);
        ASSERT_EQ(filter.weights.size(), uint64_t(c.size) * c.size);
        double sum = 0.0;
        for (int r = 0; r < c.size; ++r) {
            for (int k = 0; k < c.size; ++k) {
                const std::size_t i = std::size_t(r) * c.size + k;
                // Offsets count from the centre, so size 15 runs from -7 to 7; dx follows the
                // column and dy the row.
                EXPECT_EQ(filter.dx[i], k - c.size / 2);
                EXPECT_EQ(filter.dy[i], r - c.size / 2);
                // The inner ones already sum to 25, so the outer weights must add up to -24: -0.12
                // for each of 200 at size 15, and -1 for each of 24 at size 7.
                EXPECT_DOUBLE_EQ(filter.weights[i], Central(c.size, r, k) ? 1.0 : c.outerFactor);
                sum += filter.weights[i];
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

TEST(HighLevelFilter, KeepsAKernelWithoutOuterWeightAsGiven) {
    vrl::Vector<double> kernel = Kernel(15, 0.0);
    // The outer weights sum to 0, so no factor could bring the total to 1 and a division would
    // fail. The kernel stays as given although it sums to 2.
    kernel[7 * 15 + 7] = 2.0;
    const vrl::HighLevelFilter filter(kernel, 15);
    for (std::size_t i = 0; i < filter.weights.size(); ++i) {
        EXPECT_EQ(filter.weights[i], kernel[i]);
    }
}

TEST(HighLevelFilter, CopiesShareTheTapBuffers) {
    const vrl::HighLevelFilter filter(Kernel(15, 1.0), 15);
    vrl::HighLevelFilter copy(filter);
    // Equal addresses prove sharing: a copy refers to the same buffers, so writing to one filter's
    // weights would show in the other.
    EXPECT_EQ(copy.weights.data(), filter.weights.data());
    const vrl::HighLevelFilter& same = copy;
    // Self-assignment, through a reference. With shared buffers it must not drop the last hold on
    // the data before taking it again.
    copy = same;
    EXPECT_EQ(copy.size, 15);
    vrl::HighLevelFilter assigned;
    assigned = filter;
    EXPECT_EQ(assigned.dx.data(), filter.dx.data());
}

// Applies the taps by definition: clamped coordinates, sum in tap order.
double Reference(const vrl::HighLevelFilter& f, const vrl::Matrix& m, int row, int col) {
    double sum = 0.0;
    for (std::size_t i = 0; i < f.weights.size(); ++i) {
        // Coordinates beyond the border read the nearest edge pixel: row 2 with dy = -7 reads row
        // 0. Positions count from the matrix origin, not from the region.
        const int r = std::clamp(row + f.dy[i], 0, m.rows() - 1);
        const int c = std::clamp(col + f.dx[i], 0, m.cols() - 1);
        sum += f.weights[i] * m.at<double>(r, c);
    }
    return sum;
}

// A sharpening kernel: 1.8 at the centre, a ring of -0.1 around it.
vrl::HighLevelFilter Sharpen() {
    vrl::Vector<double> kernel = Kernel(15, 0.0);
    for (int r = 5; r <= 9; ++r) {
        for (int k = 5; k <= 9; ++k) {
            kernel[r * 15 + k] = (r == 7 && k == 7) ? 1.8 : -0.05;
        }
    }
    // The centre block sums to 1.8 - 24 * 0.05 = 0.6, so the single outer weight must supply 0.4
    // and is rescaled from -0.1 to 0.4. This tap reads 7 rows up and 7 columns left, far enough to
    // leave the region in the tests.
    kernel[0] = -0.1;
    return vrl::HighLevelFilter(kernel, 15);
}

TEST(HighLevelFilter, FiltersOnlyTheRegionReadingTheWholeMatrixAroundIt) {
    const vrl::HighLevelFilter filter = Sharpen();
    vrl::Matrix source(20, 24, vrl::D64FC1);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 24; ++c) {
            source.at<double>(r, c) = (r * 37 + c * 11) % 50 + (c > 12 ? 100.0 : 0.0);
        }
    }
    // Column 1, row 2, 15 wide and 6 high, which is rows 2 to 7 and columns 1 to 15 in the loops
    // below.
    source.setRoi(vrl::Rect(1, 2, 15, 6));
    vrl::Matrix out(20, 24, vrl::D64FC1);
    filter(source, out);
    ASSERT_EQ(out.type(), vrl::D64FC1);
    ASSERT_EQ(out.rows(), 20);
    for (int r = 2; r < 8; ++r) {
        for (int c = 1; c < 16; ++c) {
            EXPECT_EQ(out.at<double>(r, c), Reference(filter, source, r, c)) << r << ", " << c;
        }
    }
}

TEST(HighLevelFilter, AddsEveryPixelsTapsInTheirOrderOnAnyThreadCount) {
    // All 225 weights differ, and the samples span many magnitudes, so any
    // other order of the additions changes the sums' last bits.
    vrl::Vector<double> kernel = Kernel(15, 0.0);
    for (int i = 0; i < 225; ++i) {
        kernel[i] = std::sin(i * 0.7 + 0.3) / (1 + i % 7);
    }
    const vrl::HighLevelFilter filter(kernel, 15);
    struct Case {
        int rows;
        int cols;
        vrl::Rect region;
    };
    // Rows far enough from the top and bottom are filtered two at a time;
    // odd counts, narrow images and regions touching the edges take the
    // single rows around them; wide regions go in tiles of columns.
    const Case cases[] = {{41, 37, vrl::Rect(0, 0, 37, 41)},
                          {41, 37, vrl::Rect(3, 8, 29, 23)},
                          {33, 5, vrl::Rect(0, 0, 5, 33)},
                          {17, 26, vrl::Rect(1, 0, 25, 17)},
                          {19, 1100, vrl::Rect(5, 1, 1093, 17)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        vrl::Matrix source(c.rows, c.cols, vrl::D64FC1);
        uint32_t seed = 7;
        for (int r = 0; r < c.rows; ++r) {
            for (int k = 0; k < c.cols; ++k) {
                seed = seed * 1103515245u + 12345u;
                // Scales a 24-bit number by a power of two between 2^-20 and 2^20. With such a
                // spread, rounding depends on which terms are added first.
                source.at<double>(r, k) = std::ldexp(double(seed >> 8), int(seed % 41) - 20);
            }
        }
        source.setRoi(c.region);
        for (const char* threads : {"1", "8"}) {
            SCOPED_TRACE(threads);
            // Holds the thread count for one round; it is a named object so that it lasts through
            // the filter call.
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix out;
            filter(source, out);
            for (int r = c.region.y; r < c.region.y + c.region.height; ++r) {
                for (int k = c.region.x; k < c.region.x + c.region.width; ++k) {
                    // Exact equality is intended: a tolerance would hide a changed order of
                    // additions.
                    ASSERT_EQ(out.at<double>(r, k), Reference(filter, source, r, k))
                        << r << ", " << k;
                }
            }
        }
    }
}

TEST(HighLevelFilter, ClampsIntegerResultsToTheirRange) {
    const vrl::HighLevelFilter filter = Sharpen();
    struct Case {
        vrl::MAT_TYPE type;
        double low;
        double high;
        double top;
    };
    const Case cases[] = {{vrl::D8UC1, 10, 250, 255}, {vrl::D16UC1, 100, 65000, 65535}};
    for (const Case& c : cases) {
        vrl::Matrix source(9, 9, c.type);
        // The same samples as doubles, so that Reference gives the unclamped, unrounded sum.
        vrl::Matrix reference(9, 9, vrl::D64FC1);
        for (int r = 0; r < 9; ++r) {
            for (int k = 0; k < 9; ++k) {
                // A checkerboard drives the sums past both ends. Near the middle in 8 bits, a high
                // pixel gives 1.8 * 250 - 0.05 * 3120 + 0.4 * 10 = 298, stored as 255, and a low
                // one 18 - 156 + 4 = -134, stored as 0.
                const double v = (r + k) % 2 ? c.high : c.low;
                reference.at<double>(r, k) = v;
                if (c.type == vrl::D8UC1) {
                    source.at<unsigned char>(r, k) = static_cast<unsigned char>(v);
                } else {
                    source.at<unsigned short>(r, k) = static_cast<unsigned short>(v);
                }
            }
        }
        vrl::Matrix out;
        filter(source, out);
        ASSERT_EQ(out.type(), c.type);
        for (int r = 0; r < 9; ++r) {
            for (int k = 0; k < 9; ++k) {
                const double expected =
                    std::trunc(std::clamp(Reference(filter, reference, r, k), 0.0, c.top));
                const double got = c.type == vrl::D8UC1 ? out.at<unsigned char>(r, k)
                                                        : out.at<unsigned short>(r, k);
                EXPECT_EQ(got, expected) << r << ", " << k;
            }
        }
    }
}

TEST(HighLevelFilter, RefusesOtherMatrixTypes) {
    const vrl::HighLevelFilter filter = Sharpen();
    vrl::Matrix out;
    // One type with too many channels and two signed integer types, none of them among the four
    // that the message lists.
    for (vrl::MAT_TYPE type : {vrl::D16UC3, vrl::D32SC1, vrl::D8SC1}) {
        try {
            filter(vrl::Matrix(4, 4, type), out);
            ADD_FAILURE() << "type " << type;
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::ARGUMENT_ERROR);
            EXPECT_STREQ(e.message(), "Error in HighLevelFilter::operator(), input matrix type "
                                      "must be D8UC1/D16UC1/D32FC1/D64FC1");
        }
    }
}

} // namespace
