// Segment statistics, weight maps, the blended per-segment curves and the
// segment-count evaluation.
#include "hdr_Support.h"

#include "vrl/core/Matrix_t.h"
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"
#include "vrl/hdr/SegmentEvaluater.h"
#include "vrl/image_analyzation/FastSlic.h"
#include "vrl/image_processing/ImageScalingBilinear.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using hdr_test::ExpectThrow;

// Labels: left half 0, right half 1 (label 2 never occurs).
vrl::Matrix_t<int> HalfLabels(int rows, int cols) {
    vrl::Matrix_t<int> labels(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Integer division gives an odd middle column to the right: with 7 columns, columns 0
            // to 2 get label 0 and columns 3 to 6 get label 1.
            labels(r, c) = c < cols / 2 ? 0 : 1;
        }
    }
    return labels;
}

// One channel of 16-bit values: a ramp, brighter on the right.
vrl::Matrix Ramp(int rows, int cols) {
    vrl::Matrix m(rows, cols, vrl::D16UC1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The cast wraps modulo 65536. A 48 x 64 ramp peaks at 1000 + 900 * 63 + 37 * 47 =
            // 59439 and fits, but at 83 columns row 0 reaches 65800 in column 72, which is stored
            // as 264. Expected values are therefore worked out from the stored pixels, not from
            // this formula.
            m.at<uint16_t>(r, c) = static_cast<uint16_t>(1000 + 900 * c + 37 * r);
        }
    }
    return m;
}

TEST(SegmentsInfo, CountsEachLabelAndZeroesSegmentsThatNeverOccur) {
    vrl::Matrix_t<int> labels = HalfLabels(2, 4);
    vrl::Matrix values(2, 4, vrl::D16UC1);
    // Columns 0 and 1 belong to label 0 (10, 20, 30, 40) and columns 2 and 3 to label 1 (100, 100,
    // 100, 300), so label 2 of the three has no pixel.
    const uint16_t v[2][4] = {{10, 20, 100, 100}, {30, 40, 100, 300}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            values.at<uint16_t>(r, c) = v[r][c];
        }
    }
    vrl::SEGMENTS_INFO info(3);
    vrl::GetSegmentsInfo(values, labels, 3, info);
    EXPECT_EQ(info.area[0], 4.0);
    EXPECT_DOUBLE_EQ(info.mean[0], 25.0);
    // This is the deviation over all pixels, dividing by n and not n - 1: the squared distances
    // from 25 are 225, 25, 25 and 225, and 500 / 4 = 125.
    EXPECT_NEAR(info.stddev[0], std::sqrt(125.0), 1e-9);
    EXPECT_EQ(info.maxVal[1], 300.0);
    EXPECT_EQ(info.minVal[1], 100.0);
    EXPECT_EQ(info.minCol[1], 2);
    EXPECT_EQ(info.maxCol[1], 3);
    EXPECT_EQ(info.minRow[1], 0);
    EXPECT_EQ(info.maxRow[1], 1);
    EXPECT_EQ(info.area[2], 0.0);
    EXPECT_EQ(info.maxVal[2], 0.0);
    EXPECT_EQ(info.minVal[2], 0.0);
    // An absent segment reads 0 for its values, but its column maximum is the lowest int. Code
    // that uses the bounding box has to look at the area first, because these bounds are no
    // position in the image.
    EXPECT_EQ(info.maxCol[2], std::numeric_limits<int>::min());
}

TEST(SegmentsInfo, RefusesLabelsOutsideTheSegmentCountAndMapsOfAnotherSize) {
    vrl::Matrix_t<int> labels = HalfLabels(3, 4);
    const vrl::Matrix values = Ramp(3, 4);
    vrl::SEGMENTS_INFO info(1);
    // Label 1 with a count of 1 would index past the per-segment tables.
    EXPECT_THROW(vrl::GetSegmentsInfo(values, labels, 1, info), vrl::Exception);
    // With a count of 2 the label 1 is now in range, so the -1 in the corner is the one label left
    // that can cause the refusal.
    labels(0, 0) = -1;
    EXPECT_THROW(vrl::GetSegmentsInfo(values, labels, 2, info), vrl::Exception);
    // Labels and count are valid here and the values are one column wider, which isolates the size
    // check. ExpectThrow compares the whole message, so a change of its wording has to be made
    // here too.
    ExpectThrow([&] { vrl::GetSegmentsInfo(Ramp(3, 5), HalfLabels(3, 4), 2, info); },
                vrl::Exception::ARGUMENT_ERROR,
                "Error in ImagSegments::GetSegmentsInfo(), invalid data size");
}

// Labels of scattered, uneven segments: stripes broken by a diagonal, so a
// segment appears in several pieces and label `count - 1` never occurs.
vrl::Matrix_t<int> ScatteredLabels(int rows, int cols, int count) {
    vrl::Matrix_t<int> labels(rows, cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The remainder keeps labels in 0 .. count - 2, which is what leaves the last label
            // without pixels. For r = 11, c = 12 and a count of 6 the sum is 6 + 1 + 1 = 8, giving
            // label 3. The count must be at least 2, or the remainder divides by zero.
            labels(r, c) = ((r / 5) * 3 + (c / 7) + (r + c) / 23) % (count - 1);
        }
    }
    return labels;
}

// Sixteen-bit statistics of many rows are gathered in chunks of rows on the
// pool; the same samples as floats are gathered in one scan. Both, on one
// and on eight threads, give the same numbers to the bit, also with sums of
// squares near the largest the doubles hold exactly.
TEST(SegmentsInfo, SixteenBitChunksGiveTheStatisticsOfOneScan) {
    const int rows = 131;
    const int cols = 45;
    const int count = 6;
    const vrl::Matrix_t<int> labels = ScatteredLabels(rows, cols, count);
    vrl::Matrix wide(rows, cols, vrl::D16UC3);
    vrl::Matrix single(rows, cols, vrl::D32FC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            for (int ch = 0; ch < 3; ++ch) {
                // The subtracted part is at most 8999 * 3 = 26997, so values stay between 38538
                // and 65535. They fit 16 bits without wrapping, and as integers below 2^24 they
                // are exact as floats, so both images hold the same samples.
                const int v = 65535 - ((r * 977 + c * 131 + ch * 7919) % 9000) * (ch + 1);
                wide.at<uint16_t>(r, c, ch) = static_cast<uint16_t>(v);
                single.at<float>(r, c, ch) = static_cast<float>(v);
            }
        }
    }
    vrl::SEGMENTS_INFO scan(count);
    vrl::GetSegmentsInfo(single, labels, count, scan);
    // Makes sure the comparison below includes a label without pixels, whose statistics take the
    // special case.
    ASSERT_EQ(scan.area[count - 1], 0.0);
    for (const char* threads : {"1", "8"}) {
        const mqt_test::ThreadCount scope(threads);
        vrl::SEGMENTS_INFO info(count);
        vrl::GetSegmentsInfo(wide, labels, count, info);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(std::string(threads) + " threads, label " + std::to_string(k));
            EXPECT_EQ(info.area[k], scan.area[k]);
            // Means and deviations are compared without a tolerance, so a result that depended on
            // where the rows are cut would fail. NaN is unequal to itself, so this also requires
            // the absent label to have ordinary numbers here and not the outcome of 0 / 0.
            EXPECT_EQ(info.mean[k], scan.mean[k]);
            EXPECT_EQ(info.stddev[k], scan.stddev[k]);
            EXPECT_EQ(info.maxVal[k], scan.maxVal[k]);
            EXPECT_EQ(info.minVal[k], scan.minVal[k]);
            EXPECT_EQ(info.maxCol[k], scan.maxCol[k]);
            EXPECT_EQ(info.minCol[k], scan.minCol[k]);
            EXPECT_EQ(info.maxRow[k], scan.maxRow[k]);
            EXPECT_EQ(info.minRow[k], scan.minRow[k]);
        }
    }
}

// The weight maps hold, at each window position, the segment's pixels in
// the box read off the whole image's integral of the segment's mask
// (positions clamped to the image) times the kernel at the value's distance
// from the segment mean: the maps are built segment by segment with the box
// sums taken from the segment's bounding box alone, on the pool. Scattered
// segments and boxes reaching past every border, on one and eight threads.
TEST(ObjectToneMapping, SurroundAreasAreThoseOfTheWholeImageMaskIntegral) {
    const int rows = 57;
    const int cols = 83;
    const int count = 5;
    const vrl::Matrix_t<int> labels = ScatteredLabels(rows, cols, count);
    const vrl::Matrix src = Ramp(rows, cols);
    const double window = 22.0;
    // Half the window: a box reaches this far from its centre position. It has to change together
    // with the window above.
    const int h = 11;
    const vrl::FastObjectAdaptiveToneMapping op(window, 1.0);
    vrl::SEGMENTS_INFO info(count);
    vrl::GetSegmentsInfo(src, labels, count, info);
    const vrl::Vector<double>& kernel = op.kernel();
    for (const char* threads : {"1", "8"}) {
        const mqt_test::ThreadCount scope(threads);
        vrl::SegmentWeights weights;
        op.MakeSurroundAreaMatrix(labels, src, window, count, weights);
        ASSERT_EQ(weights.size(), uint64_t(count));
        // The absent segment has an empty window, which is why the loop below stops one short of
        // the count.
        EXPECT_EQ(weights.window(count - 1).width, 0);
        for (int k = 0; k < count - 1; ++k) {
            // An independent reference for the box sums. Entry (r, c) counts the pixels of segment
            // k in rows 0 to r and columns 0 to c. The count is at most 57 * 83 = 4731, which a
            // float holds exactly.
            std::vector<float> integral(std::size_t(rows) * cols);
            for (int r = 0; r < rows; ++r) {
                float line = 0.0f;
                for (int c = 0; c < cols; ++c) {
                    line += labels(r, c) == k ? 1.0f : 0.0f;
                    integral[std::size_t(r) * cols + c] =
                        line + (r > 0 ? integral[std::size_t(r - 1) * cols + c] : 0.0f);
                }
            }
            // Clamping affects the result, not just the bounds: a corner left of the image reads
            // column 0 instead of 0. At x = 5 with h = 11 the difference is column 16 minus column
            // 0, so the box counts columns 1 to 16 and leaves out column 0. The maps must follow
            // the same convention to match.
            const auto at = [&](int x, int y) {
                x = std::clamp(x, 0, cols - 1);
                y = std::clamp(y, 0, rows - 1);
                return double(integral[std::size_t(y) * cols + x]);
            };
            const vrl::Rect& w = weights.window(k);
            // A position more than h away from the segment's bounding box has no pixel of the
            // segment in its box. Padding the bounding box by h and cutting it to the image
            // therefore keeps each position whose weight can differ from zero.
            ASSERT_EQ(w.x, std::max(info.minCol[k] - h, 0));
            ASSERT_EQ(w.y, std::max(info.minRow[k] - h, 0));
            ASSERT_EQ(w.x + w.width - 1, std::min(info.maxCol[k] + h, cols - 1));
            ASSERT_EQ(w.y + w.height - 1, std::min(info.maxRow[k] + h, rows - 1));
            for (int y = w.y; y < w.y + w.height; ++y) {
                for (int x = w.x; x < w.x + w.width; ++x) {
                    // The usual four-corner difference of an integral image. Away from the borders
                    // it covers columns x - h + 1 to x + h and the same span of rows, so the box
                    // is 22 x 22 and not centred exactly on the pixel.
                    const double area =
                        at(x - h, y - h) - at(x - h, y + h) - at(x + h, y - h) + at(x + h, y + h);
                    const double d = std::fabs(src.at<uint16_t>(y, x) - info.mean[k]);
                    // The kernel is a table indexed by whole distances: a distance of 12.7 reads
                    // entry 12, and distances past the end read the last entry. Comparing before
                    // the cast keeps the index in range.
                    const uint64_t last = kernel.size() - 1;
                    const uint64_t index = d >= double(last) ? last : uint64_t(d);
                    // The product is formed in double and rounded to float once. Rounding the area
                    // or the kernel value earlier could change the last bit and fail this exact
                    // comparison.
                    ASSERT_EQ(weights.at(uint64_t(k), y, x), float(area * kernel[index]))
                        << threads << " threads, segment " << k << " at " << x << ", " << y;
                }
            }
        }
        // Deferred maps hold the windows and no values; the rows a band asks
        // for are made with the same values, the windows cut to those rows
        // (all rows, one row, rows that cut windows at both ends, rows below
        // some windows).
        vrl::SegmentWeights deferred;
        // The final argument asks for deferred maps; the labels, source and window are those of
        // the full maps, so the two can be compared entry by entry.
        op.MakeSurroundAreaMatrix(labels, src, window, count, deferred, true);
        ASSERT_TRUE(deferred.deferred());
        ASSERT_EQ(deferred.size(), uint64_t(count));
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(deferred.window(k), weights.window(k)) << k;
            EXPECT_TRUE(deferred.values(k).empty()) << k;
        }
        // Both ends of a range are included, so {20, 20} is a single row and rows - 1 is the last
        // one.
        const std::pair<int, int> ranges[] = {{0, rows - 1}, {20, 20}, {7, 31}, {50, rows - 1}};
        for (const auto& [first, last] : ranges) {
            const vrl::SegmentWeights made = vrl::WeightRows(deferred, first, last);
            ASSERT_EQ(made.size(), uint64_t(count));
            for (int k = 0; k < count; ++k) {
                const vrl::Rect& w = weights.window(k);
                const vrl::Rect& cut = made.window(k);
                // Intersects the window's rows with the requested ones. A window over rows 10 to
                // 40 asked for rows 7 to 31 gives 10 to 31, a height of 31 - 10 + 1 = 22; asked
                // for rows 50 to 56 it gives ya = 50 above yb = 40, which means no overlap.
                const int ya = std::max(first, w.y);
                const int yb = std::min(last, w.y + w.height - 1);
                if (w.width == 0 || ya > yb) {
                    EXPECT_EQ(cut.width, 0) << first << ".." << last << ", segment " << k;
                    continue;
                }
                // The cut applies to rows alone: the column range stays that of the full window.
                EXPECT_EQ(cut, vrl::Rect(w.x, ya, w.width, yb - ya + 1));
                for (int y = ya; y <= yb; ++y) {
                    for (int x = w.x; x < w.x + w.width; ++x) {
                        // Both are read with rows of the whole grid, not with rows counted from
                        // the start of the cut.
                        ASSERT_EQ(made.at(uint64_t(k), y, x), weights.at(uint64_t(k), y, x))
                            << threads << " threads, rows " << first << ".." << last << ", segment "
                            << k << " at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

// On the label grid each segment's histogram is taken over its bounding box
// alone; a label map wider than the image takes the whole-image masks. Both
// give every segment the same curve, a segment that never occurs included,
// on one and on eight threads.
TEST(ObjectToneMapping, SegmentCurvesFromTheBoundingBoxesAreThoseOfTheWholeMasks) {
    const int rows = 61;
    const int cols = 47;
    const int count = 5;
    const vrl::Matrix_t<int> labels = ScatteredLabels(rows, cols, count);
    vrl::Matrix_t<int> wider(rows, cols + 2);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols + 2; ++c) {
            // The two extra columns lie outside the image and carry -1, which is no segment's
            // label. They change the way the masks are made without adding a pixel to a segment.
            wider(r, c) = c < cols ? labels(r, c) : -1;
        }
    }
    vrl::Matrix src(rows, cols, vrl::D16UC1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Values run from 500 to 30499, below the 31000 handed to the curve calculation, and
            // the remainder scatters them so that segments get differing histograms.
            src.at<uint16_t>(r, c) = static_cast<uint16_t>((r * 1543 + c * 389) % 30000 + 500);
        }
    }
    const vrl::FastObjectAdaptiveToneMapping op(20.0, 1.0);
    // Makes fresh zeroed tables for each run, so nothing from an earlier thread count can carry
    // over into the comparison. The caller creates one table per segment before the call, which
    // fills them in place.
    const auto curvesOf = [&](const vrl::Matrix_t<int>& map) {
        vrl::VectorC<vrl::Vector<double>> curves;
        curves.Create(count);
        for (auto& c : curves) {
            c = vrl::Vector<double>(4096, 0.0);
        }
        op.CalcToneMappingCurve(src, 31000, 65535, 0, 30000, 0, 2000, 4000, map, count, curves);
        return curves;
    };
    // The reference is made once, and the bounding-box path is then run anew for each thread
    // count.
    const vrl::VectorC<vrl::Vector<double>> whole = curvesOf(wider);
    for (const char* threads : {"1", "8"}) {
        const mqt_test::ThreadCount scope(threads);
        const vrl::VectorC<vrl::Vector<double>> boxed = curvesOf(labels);
        for (int k = 0; k < count; ++k) {
            for (uint64_t i = 0; i < whole[k].size(); ++i) {
                ASSERT_EQ(boxed[k][i], whole[k][i])
                    << threads << " threads, segment " << k << ", entry " << i;
            }
        }
    }
    // The segments' curves differ: each was made from its own pixels.
    bool differ = false;
    // Guards against an empty success: if both paths left the tables at zero, or gave all segments
    // one common curve, the comparison above would still hold.
    for (uint64_t i = 0; i < whole[0].size(); ++i) {
        differ = differ || whole[0][i] != whole[1][i];
    }
    EXPECT_TRUE(differ);
}

TEST(ObjectToneMapping, CurveTableShorterThanTheSegmentCountIsRefused) {
    const vrl::FastObjectAdaptiveToneMapping op(30.0, 1.0);
    vrl::VectorC<vrl::Vector<double>> curves;
    // One table for two segments: the labels and the count agree with each other, so the number of
    // tables is what is wrong.
    curves.Create(1);
    curves[0] = vrl::Vector<double>(65536, 0.0);
    EXPECT_THROW(op.CalcToneMappingCurve(Ramp(6, 8), 65535, 65535, 0, 30000, 0, 100, 200,
                                         HalfLabels(6, 8), 2, curves),
                 vrl::Exception);
    // The refused call must leave the caller's table list at its length instead of growing it to
    // fit.
    EXPECT_EQ(curves.size(), 1u);
}

TEST(ObjectToneMapping, WindowBelowTwoGivesZeroWeightsAndZeroOutput) {
    // Half of a window of 1 is 0 in whole pixels. In the four-corner difference used for the
    // weights all corners then coincide and the area cancels to 0, so no segment has a weight
    // anywhere.
    const vrl::FastObjectAdaptiveToneMapping op(1.0, 1.0);
    const vrl::Matrix src = Ramp(6, 8);
    vrl::Matrix dst;
    op(src, dst, 65535, 0, 30000, 0, 100, 200, HalfLabels(6, 8), 2);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The ramp has no value below 1000, so a zero here cannot be a pixel copied through
            // from the source.
            EXPECT_EQ(dst.at<uint16_t>(r, c), 0);
        }
    }
}

TEST(ObjectToneMapping, SegmentThatNeverOccursHasAnAllZeroWeightMap) {
    const vrl::FastObjectAdaptiveToneMapping op(4.0, 1.0);
    // Three tables for labels that use 0 and 1: segment 2 is counted but has no pixels.
    vrl::VectorC<vrl::Vector<double>> curves;
    curves.Create(3);
    for (auto& c : curves) {
        c = vrl::Vector<double>(65536, 0.0);
    }
    vrl::VectorC<vrl::Matrix> weights;
    op(Ramp(6, 8), 65535, 0, 30000, 0, 100, 200, HalfLabels(6, 8), 3, curves, weights);
    ASSERT_EQ(weights.size(), 3u);
    double sum0 = 0.0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            // This form of the call returns maps over the full label grid, so the absent segment's
            // map can be read at each position although it has no window.
            EXPECT_EQ(weights[2].at<float>(r, c), 0.0f);
            sum0 += weights[0].at<float>(r, c);
        }
    }
    // Shows that the zeros above belong to the absent segment and not to an analysis that gave no
    // weights at all.
    EXPECT_GT(sum0, 0.0);
}

// Curves and weights of an analysis of a 12 x 16 label grid for a 48 x 64
// image.
struct Analysed {
    // The default initialisers run before the constructor body, which relies on the image and the
    // labels being ready.
    vrl::Matrix image = Ramp(48, 64);
    vrl::Matrix_t<int> labels = HalfLabels(12, 16);
    vrl::VectorC<vrl::Vector<double>> curves;
    vrl::VectorC<vrl::Matrix> weights;
    Analysed() {
        curves.Create(2);
        for (auto& c : curves) {
            c = vrl::Vector<double>(65536, 0.0);
        }
        vrl::Matrix low;
        // The analysis works on the label grid, so the image is first reduced to 12 x 16; one grid
        // cell then stands for 4 x 4 image pixels. The curves and weights come from this small
        // image and are applied to the full one.
        vrl::ImageScalingBilinear()(image, low, labels.size());
        const vrl::FastObjectAdaptiveToneMapping op(6.0, 1.0);
        op(low, 65535, 0, 30000, 0, 2000, 4000, labels, 2, curves, weights);
    }
};

TEST(ObjectToneMapping, BandsGiveTheWholeImageResultWhateverTheCut) {
    const Analysed a;
    // Applying takes the curves and weights as arguments, so an operator built without a window is
    // enough here.
    const vrl::FastObjectAdaptiveToneMapping op;
    vrl::Matrix whole;
    op.ApplyToneMapping(a.image, whole, a.labels.size(), a.curves, a.weights);
    const vrl::Size full = a.image.size();
    // The cuts cover bands of one line, bands that split the 4-pixel grid cells (5), bands aligned
    // with them (16), and a long band with a short rest: 47 leaves one row of 48 and 17 columns of
    // 64.
    for (const int cut : {1, 5, 16, 47}) {
        for (int top = 0; top < full.rows; top += cut) {
            // The last band is shortened to what remains: with a cut of 5, nine bands cover 45
            // rows and the tenth has 3.
            const int rows = std::min(cut, full.rows - top);
            vrl::Matrix band(rows, full.cols, vrl::D16UC1);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < full.cols; ++c) {
                    band.at<uint16_t>(r, c) = a.image.at<uint16_t>(top + r, c);
                }
            }
            vrl::Matrix out;
            // The offset places the band in the full image, and the grid row follows from that
            // position. With top = 5, band row 2 is image row 7 and belongs to grid row 1; without
            // the offset it would be taken for grid row 0.
            op.ApplyToneMapping_TB(band, out, full, a.labels.size(), a.curves, a.weights, top);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < full.cols; ++c) {
                    ASSERT_EQ(out.at<uint16_t>(r, c), whole.at<uint16_t>(top + r, c))
                        << "cut " << cut << " row " << top + r;
                }
            }
        }
        for (int left = 0; left < full.cols; left += cut) {
            const int cols = std::min(cut, full.cols - left);
            vrl::Matrix band(full.rows, cols, vrl::D16UC1);
            for (int r = 0; r < full.rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    band.at<uint16_t>(r, c) = a.image.at<uint16_t>(r, left + c);
                }
            }
            vrl::Matrix out;
            // The same for vertical strips, where the offset counts columns and the grid column
            // depends on it.
            op.ApplyToneMapping_LR(band, out, full, a.labels.size(), a.curves, a.weights, left);
            for (int r = 0; r < full.rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    ASSERT_EQ(out.at<uint16_t>(r, c), whole.at<uint16_t>(r, left + c))
                        << "cut " << cut << " column " << left + c;
                }
            }
        }
    }
}

// Each pixel is the weighted mean of the segments' curves at its value, in
// segment order: weights at or below float epsilon and empty curves are left
// out, a short curve holds its last entry, and no weight at all gives 0.
TEST(ObjectToneMapping, BlendIsTheWeightedMeanOfTheCurvesThatCount) {
    // A size is given as rows, then columns, matching the [2][3] of the maps below.
    const vrl::Size grid(2, 3);
    const float maps[4][2][3] = {{{1.0f, 0.5f, 0.0f}, {0.25f, 2.0f, 0.0f}},
                                 {{0.5f, 1e-9f, 0.0f}, {3.0f, 0.125f, 0.0f}},
                                 {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}},
                                 {{1e-9f, 0.75f, 0.0f}, {0.0f, 1.0f, 0.0f}}};
    vrl::VectorC<vrl::Matrix> weights;
    weights.Create(4);
    vrl::VectorC<vrl::Vector<double>> curves;
    // Create leaves four empty curves, and number 2 is deliberately not filled below: its map
    // holds weight 1 everywhere, so a blend that counted it would be wrong at each pixel.
    curves.Create(4);
    for (int i = 0; i < 4; ++i) {
        weights[i] = vrl::Matrix(grid.rows, grid.cols, vrl::D32FC1);
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.cols; ++c) {
                weights[i].at<float>(r, c) = maps[i][r][c];
            }
        }
    }
    curves[0] = vrl::Vector<double>(65536, 0.0);
    // Shorter than the 16-bit range, so that values from 1000 up need its last entry, 30000 - 999
    // * 3 = 27003.
    curves[1] = vrl::Vector<double>(1000, 0.0);
    curves[3] = vrl::Vector<double>(65536, 0.0);
    for (int v = 0; v < 65536; ++v) {
        curves[0][v] = v * 0.5 + 7.0;
        curves[3][v] = 65535.0 - v;
    }
    for (int v = 0; v < 1000; ++v) {
        curves[1][v] = 30000.0 - v * 3.0;
    }
    // Runs of four, four and three pixels on each grid column.
    const int rows = 8;
    const int cols = 11;
    for (const int depth : {vrl::D16U, vrl::D32F}) {
        vrl::Matrix image(rows, cols, vrl::MakeType(depth, 1));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Spreads values over the whole range. The same expression is repeated in the
                // check below, and the two must stay alike.
                const int v = ((r * cols + c) * 2417) % 65536;
                if (depth == vrl::D16U) {
                    image.at<uint16_t>(r, c) = static_cast<uint16_t>(v);
                } else {
                    image.at<float>(r, c) = static_cast<float>(v);
                }
            }
        }
        vrl::Matrix out;
        vrl::FastObjectAdaptiveToneMapping().ApplyToneMapping(image, out, grid, curves, weights);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const int gy = std::min(static_cast<int>(r * (double(grid.rows) / rows)), 1);
                // Each pixel takes the grid cell its scaled position truncates to, without
                // interpolation. With 3 / 11 per column, column 3 gives 0.82 and cell 0, column 4
                // gives 1.09 and cell 1, and column 8 gives 2.18 and cell 2. The minimum guards
                // the last cell.
                const int gx = std::min(static_cast<int>(c * (double(grid.cols) / cols)), 2);
                const int v = ((r * cols + c) * 2417) % 65536;
                double sum = 0.0;
                double weightSum = 0.0;
                for (int i = 0; i < 4; ++i) {
                    const double w = maps[i][gy][gx];
                    // At row 0, column 1 the value is 2417 in cell (0, 0). Map 0 adds 1.0 * 1215.5
                    // and map 1 adds 0.5 * 27003; curve 2 is empty and the 1e-9 of map 3 is too
                    // small. The result is 14717 / 1.5 = 9811.33, stored as 9811 in a 16-bit
                    // image.
                    if (w > 1.1920929e-7 && curves[i].size() > 0) {
                        weightSum += w;
                        sum += w * curves[i][std::min<uint64_t>(v, curves[i].size() - 1)];
                    }
                }
                // In grid column 2 the sole weight belongs to the empty curve, so both sums stay 0
                // and the pixel is 0 instead of 0 / 0.
                const double expected = weightSum > 2.220446049250313e-16 ? sum / weightSum : sum;
                if (depth == vrl::D16U) {
                    // Sixteen-bit results are clamped and then truncated, not rounded. The clamp
                    // has to come first, since converting a double outside the target's range is
                    // undefined.
                    ASSERT_EQ(out.at<uint16_t>(r, c),
                              static_cast<uint16_t>(std::clamp(expected, 0.0, 65535.0)))
                        << r << ", " << c;
                } else {
                    // Float output keeps the fraction and is not clamped.
                    ASSERT_EQ(out.at<float>(r, c), static_cast<float>(expected)) << r << ", " << c;
                }
            }
        }
    }
}

// A row wider than the pieces the blend takes through the rows at a time
// gives every pixel the weighted mean of its curves too: maps kept over
// windows that begin and end on either side of those pieces' edges, some
// weights at or below float epsilon, in a new image and in place.
TEST(ObjectToneMapping, BlendIsTheWeightedMeanOfTheCurvesAlongAWideRow) {
    const vrl::Size grid(2, 7);
    // Rectangles are x, y, width, height: the first covers the whole grid, the second columns 2 to
    // 4 of both rows, the third columns 4 to 6 of row 1. Cells therefore have between one and
    // three maps.
    const vrl::Rect windows[3] = {{0, 0, 7, 2}, {2, 0, 3, 2}, {4, 1, 3, 1}};
    vrl::SegmentWeights weights;
    weights.Create(3);
    weights.SetGridSize(grid);
    auto weightOf = [](int i, int r, int c) {
        // Gives either 1e-9, which is too small to count, or a multiple of 0.375 up to 1.875,
        // which a float holds exactly. Cell (0, 0) lies in the first window alone and has k = 0,
        // so its pixels must come out as 0.
        const int k = (i * 5 + r * 3 + c) % 6;
        return k == 0 ? 1e-9f : float(k) * 0.375f;
    };
    for (int i = 0; i < 3; ++i) {
        const vrl::Rect& w = windows[i];
        vrl::Matrix values(w.height, w.width, vrl::D32FC1);
        for (int r = 0; r < w.height; ++r) {
            for (int c = 0; c < w.width; ++c) {
                // The matrix is indexed from the window's corner while the weight is a function of
                // the grid position, hence the added offsets.
                values.at<float>(r, c) = weightOf(i, w.y + r, w.x + c);
            }
        }
        weights.Set(uint64_t(i), w, values);
    }
    vrl::VectorC<vrl::Vector<double>> curves;
    curves.Create(3);
    for (int i = 0; i < 3; ++i) {
        curves[i] = vrl::Vector<double>(65536, 0.0);
        for (int v = 0; v < 65536; ++v) {
            // Gives a rising, a falling and a steep curve. The steep one reaches 65535 * 2.5 + 0.5
            // = 163838, beyond 16 bits, so the clamp of the result is exercised as well.
            curves[i][v] = (i == 1 ? 65535.0 - v : v * (0.5 + i)) + 0.25 * i;
        }
    }
    const int rows = 4;
    const int cols = 1900;
    vrl::Matrix image(rows, cols, vrl::D16UC1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            image.at<uint16_t>(r, c) = static_cast<uint16_t>((r * cols + c) * 977 % 65536);
        }
    }
    const vrl::FastObjectAdaptiveToneMapping op;
    // On one thread a piece holds every row; on more, fewer.
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    // On a processor with one or two threads the last entry repeats an earlier one, which does no
    // harm. The string outlives the loop, so its pointer stays valid.
    for (const char* threads : {"1", "2", all.c_str()}) {
        const mqt_test::ThreadCount scope(threads);
        vrl::Matrix out;
        op.ApplyToneMapping(image, out, grid, curves, weights);
        vrl::Matrix own;
        // The in-place run overwrites its input, so it works on a copy; the image itself is still
        // needed for the expected values and the next thread count.
        image.CloneTo(own);
        // A band at offset 0 with the full image's size is the whole image. Source and destination
        // are one matrix, so each pixel's value has to be read before its result replaces it.
        op.ApplyToneMapping_TB(own, own, image.size(), grid, curves, weights, 0);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const int gy = std::min(static_cast<int>(r * (double(grid.rows) / rows)), 1);
                const int gx = std::min(static_cast<int>(c * (double(grid.cols) / cols)), 6);
                const int v = image.at<uint16_t>(r, c);
                double sum = 0.0;
                double weightSum = 0.0;
                for (int i = 0; i < 3; ++i) {
                    const vrl::Rect& w = windows[i];
                    // Outside its window a map counts as weight 0, exactly as if a full map held a
                    // zero there.
                    const bool inside =
                        gy >= w.y && gy < w.y + w.height && gx >= w.x && gx < w.x + w.width;
                    const double weight = inside ? weightOf(i, gy, gx) : 0.0;
                    if (weight > 1.1920929e-7) {
                        weightSum += weight;
                        sum += weight * curves[i][v];
                    }
                }
                const double expected = weightSum > 2.220446049250313e-16 ? sum / weightSum : sum;
                const auto want = static_cast<uint16_t>(std::clamp(expected, 0.0, 65535.0));
                ASSERT_EQ(out.at<uint16_t>(r, c), want)
                    << threads << " threads, " << r << ", " << c;
                ASSERT_EQ(own.at<uint16_t>(r, c), want)
                    << threads << " threads, in place, " << r << ", " << c;
            }
        }
    }
}

// Maps kept over their windows hold the full maps' values inside the
// windows and read 0 outside (here each half's window leaves out the far
// columns), and blend bands and the whole image to the same bytes.
TEST(ObjectToneMapping, WindowedWeightMapsGiveTheFullMapsAndTheirResults) {
    const Analysed a;
    vrl::SegmentWeights windowed;
    // The call writes its curves, so it gets a copy; the curves in the shared analysis are const
    // and serve for all blends below.
    vrl::VectorC<vrl::Vector<double>> curves = a.curves;
    vrl::Matrix low;
    vrl::ImageScalingBilinear()(a.image, low, a.labels.size());
    // Same window, range and numbers as in the constructor of Analysed. They must stay the same,
    // or the maps compared below come from different analyses.
    vrl::FastObjectAdaptiveToneMapping(6.0, 1.0)(low, 65535, 0, 30000, 0, 2000, 4000, a.labels, 2,
                                                 curves, windowed);
    ASSERT_EQ(windowed.size(), 2u);
    EXPECT_EQ(windowed.gridSize(), a.labels.size());
    for (uint64_t i = 0; i < 2; ++i) {
        // With half a window of 3 the left half's columns 0 to 7 extend to 10 and the right half's
        // 8 to 15 start at 5. Both windows are 11 of 16 columns wide, so the comparison below
        // reads positions outside them too.
        EXPECT_LT(windowed.window(i).width, a.labels.cols());
        for (int r = 0; r < a.labels.rows(); ++r) {
            for (int c = 0; c < a.labels.cols(); ++c) {
                ASSERT_EQ(windowed.at(i, r, c), a.weights[i].at<float>(r, c))
                    << "map " << i << " at " << r << ", " << c;
            }
        }
    }
    const vrl::FastObjectAdaptiveToneMapping op;
    vrl::Matrix whole, wholeWindowed;
    op.ApplyToneMapping(a.image, whole, a.labels.size(), a.curves, a.weights);
    op.ApplyToneMapping(a.image, wholeWindowed, a.labels.size(), a.curves, windowed);
    const vrl::Size full = a.image.size();
    // Twenty rows from row 13 on: the band begins in the second row of grid row 3, so it does not
    // line up with the 4-pixel cells.
    vrl::Matrix band(20, full.cols, vrl::D16UC1);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < full.cols; ++c) {
            band.at<uint16_t>(r, c) = a.image.at<uint16_t>(13 + r, c);
        }
    }
    vrl::Matrix strip;
    op.ApplyToneMapping_TB(band, strip, full, a.labels.size(), a.curves, windowed, 13);
    for (int r = 0; r < full.rows; ++r) {
        for (int c = 0; c < full.cols; ++c) {
            ASSERT_EQ(wholeWindowed.at<uint16_t>(r, c), whole.at<uint16_t>(r, c));
            if (r >= 13 && r < 33) {
                ASSERT_EQ(strip.at<uint16_t>(r - 13, c), whole.at<uint16_t>(r, c));
            }
        }
    }
    // Deferred maps blend the bands, a column strip and the whole image to
    // the same bytes.
    vrl::SegmentWeights deferred;
    // The same analysis once more, with the final argument deferring the values until a blend
    // needs them.
    vrl::FastObjectAdaptiveToneMapping(6.0, 1.0)(low, 65535, 0, 30000, 0, 2000, 4000, a.labels, 2,
                                                 curves, deferred, true);
    ASSERT_TRUE(deferred.deferred());
    vrl::Matrix wholeDeferred;
    op.ApplyToneMapping(a.image, wholeDeferred, a.labels.size(), a.curves, deferred);
    // A strip of image columns 9 to 15, which starts inside a grid cell like the band above.
    vrl::Matrix column(full.rows, 7, vrl::D16UC1);
    for (int r = 0; r < full.rows; ++r) {
        for (int c = 0; c < 7; ++c) {
            column.at<uint16_t>(r, c) = a.image.at<uint16_t>(r, 9 + c);
        }
    }
    vrl::Matrix columnStrip;
    op.ApplyToneMapping_LR(column, columnStrip, full, a.labels.size(), a.curves, deferred, 9);
    // The top, an unaligned place in the middle, and row 28, where the band ends exactly with the
    // image. The deferred weights are used again for each.
    for (const int top : {0, 13, full.rows - 20}) {
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < full.cols; ++c) {
                band.at<uint16_t>(r, c) = a.image.at<uint16_t>(top + r, c);
            }
        }
        op.ApplyToneMapping_TB(band, strip, full, a.labels.size(), a.curves, deferred, top);
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < full.cols; ++c) {
                ASSERT_EQ(strip.at<uint16_t>(r, c), whole.at<uint16_t>(top + r, c))
                    << "band at " << top << ": " << r << ", " << c;
            }
        }
    }
    for (int r = 0; r < full.rows; ++r) {
        for (int c = 0; c < full.cols; ++c) {
            ASSERT_EQ(wholeDeferred.at<uint16_t>(r, c), whole.at<uint16_t>(r, c));
            if (c >= 9 && c < 16) {
                ASSERT_EQ(columnStrip.at<uint16_t>(r, c - 9), whole.at<uint16_t>(r, c));
            }
        }
    }
    vrl::SegmentWeights otherGrid = windowed;
    // Changes a copy to 12 x 15 while the call still names the 12 x 16 grid of the labels. Weights
    // made for another grid must be refused, not read with the wrong width.
    otherGrid.SetGridSize(vrl::Size(12, 15));
    ExpectThrow(
        [&] { op.ApplyToneMapping_TB(band, strip, full, a.labels.size(), a.curves, otherGrid, 0); },
        vrl::Exception::ARGUMENT_ERROR, "");
}

TEST(ObjectToneMapping, BandReachingPastTheFullImageFailsWithAnEmptyMessage) {
    const Analysed a;
    const vrl::FastObjectAdaptiveToneMapping op;
    const vrl::Size full = a.image.size();
    vrl::Matrix band(8, full.cols, vrl::D16UC1);
    vrl::Matrix out;
    // The last place that fits: 40 + 8 equals the 48 rows. One row further, below, is refused,
    // which pins the limit to the exact row.
    EXPECT_NO_THROW(op.ApplyToneMapping_TB(band, out, full, a.labels.size(), a.curves, a.weights,
                                           full.rows - 8));
    ExpectThrow(
        [&] {
            op.ApplyToneMapping_TB(band, out, full, a.labels.size(), a.curves, a.weights,
                                   full.rows - 7);
        },
        vrl::Exception::ARGUMENT_ERROR, "");
    ExpectThrow(
        [&] { op.ApplyToneMapping_TB(band, out, full, a.labels.size(), a.curves, a.weights, -1); },
        vrl::Exception::ARGUMENT_ERROR, "");
    vrl::Matrix column(full.rows, 4, vrl::D16UC1);
    ExpectThrow(
        [&] {
            // Columns 61 to 64 of an image whose last column is 63, so the strip is one column too
            // far right.
            op.ApplyToneMapping_LR(column, out, full, a.labels.size(), a.curves, a.weights,
                                   full.cols - 3);
        },
        vrl::Exception::ARGUMENT_ERROR, "");
    vrl::Matrix floatBand(8, full.cols, vrl::D32FC1);
    ExpectThrow(
        [&] {
            // Placed validly at row 0, so that its depth is what gets refused. Bands are 16-bit
            // here, although the whole-image call also accepts float images.
            op.ApplyToneMapping_TB(floatBand, out, full, a.labels.size(), a.curves, a.weights, 0);
        },
        vrl::Exception::ARGUMENT_ERROR,
        "Error in FastObjectAdaptiveToneMapping::ApplyToneMapping, data depth must be D16U");
}

TEST(SegmentEvaluation, OneSegmentScoresItsAreaTimesTheUniformity) {
    const vrl::FastSlic slic(655.35, 4);
    const vrl::SegmentEvaluater<vrl::FastSlic> evaluater(0.04, slic);
    const vrl::Matrix score = Ramp(6, 8);
    vrl::Matrix_t<int> labels(6, 8);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            labels(r, c) = 0;
        }
    }
    vrl::SEGMENTS_INFO info(1);
    vrl::GetSegmentsInfo(score, labels, 1, info);
    // The score is the area times exp(-weight * deviation), with the 0.04 given to the evaluator.
    // The deviation is about 2063, so the expected score is near 1e-34. The comparison is relative
    // to the value's size; a fixed tolerance such as 1e-9 would accept practically any tiny
    // number.
    EXPECT_DOUBLE_EQ(evaluater.CalculateScore(score, labels, 1),
                     48.0 * std::exp(-0.04 * info.stddev[0]));
    // A count of 0 yields the score 0 and no exception, even though the map holds labels.
    EXPECT_EQ(evaluater.CalculateScore(score, labels, 0), 0.0);
}

TEST(SegmentEvaluation, RefusesNineCandidatesAndAFailingCandidate) {
    const vrl::Matrix image = hdr_test::Scene(24, 32);
    vrl::Matrix score;
    vrl::ExtractMatrixChannel(image, 0, score);
    const vrl::FastSlic slic(655.35, 4);
    // Nine candidates, each asking for 2 segments: the length of the list is at fault, as eight is
    // the most the message allows.
    vrl::Vector<int> nine(9, 2);
    vrl::SegmentEvaluater<vrl::FastSlic> plain(0.04, slic);
    ExpectThrow([&] { plain.CalculateOptimalSegmentsNumber(image, score, nine); },
                vrl::Exception::PARAMETER_ERROR,
                "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, number of "
                "numSegmentsSet must be less than 9");
    vrl::Vector<int> withZero(3, 2);
    // The failing candidate stands between two valid ones, so a candidate has already been handled
    // when it is reached.
    withZero[1] = 0;
    // Plain: the segmenter's own error for the candidate 0 passes through.
    try {
        plain.CalculateOptimalSegmentsNumber(image, score, withZero);
        ADD_FAILURE() << "no exception";
    } catch (const vrl::Exception& e) {
        EXPECT_NE(std::string(e.message()).find("FastSlic"), std::string::npos) << e.message();
    }
    // Trying all candidates: the failure is reported after the loop.
    vrl::SegmentEvaluater<vrl::FastSlic> all(0.04, slic, true);
    // One failing candidate is enough for this error, although the other two ask for 2 segments.
    ExpectThrow([&] { all.CalculateOptimalSegmentsNumber(image, score, withZero); },
                vrl::Exception::PARAMETER_ERROR,
                "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, number of "
                "numSegmentsSet must not be all zero");
    // An empty candidate list is refused as well, so callers do not get a count without labels
    // behind it.
    EXPECT_THROW(plain.CalculateOptimalSegmentsNumber(image, score, vrl::Vector<int>()),
                 vrl::Exception);
}

TEST(SegmentEvaluation, KeepsTheWinnersLabelsAndProducedCount) {
    const vrl::Matrix image = hdr_test::Scene(24, 32);
    vrl::Matrix score;
    vrl::ExtractMatrixChannel(image, 0, score);
    const vrl::FastSlic slic(655.35, 4);
    vrl::SegmentEvaluater<vrl::FastSlic> evaluater(0.04, slic);
    vrl::Vector<int> candidates(2, 1);
    candidates[1] = 4;
    // The returned number is the count of segments actually produced for the winner, which need
    // not be the 1 or 4 asked for. Tables sized by it fit the kept labels.
    const int count = evaluater.CalculateOptimalSegmentsNumber(image, score, candidates);
    EXPECT_EQ(count, evaluater.chosenCount());
    ASSERT_EQ(evaluater.bestLabels().rows(), 24);
    int largest = 0;
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            largest = std::max(largest, evaluater.bestLabels()(r, c));
        }
    }
    // Labels count from 0, so the largest is one less than the count. This is the condition under
    // which GetSegmentsInfo and the curve tables accept the labels.
    EXPECT_EQ(largest, count - 1);
}

} // namespace

namespace {

TEST(SegmentEvaluation, CandidatesProducingMoreThanTheLimitAreNotChosen) {
    const vrl::Matrix image = hdr_test::Scene(24, 32);
    vrl::Matrix score;
    vrl::ExtractMatrixChannel(image, 0, score);
    const vrl::FastSlic slic(655.35, 4);
    vrl::SegmentEvaluater<vrl::FastSlic> evaluater(0.04, slic);
    evaluater.SetMaxProducedCount(3);
    vrl::Vector<int> many(1, 8);
    // The sole candidate yields more than 3 segments, so nothing is left to choose and the call
    // throws instead of returning a map over the limit.
    EXPECT_THROW(evaluater.CalculateOptimalSegmentsNumber(image, score, many), vrl::Exception);
    vrl::Vector<int> candidates(2, 8);
    candidates[1] = 1;
    // The candidate over the limit comes first in the list and is passed over; the search goes on
    // to the one that produces a single segment.
    EXPECT_EQ(evaluater.CalculateOptimalSegmentsNumber(image, score, candidates), 1);
}

} // namespace

namespace {

// The analysis of one scene: the evaluated labels, the chosen count, the
// segments' curves and full weight maps.
struct SegmentAnalysis {
    vrl::Matrix_t<int> labels;
    // Number of segments in the labels, and also the length of the curves and of the weights.
    int count = 0;
    vrl::VectorC<vrl::Vector<double>> curves;
    vrl::VectorC<vrl::Matrix> weights;
};

// Runs the whole chain on the given number of threads: segmentation with the choice of a count,
// then curves and weights for that count. The steps depend on one another, so a difference in the
// labels would spread to the rest.
SegmentAnalysis AnalyseOn(const char* threads) {
    const mqt_test::ThreadCount scope(threads);
    const vrl::Matrix image = hdr_test::Scene(96, 128);
    vrl::Matrix score;
    vrl::ExtractMatrixChannel(image, 0, score);
    const vrl::FastSlic slic(655.35, 4);
    vrl::SegmentEvaluater<vrl::FastSlic> evaluater(0.04, slic, true);
    const int candidates[] = {1, 2, 4, 8, 14, 20};
    vrl::Vector<int> set(std::size(candidates), 0);
    for (std::size_t i = 0; i < std::size(candidates); ++i) {
        set[i] = candidates[i];
    }
    SegmentAnalysis a;
    a.count = evaluater.CalculateOptimalSegmentsNumber(image, score, set);
    // The labels are taken into the result because the evaluator ends with this function.
    a.labels = evaluater.bestLabels();
    a.curves.Create(static_cast<uint64_t>(a.count));
    for (auto& c : a.curves) {
        // One entry for each possible 16-bit value, so that a pixel can index its segment's table
        // directly.
        c = vrl::Vector<double>(65536, 0.0);
    }
    const vrl::FastObjectAdaptiveToneMapping op(40.0, 1.0);
    op(score, 65535, 0, 30000, 0, 2000, 4000, a.labels, a.count, a.curves, a.weights);
    return a;
}

// The segmentation, curves and maps run their loops on the pool: one thread
// and eight give the same analysis.
TEST(SegmentEvaluation, AnalysisIsTheSameOnOneAndOnEightThreads) {
    const SegmentAnalysis one = AnalyseOn("1");
    const SegmentAnalysis eight = AnalyseOn("8");
    // With a single segment the comparison would say little about how work is shared between
    // segments.
    ASSERT_GT(one.count, 1);
    // Asserted before the loops, since the first result's count is used to index the second one's
    // curves and weights.
    ASSERT_EQ(one.count, eight.count);
    ASSERT_EQ(one.labels.rows(), eight.labels.rows());
    for (int r = 0; r < one.labels.rows(); ++r) {
        for (int c = 0; c < one.labels.cols(); ++c) {
            ASSERT_EQ(one.labels(r, c), eight.labels(r, c)) << r << ", " << c;
        }
    }
    ASSERT_EQ(one.weights.size(), eight.weights.size());
    for (std::size_t k = 0; k < static_cast<std::size_t>(one.count); ++k) {
        ASSERT_EQ(one.curves[k].size(), eight.curves[k].size());
        for (uint64_t i = 0; i < one.curves[k].size(); ++i) {
            ASSERT_EQ(one.curves[k][i], eight.curves[k][i]) << k << ": " << i;
        }
        const vrl::Matrix& w1 = one.weights[k];
        const vrl::Matrix& w8 = eight.weights[k];
        ASSERT_EQ(w1.rows(), w8.rows());
        for (int r = 0; r < w1.rows(); ++r) {
            // Compares the bytes row by row, so a row's storage need not follow directly on the
            // one before. This is stricter than comparing floats: 0.0 and -0.0 would count as
            // different.
            ASSERT_EQ(std::memcmp(w1.ptr<float>(r), w8.ptr<float>(r), w1.cols() * sizeof(float)), 0)
                << k << ": row " << r;
        }
    }
}

} // namespace
