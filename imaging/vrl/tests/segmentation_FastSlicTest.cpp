// Superpixel segmentation: seed grid, clustering on colour edges, connectivity.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Point2D.h"
#include "vrl/core/Vector.h"
#include "vrl/image_analyzation/FastSlic.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Planes of a rows x cols image whose channel values do not matter.
vrl::FastSlic::COLORS Planes(int rows, int cols) {
    vrl::FastSlic::COLORS colors;
    const uint64_t n = uint64_t(rows) * cols;
    colors.ch0 = vrl::Vector<float>(n, 1.0f);
    colors.ch1 = vrl::Vector<float>(n, 2.0f);
    colors.ch2 = vrl::Vector<float>(n, 3.0f);
    return colors;
}

// An 8-bit RGB image, left part (columns < split) one colour, the rest another.
vrl::Matrix TwoColours(int rows, int cols, int split) {
    vrl::Matrix image(rows, cols, vrl::D8UC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool left = c < split;
            image.at<unsigned char>(r, c, 0) = left ? 200 : 20;
            image.at<unsigned char>(r, c, 1) = left ? 40 : 60;
            image.at<unsigned char>(r, c, 2) = left ? 30 : 210;
        }
    }
    return image;
}

template <typename F> void ExpectThrowKind(F&& f, vrl::Exception::TYPE kind) {
    try {
        f();
        ADD_FAILURE() << "no exception";
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), kind) << e.message();
    }
}

struct GridCase {
    int rows;
    int cols;
    int labels;
    std::vector<std::vector<int>> xsPerRow; // seed columns of each seed row
    std::vector<int> ys;                    // the seed rows
};

TEST(FastSlicSeeds, LieOnAStaggeredGrid) {
    std::vector<int> even;
    std::vector<int> odd;
    std::vector<int> ys;
    for (int x = 5; x <= 95; x += 10) {
        even.push_back(x);
    }
    for (int x = 10; x <= 90; x += 10) {
        odd.push_back(x);
    }
    for (int y = 5; y <= 95; y += 10) {
        ys.push_back(y);
    }
    std::vector<std::vector<int>> hundred;
    for (int r = 0; r < 10; ++r) {
        hundred.push_back(r % 2 == 0 ? even : odd);
    }
    const GridCase cases[] = {
        // 100 x 100, K = 100: s = 10, dx = dy = 10, 95 seeds.
        {100, 100, 100, hundred, ys},
        // 3 x 10, K = 4: dx = 5, dy = 1, so rows 0, 1, 2 with odd rows shifted.
        {3, 10, 4, {{2, 7}, {4, 9}, {2, 7}}, {0, 1, 2}},
        // One label: one seed in the middle.
        {100, 60, 1, {{30}}, {50}},
        // More labels than columns: the step stays 1.
        {2, 2, 100, {{0, 1}, {0, 1}}, {0, 1}},
    };
    const vrl::FastSlic slic(10.0, 10);
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << ", K = " << c.labels);
        vrl::FastSlic::SEEDS seeds;
        slic.GetSeeds(Planes(c.rows, c.cols), c.cols, c.rows, c.labels, seeds);
        std::vector<std::pair<int, int>> expected;
        for (std::size_t r = 0; r < c.ys.size(); ++r) {
            for (int x : c.xsPerRow[r]) {
                expected.emplace_back(x, c.ys[r]);
            }
        }
        ASSERT_EQ(seeds.size(), expected.size());
        for (std::size_t n = 0; n < expected.size(); ++n) {
            EXPECT_EQ(seeds.x[n], expected[n].first) << "seed " << n;
            EXPECT_EQ(seeds.y[n], expected[n].second) << "seed " << n;
            EXPECT_EQ(seeds.ch0[n], 1.0f);
            EXPECT_EQ(seeds.ch2[n], 3.0f);
        }
    }
    EXPECT_EQ(95u, [&] {
        vrl::FastSlic::SEEDS seeds;
        slic.GetSeeds(Planes(100, 100), 100, 100, 100, seeds);
        return seeds.size();
    }());
}

TEST(FastSlic, KeepsSuperpixelsOnOneSideOfAColourEdge) {
    const vrl::Matrix image = TwoColours(100, 100, 37);
    vrl::Matrix_t<int> labels;
    const int count = vrl::FastSlic(10.0, 10)(image, 100, labels);
    ASSERT_EQ(labels.type(), vrl::D32SC1);
    ASSERT_EQ(labels.rows(), 100);
    ASSERT_EQ(labels.cols(), 100);
    EXPECT_GT(count, 50);
    EXPECT_LE(count, 120);
    // Every label is used, and no label holds both colours.
    std::vector<int> side(static_cast<std::size_t>(count), -1);
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 100; ++c) {
            const int l = labels(r, c);
            ASSERT_GE(l, 0);
            ASSERT_LT(l, count);
            const int s = c < 37 ? 0 : 1;
            if (side[l] < 0) {
                side[l] = s;
            }
            EXPECT_EQ(side[l], s) << "label " << l << " at " << r << ", " << c;
        }
    }
    for (int l = 0; l < count; ++l) {
        EXPECT_GE(side[l], 0) << "label " << l << " unused";
    }
}

TEST(FastSlic, SegmentsSixteenBitAndFloatImagesLikeEightBitOnes) {
    const vrl::Matrix image8 = TwoColours(40, 60, 25);
    vrl::Matrix image16;
    vrl::Matrix imageF;
    image8.ConvertTo(image16, vrl::D16UC3);
    image8.ConvertTo(imageF, vrl::D32FC3);
    const vrl::FastSlic slic(10.0, 5);
    vrl::Matrix_t<int> l8;
    vrl::Matrix_t<int> l16;
    vrl::Matrix_t<int> lf;
    const int n8 = slic(image8, 12, l8);
    EXPECT_EQ(slic(image16, 12, l16), n8);
    EXPECT_EQ(slic(imageF, 12, lf), n8);
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 60; ++c) {
            EXPECT_EQ(l16(r, c), l8(r, c));
            EXPECT_EQ(lf(r, c), l8(r, c));
        }
    }
}

TEST(FastSlic, GivesOneSegmentForOneLabelOrNoSeed) {
    const vrl::Matrix image = TwoColours(20, 30, 10);
    vrl::Matrix_t<int> labels;
    EXPECT_EQ(vrl::FastSlic(10.0, 10)(image, 1, labels), 1);

    vrl::VectorC<vrl::Point2D<int>> outside(3, vrl::Point2D<int>(-1, 5));
    outside[1] = vrl::Point2D<int>(30, 0);
    outside[2] = vrl::Point2D<int>(0, 20);
    EXPECT_EQ(vrl::FastSlic(10.0, 10, outside)(image, 50, labels), 1);
    ASSERT_EQ(labels.rows(), 20);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 30; ++c) {
            EXPECT_EQ(labels(r, c), 0);
        }
    }
}

TEST(FastSlic, GrowsGivenSeedsIntoTheirColourRegions) {
    const vrl::Matrix image = TwoColours(20, 30, 10);
    vrl::VectorC<vrl::Point2D<int>> points(3, vrl::Point2D<int>(4, 10));
    points[1] = vrl::Point2D<int>(99, 99); // skipped
    points[2] = vrl::Point2D<int>(20, 10);
    vrl::Matrix_t<int> labels;
    EXPECT_EQ(vrl::FastSlic(10.0, 10, points)(image, 2, labels), 2);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 30; ++c) {
            EXPECT_EQ(labels(r, c), c < 10 ? 0 : 1) << r << ", " << c;
        }
    }
}

TEST(FastSlic, RefusesLabelCountsOutOfRangeAndOtherImageTypes) {
    const vrl::Matrix image = TwoColours(10, 10, 5);
    const vrl::FastSlic slic(10.0, 10);
    vrl::Matrix_t<int> labels;
    ExpectThrowKind([&] { slic(image, 0, labels); }, vrl::Exception::PARAMETER_ERROR);
    ExpectThrowKind([&] { slic(image, 5001, labels); }, vrl::Exception::PARAMETER_ERROR);
    EXPECT_NO_THROW(slic(image, 5000, labels));
    ExpectThrowKind([&] { slic(vrl::Matrix(10, 10, vrl::D32SC1), 10, labels); },
                    vrl::Exception::ARGUMENT_ERROR);
    ExpectThrowKind([&] { slic(vrl::Matrix(10, 10, vrl::D64FC3), 10, labels); },
                    vrl::Exception::ARGUMENT_ERROR);
    ExpectThrowKind([&] { slic(vrl::Matrix(10, 10, vrl::D8UC1), 10, labels); },
                    vrl::Exception::ARGUMENT_ERROR);
}

// A 6 x 6 map: old label 0 on the left three columns, 1 on the right, with
// one pixel of label 2 at (row, col).
vrl::Matrix_t<int> HalvesWithIsland(int row, int col) {
    vrl::Matrix_t<int> labels(6, 6);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            labels(r, c) = c < 3 ? 0 : 1;
        }
    }
    labels(row, col) = 2;
    return labels;
}

TEST(FastSlicConnectivity, MergesSmallComponentsIntoTheLastLabelledNeighbour) {
    struct Case {
        int row;
        int col;
        int numLabels;
        int islandLabel; // new label of the island pixel
        int count;
    };
    const Case cases[] = {
        // Inside the left half: every neighbour is the left component.
        {2, 1, 4, 0, 2},
        // Bottom of the boundary column: the right neighbour is the last one
        // labelled (down lies outside), so the island joins the right half.
        {5, 2, 4, 1, 2},
        // A threshold of 0 ((36 / 36) / 4) keeps the island as its own label.
        {2, 1, 36, 2, 3},
    };
    const vrl::FastSlic slic(10.0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "island at " << c.row << ", " << c.col);
        const vrl::Matrix_t<int> labels = HalvesWithIsland(c.row, c.col);
        vrl::Matrix_t<int> relabelled;
        EXPECT_EQ(slic.EnforceLabelConnectivity(labels, relabelled, c.numLabels), c.count);
        EXPECT_EQ(relabelled(c.row, c.col), c.islandLabel);
        EXPECT_EQ(relabelled(0, 0), 0);
        vrl::Vector<int> flat;
        EXPECT_EQ(slic.EnforceLabelConnectivity(labels, flat, c.numLabels), c.count);
        ASSERT_EQ(flat.size(), 36u);
        for (int r = 0; r < 6; ++r) {
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(flat[r * 6 + k], relabelled(r, k));
            }
        }
    }
}

TEST(FastSlicConnectivity, SplitsOneOldLabelIntoItsConnectedParts) {
    // Old label 0 in columns 0 and 2, label 1 in column 1: three stripes.
    vrl::Matrix_t<int> labels(4, 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            labels(r, c) = c == 1 ? 1 : 0;
        }
    }
    vrl::Matrix_t<int> relabelled;
    EXPECT_EQ(vrl::FastSlic(10.0, 10).EnforceLabelConnectivity(labels, relabelled, 3), 3);
    const std::set<int> found = {relabelled(0, 0), relabelled(0, 1), relabelled(0, 2)};
    EXPECT_EQ(found, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(relabelled(3, 2), 2);
}

// The connectivity rule as one raster scan with a breadth-first fill of
// each new component: the yardstick of the pooled form.
int ScanConnectivity(const std::vector<int>& labels, int rows, int cols, int numLabels,
                     std::vector<int>& out) {
    const int dx[4] = {-1, 0, 1, 0};
    const int dy[4] = {0, -1, 0, 1};
    const int64_t count = int64_t(rows) * cols;
    const int64_t threshold = (count / numLabels) / 4;
    out.assign(size_t(count), -1);
    std::vector<int64_t> queue;
    int next = 0;
    for (int64_t start = 0; start < count; ++start) {
        if (out[size_t(start)] >= 0) {
            continue;
        }
        const int x = int(start % cols), y = int(start / cols);
        int adjacent = 0;
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx >= 0 && nx < cols && ny >= 0 && ny < rows && out[size_t(ny * cols + nx)] >= 0) {
                adjacent = out[size_t(ny * cols + nx)];
            }
        }
        queue.assign(1, start);
        out[size_t(start)] = next;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int qx = int(queue[head] % cols), qy = int(queue[head] / cols);
            for (int k = 0; k < 4; ++k) {
                const int nx = qx + dx[k], ny = qy + dy[k];
                const int64_t j = int64_t(ny) * cols + nx;
                if (nx >= 0 && nx < cols && ny >= 0 && ny < rows && out[size_t(j)] < 0 &&
                    labels[size_t(j)] == labels[size_t(start)]) {
                    out[size_t(j)] = next;
                    queue.push_back(j);
                }
            }
        }
        if (int64_t(queue.size()) <= threshold) {
            for (int64_t p : queue) {
                out[size_t(p)] = adjacent;
            }
        } else {
            ++next;
        }
    }
    return next;
}

// Label maps of blocks broken up by noise (many small components, some
// spanning many rows, U shapes that join late) and of pure noise, and
// arches of the whole height whose two legs meet only in the last row: the
// pooled relabelling gives the scan's labels and count at one, two, eight
// and every thread, for heights that are and are not whole strips of rows.
TEST(FastSlicConnectivity, MatchesOneRasterScanAtAnyThreadCount) {
    const struct {
        int rows, cols, numLabels, noiseShift;
        bool arches;
    } cases[] = {{97, 131, 40, 28, false},  {64, 50, 200, 30, false}, {33, 257, 12, 26, false},
                 {1, 300, 10, 29, false},   {200, 1, 10, 29, false},  {45, 70, 9, 0, false},
                 {203, 131, 200, 24, true}, {257, 40, 100, 25, true}};
    const vrl::FastSlic slic(10.0, 10);
    uint32_t state = 2463534242u;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        vrl::Matrix_t<int> labels(c.rows, c.cols);
        std::vector<int> flat;
        for (int r = 0; r < c.rows; ++r) {
            for (int k = 0; k < c.cols; ++k) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // Blocks with a comb cut into them, and noise of 8 labels.
                int v = (r / 11) * 7 + (k / 13) + ((k % 13 < 3 && r % 11 > 2) ? 100 : 0);
                if (c.arches) {
                    // The legs of arch k / 13 stand either side of columns
                    // 5 to 7 of its 13, which hold another label but in
                    // the last row.
                    const bool gap = k % 13 >= 5 && k % 13 < 8 && r + 1 < c.rows;
                    v = (k / 13) + (gap ? 100 : 0);
                }
                if (c.noiseShift == 0 || (state >> c.noiseShift) == 0) {
                    v = int(state % 8) + 200;
                }
                labels(r, k) = v;
                flat.push_back(v);
            }
        }
        std::vector<int> expected;
        const int expectedCount = ScanConnectivity(flat, c.rows, c.cols, c.numLabels, expected);
        const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
        for (const char* threads : {"1", "2", "8", all.c_str()}) {
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix_t<int> relabelled;
            EXPECT_EQ(slic.EnforceLabelConnectivity(labels, relabelled, c.numLabels), expectedCount)
                << threads << " threads";
            const std::vector<int> got(relabelled[0], relabelled[0] + c.rows * c.cols);
            EXPECT_EQ(got, expected) << threads << " threads";
        }
    }
}

} // namespace

// The clustering runs on the pool: labels and their count are the same at
// one, two, three, eight and every thread, for given and for grid seeds, on a
// 16-bit image whose cluster sums round and whose height is not whole bands.
TEST(FastSlic, GivesTheSameLabelsAtAnyThreadCount) {
    const int rows = 150, cols = 210;
    vrl::Matrix image(rows, cols, vrl::D16UC3);
    uint32_t state = 2463534242u;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            for (int k = 0; k < 3; ++k) {
                // Smooth blobs with noise on top, so that seeds move and
                // windows overlap unevenly.
                const int blob = ((r / 23 + c / 31 + k) % 4) * 14000;
                image.at<unsigned short>(r, c, k) =
                    static_cast<unsigned short>(blob + ((state >> (8 * k)) & 0xfff));
            }
        }
    }
    vrl::VectorC<vrl::Point2D<int>> points(7, vrl::Point2D<int>(0, 0));
    for (int i = 0; i < 7; ++i) {
        points[i] = vrl::Point2D<int>(13 + 29 * i, 9 + 19 * i);
    }
    const vrl::FastSlic slicers[2] = {vrl::FastSlic(600.0, 5), vrl::FastSlic(600.0, 5, points)};
    for (int s = 0; s < 2; ++s) {
        std::vector<int> first;
        int firstCount = 0;
        const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
        for (const char* threads : {"1", "2", "3", "8", all.c_str()}) {
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix_t<int> labels;
            const int found = slicers[s](image, 90, labels);
            std::vector<int> flat(labels[0], labels[0] + rows * cols);
            if (first.empty()) {
                first = flat;
                firstCount = found;
                EXPECT_GT(found, 5);
            } else {
                EXPECT_EQ(found, firstCount) << threads << " threads";
                EXPECT_EQ(flat, first) << threads << " threads";
            }
        }
    }
}

namespace {

// The clustering in its plain form, the yardstick of the banded one: float
// planes, the edge map of the whole image, every seed's window in seed
// order over the whole image, then one raster scan for the normalisers and
// the sums; the connectivity as the segmenter's own.
int ScanSlic(const vrl::Matrix& image, int numLabels, double compactness, int iterations,
             std::vector<int>& out) {
    const int rows = image.rows(), cols = image.cols();
    const size_t count = size_t(rows) * cols;
    const float top = std::numeric_limits<float>::max();
    vrl::FastSlic::COLORS colors;
    colors.ch0.Create(count);
    colors.ch1.Create(count);
    colors.ch2.Create(count);
    vrl::Vector<float>* planes[3] = {&colors.ch0, &colors.ch1, &colors.ch2};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            for (int k = 0; k < 3; ++k) {
                (*planes[k])[size_t(y) * cols + x] = float(image.at<unsigned char>(y, x, k));
            }
        }
    }
    std::vector<float> edges(count, top);
    for (int y = 1; y + 1 < rows; ++y) {
        for (int x = 1; x + 1 < cols; ++x) {
            const size_t i = size_t(y) * cols + x;
            float e = 0.0f;
            for (vrl::Vector<float>* p : planes) {
                const float dx = (*p)[i - 1] - (*p)[i + 1];
                const float dy = (*p)[i - cols] - (*p)[i + cols];
                e += dx * dx + dy * dy;
            }
            edges[i] = e;
        }
    }
    const vrl::FastSlic slic(compactness, iterations);
    vrl::FastSlic::SEEDS seeds;
    slic.GetSeeds(colors, cols, rows, numLabels, seeds);
    const int dxs[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    const int dys[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
    for (uint64_t n = 0; n < seeds.size(); ++n) {
        const int ox = int(seeds.x[n]), oy = int(seeds.y[n]);
        int bx = ox, by = oy;
        for (int k = 1; k < 9; ++k) {
            const int x = ox + dxs[k], y = oy + dys[k];
            if (x >= 0 && x < cols && y >= 0 && y < rows &&
                edges[size_t(y) * cols + x] < edges[size_t(by) * cols + bx]) {
                bx = x;
                by = y;
            }
        }
        const size_t i = size_t(by) * cols + bx;
        seeds.ch0[n] = colors.ch0[i];
        seeds.ch1[n] = colors.ch1[i];
        seeds.ch2[n] = colors.ch2[i];
        seeds.x[n] = float(bx);
        seeds.y[n] = float(by);
    }
    const int step = int(std::sqrt(double(count) / numLabels) + 2.0);
    const int offset = step < 10 ? int(1.5 * step) : step;
    const float weight = 1.0f / float(step * step);
    std::vector<float> norm(seeds.size(), float(compactness * compactness));
    std::vector<float> best(count), colour(count, top);
    std::vector<int> labels(count, 0);
    for (int pass = 0; pass < iterations; ++pass) {
        std::fill(best.begin(), best.end(), top);
        for (uint64_t n = 0; n < seeds.size(); ++n) {
            const float kx = seeds.x[n], ky = seeds.y[n];
            const int y1 = int(std::max(ky - offset, 0.0f));
            const int y2 = int(std::min(ky + offset, float(rows - 1)));
            const int x1 = int(std::max(kx - offset, 0.0f));
            const int x2 = int(std::min(kx + offset, float(cols - 1)));
            for (int y = y1; y <= y2; ++y) {
                for (int x = x1; x <= x2; ++x) {
                    const size_t i = size_t(y) * cols + x;
                    const float d0 = colors.ch0[i] - seeds.ch0[n];
                    const float d1 = colors.ch1[i] - seeds.ch1[n];
                    const float d2 = colors.ch2[i] - seeds.ch2[n];
                    const float dc = d0 * d0 + d1 * d1 + d2 * d2;
                    const float fx = float(x) - kx, fy = float(y) - ky;
                    colour[i] = dc;
                    const float d = (fx * fx + fy * fy) * weight + dc / norm[n];
                    if (d < best[i]) {
                        best[i] = d;
                        labels[i] = int(n);
                    }
                }
            }
        }
        std::vector<float> sums(seeds.size() * 5, 0.0f);
        std::vector<int> sizes(seeds.size(), 0);
        for (size_t i = 0; i < count; ++i) {
            const int l = labels[i];
            norm[l] = std::max(norm[l], colour[i]);
            float* s = &sums[size_t(l) * 5];
            s[0] += colors.ch0[i];
            s[1] += colors.ch1[i];
            s[2] += colors.ch2[i];
            s[3] += float(int(i % cols));
            s[4] += float(int(i / cols));
            ++sizes[l];
        }
        for (uint64_t n = 0; n < seeds.size(); ++n) {
            const float inv = sizes[n] > 0 ? 1.0f / float(sizes[n]) : 1.0f;
            seeds.ch0[n] = sums[n * 5] * inv;
            seeds.ch1[n] = sums[n * 5 + 1] * inv;
            seeds.ch2[n] = sums[n * 5 + 2] * inv;
            seeds.x[n] = sums[n * 5 + 3] * inv;
            seeds.y[n] = sums[n * 5 + 4] * inv;
        }
    }
    vrl::Matrix_t<int> raw(rows, cols);
    for (int y = 0; y < rows; ++y) {
        std::copy(labels.begin() + ptrdiff_t(y) * cols, labels.begin() + ptrdiff_t(y + 1) * cols,
                  raw[y]);
    }
    vrl::Matrix_t<int> relabelled;
    const int found = slic.EnforceLabelConnectivity(raw, relabelled, numLabels);
    out.assign(relabelled[0], relabelled[0] + count);
    return found;
}

// Blobs of colour with noise, so that seeds move and windows overlap
// unevenly; 8-bit samples, whose cluster sums are whole numbers and exact in
// any order.
vrl::Matrix NoisyBlobs(int rows, int cols, uint32_t state) {
    vrl::Matrix image(rows, cols, vrl::D8UC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            for (int k = 0; k < 3; ++k) {
                const int blob = ((r / 17 + c / 23 + k) % 4) * 50;
                image.at<unsigned char>(r, c, k) =
                    static_cast<unsigned char>(blob + ((state >> (8 * k)) & 0x3f));
            }
        }
    }
    return image;
}

} // namespace

// The clustering goes band by band over the pool: on images whose heights
// are not whole bands (one row, a few, many), with windows cut by the image's
// edges, its labels are the plain form's at one, two, eight and every thread.
TEST(FastSlic, ClustersAsThePlainRasterFormAtAnyThreadCount) {
    const struct {
        int rows, cols, labels, iterations;
    } cases[] = {{101, 173, 60, 4}, {45, 300, 30, 5},  {250, 37, 100, 3}, {7, 90, 6, 4},
                 {1, 120, 5, 2},    {33, 33, 1000, 4}, {64, 48, 20, 0}};
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    uint32_t state = 88172645u;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << ", K = " << c.labels << ", "
                                        << c.iterations << " passes");
        const vrl::Matrix image = NoisyBlobs(c.rows, c.cols, state += 977);
        std::vector<int> expected;
        const int expectedCount = ScanSlic(image, c.labels, 10.2, c.iterations, expected);
        for (const char* threads : {"1", "2", "8", all.c_str()}) {
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix_t<int> labels;
            EXPECT_EQ(vrl::FastSlic(10.2, c.iterations)(image, c.labels, labels), expectedCount)
                << threads << " threads";
            const std::vector<int> got(labels[0], labels[0] + c.rows * c.cols);
            EXPECT_EQ(got, expected) << threads << " threads";
        }
    }
}
