// Image histograms and histogram intersection.
#include "filter_Support.h"
#include "vrl/image_analyzation/HistogramIntersection.h"
#include "vrl/image_analyzation/ImageHistogram.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <numeric>

using namespace filter_test;
using vrl::ImageHistogram;
using vrl::Matrix;
using vrl::Vector;

namespace {

// Copies the bins into a std::vector so that one EXPECT_EQ checks both the number of bins and
// their contents.
std::vector<double> Counts(const Vector<double>& h) {
    return std::vector<double>(h.begin(), h.end());
}

// Takes the labels row by row, so the list needs at least rows * cols entries; the label of pixel
// (y, x) sits at y * cols + x.
vrl::Matrix_t<int> Labels(int rows, int cols, const std::vector<int>& labels) {
    vrl::Matrix_t<int> m(rows, cols);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            m(y, x) = labels[y * cols + x];
        }
    }
    return m;
}

} // namespace

TEST(ImageHistogram, BinsValuesOverTheRangeWithTheEndsClamped) {
    // The arguments are the upper bound, the lower bound and the bin count. With 256 bins over a
    // range of 255, v scales to v + v / 255, which truncates back to v for v below 255: 128 gives
    // 128.5 and so bin 128.
    const ImageHistogram h(255.0, 0.0, 256);
    std::vector<double> all(256);
    std::iota(all.begin(), all.end(), 0.0);
    Vector<double> counts;
    h(MakeMatrix<unsigned char>(1, 256, vrl::D8UC1, all), counts);
    ASSERT_EQ(counts.size(), 256u);
    // Value v lands in bin v; 255 computes to 256 and is clamped.
    EXPECT_EQ(Counts(counts), std::vector<double>(256, 1.0));
    // The same vector is passed again, and the total of 2 below shows that a call replaces earlier
    // counts instead of adding to them.
    h(MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, {255, 128}), counts);
    EXPECT_EQ(counts[255], 1.0);
    EXPECT_EQ(counts[128], 1.0);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0.0), 2.0);

    // Four bins over 2 to 10 are each 2 wide. -5 is clamped into bin 0 beside 2 and 3.99, 4 opens
    // bin 1, and 9.99 (scaled to 3.995) shares bin 3 with the clamped 50.
    const ImageHistogram small(10.0, 2.0, 4);
    // Leaves 256 bins in counts, so the next call must also cut the vector down to four.
    h(MakeMatrix<float>(1, 1, vrl::D32FC1, {0}), counts);
    small(MakeMatrix<float>(1, 6, vrl::D32FC1, {-5, 2, 3.99, 4, 9.99, 50}), counts);
    EXPECT_EQ(Counts(counts), (std::vector<double>{3, 1, 0, 2}));
    // 7 scales to (7 - 2) / 2 = 2.5 and falls in bin 2, while 0 and 65535 are clamped to the end
    // bins.
    small(MakeMatrix<unsigned short>(1, 3, vrl::D16UC1, {0, 7, 65535}), counts);
    EXPECT_EQ(Counts(counts), (std::vector<double>{1, 0, 1, 1}));
}

TEST(ImageHistogram, PoolsAllChannelsAndCountsOnlyMaskedPixels) {
    const ImageHistogram h(4.0, 0.0, 4);
    Matrix rgb = MakeMatrix<unsigned char>(1, 2, vrl::D8UC3, {0, 1, 2, 3, 3, 3});
    Vector<double> counts;
    h(rgb, counts);
    EXPECT_EQ(Counts(counts), (std::vector<double>{1, 1, 1, 3}));
    for (vrl::MAT_TYPE maskType : {vrl::D8UC1, vrl::D16UC1, vrl::D32SC1}) {
        Matrix mask(1, 2, maskType);
        // Pixel 0 has to be zero for every mask type, hence a byte count taken from elemSize; only
        // pixel 1 is then switched on.
        std::memset(mask.data(), 0, 2 * mask.elemSize());
        if (maskType == vrl::D8UC1) {
            mask.at<unsigned char>(0, 1) = 1;
        } else if (maskType == vrl::D16UC1) {
            // The mask values 1, 7 and 3 differ between the types because a positive value of
            // whatever size selects its pixel once, without acting as a weight.
            mask.at<unsigned short>(0, 1) = 7;
        } else {
            mask.at<int>(0, 1) = 3;
        }
        // Only pixel 1, with channels 3, 3, 3, is selected, so bin 3 gets one count per channel.
        h(rgb, mask, counts);
        EXPECT_EQ(Counts(counts), (std::vector<double>{0, 0, 0, 3})) << maskType;
    }
    // Negative mask values select nothing; an empty mask selects everything.
    Matrix negative = MakeMatrix<int>(1, 2, vrl::D32SC1, {-1, -5});
    h(rgb, negative, counts);
    EXPECT_EQ(Counts(counts), (std::vector<double>{0, 0, 0, 0}));
    h(rgb, Matrix(), counts);
    EXPECT_EQ(Counts(counts), (std::vector<double>{1, 1, 1, 3}));
}

// Images of many rows are counted in chunks of rows on the pool, the mask's
// type settled per row: whole and masked counts of a two-channel image, with
// a mask of each type and a mask wider than the image, equal a direct count
// on one and on eight threads.
TEST(ImageHistogram, ChunksOfRowsCountLikeOneScanAtAnyThreadCount) {
    const int rows = 157;
    const int cols = 23;
    const uint64_t bins = 64;
    Matrix image(rows, cols, vrl::D16UC2);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            image.at<unsigned short>(y, x, 0) =
                static_cast<unsigned short>((y * 977 + x * 31) % 65536);
            image.at<unsigned short>(y, x, 1) = static_cast<unsigned short>((y * x * 13) % 65536);
        }
    }
    // Selects pixels whose residue is 0 or 1: in row 0, x = 0 gives 0 (on), x = 1 gives 3 (off)
    // and x = 2 gives 1 (on).
    const auto on = [](int y, int x) { return (y * 7 + x * 3) % 5 < 2; };
    const ImageHistogram h(65535.0, 0.0, bins);
    std::vector<double> whole(bins, 0.0);
    std::vector<double> masked(bins, 0.0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            for (int k = 0; k < 2; ++k) {
                // Bin: the value times bins / range, truncated, the top value
                // in the last bin.
                const double scaled = image.at<unsigned short>(y, x, k) * (double(bins) / 65535.0);
                // Without the min, 65535 would scale to about 64 and could index one past the last
                // bin, 63.
                const auto bin = std::min<uint64_t>(bins - 1, uint64_t(scaled));
                whole[bin] += 1.0;
                // The mask decides per pixel, so both channels of a pixel are counted or left out
                // together.
                masked[bin] += on(y, x) ? 1.0 : 0.0;
            }
        }
    }
    for (const char* threads : {"1", "8"}) {
        // Must be a named object: an unnamed temporary would be destroyed at the end of this
        // statement, before the histograms are computed.
        const mqt_test::ThreadCount scope(threads);
        Vector<double> counts;
        h(image, counts);
        EXPECT_EQ(Counts(counts), whole) << threads;
        for (vrl::MAT_TYPE maskType : {vrl::D8UC1, vrl::D16UC1, vrl::D32SC1}) {
            // Mask rows hold 26 elements against 23 in the image, so stepping through the mask by
            // the image's width would drift from the second row on.
            Matrix mask(rows, cols + 3, maskType);
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < cols + 3; ++x) {
                    // The three extra columns are always 0.
                    const int v = x < cols && on(y, x) ? 1 : 0;
                    if (maskType == vrl::D8UC1) {
                        mask.at<unsigned char>(y, x) = static_cast<unsigned char>(v);
                    } else if (maskType == vrl::D16UC1) {
                        mask.at<unsigned short>(y, x) = static_cast<unsigned short>(v);
                    } else {
                        mask.at<int>(y, x) = v;
                    }
                }
            }
            h(image, mask, counts);
            EXPECT_EQ(Counts(counts), masked) << threads << " threads, mask type " << maskType;
        }
    }
}

TEST(ImageHistogram, RefusesBadParametersAndInputs) {
    // Starts at a value other than the expected one, so the check below passes only if the thrown
    // exception's type is stored here.
    vrl::Exception::TYPE kind = vrl::Exception::MEMORY_ERROR;
    // The lambda merely constructs a temporary, so the bin count is rejected at construction,
    // although the message names operator().
    EXPECT_EQ(Thrown([] { ImageHistogram(1.0, 0.0, 0); }, &kind),
              "Error in ImageHistogram::operator(), numBins must be greater than 0");
    EXPECT_EQ(kind, vrl::Exception::PARAMETER_ERROR);

    const ImageHistogram h(4.0, 0.0, 4);
    Vector<double> counts;
    // Each case breaks one rule and keeps the rest valid; the 2 x 1 mask in the last one has
    // enough rows but too few columns.
    struct Case {
        Matrix source;
        Matrix mask;
        const char* message;
    } cases[] = {
        {Matrix(2, 2, vrl::D64FC1), Matrix(),
         "Error in ImageHistogram:operator(), src data depth must be D8U/D16U/D32F"},
        {Matrix(2, 2, vrl::D8UC1), Matrix(2, 2, vrl::D32FC1),
         "Error in ImageHistogram::operator(), mask data depth must be D16U/D32S"},
        {Matrix(2, 2, vrl::D8UC1), Matrix(2, 1, vrl::D8UC1),
         "Error in ImageHistogram::operator(), mask must cover src"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Thrown([&] { h(c.source, c.mask, counts); }, &kind), c.message);
        EXPECT_EQ(kind, vrl::Exception::ARGUMENT_ERROR);
    }
}

TEST(ImageHistogram, SegmentHistogramsKeepChannelsApartAndSkipUnlabelledPixels) {
    const ImageHistogram h(255.0, 0.0, 256);
    std::vector<double> all(256);
    std::iota(all.begin(), all.end(), 0.0);
    vrl::VectorC<Vector<double>> per;
    // Each 8-bit value v falls into bin v (scale 255 / 255).
    h(MakeMatrix<unsigned char>(1, 256, vrl::D8UC1, all), Labels(1, 256, std::vector<int>(256, 0)),
      1, per);
    ASSERT_EQ(per.size(), 1u);
    for (int v = 0; v < 256; ++v) {
        EXPECT_EQ(per[0][v], 1.0) << v;
    }

    // Segment histograms scale by (bins - 1) / range, here 3 / 4, so 3 gives 2.25 and bin 2,
    // whereas the pooled count above puts 3 in bin 3 with the same parameters.
    const ImageHistogram four(4.0, 0.0, 4);
    Matrix rgb = MakeMatrix<unsigned char>(1, 4, vrl::D8UC3, {0, 1, 2, 3, 3, 3, 4, 4, 4, 1, 1, 1});
    // Pixel 0 goes to segment 1 and pixel 1 to segment 0. Labels 7 and -1 lie outside the two
    // segments, so their pixels are dropped.
    four(rgb, Labels(1, 4, {1, 0, 7, -1}), 2, per);
    ASSERT_EQ(per.size(), 2u);
    // Three channels of four bins lie end to end, channel c starting at index 4 * c.
    ASSERT_EQ(per[0].size(), 12u);
    // Scale 3 / 4: 3 -> bin 2.
    EXPECT_EQ(Counts(per[0]), (std::vector<double>{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
    // Pixel (0, 1, 2) scales to 0, 0.75 and 1.5, that is bins 0, 0 and 1, at indices 0, 4 and 8 +
    // 1 = 9.
    EXPECT_EQ(Counts(per[1]), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}));

    EXPECT_EQ(Thrown([&] { four(rgb, vrl::Matrix_t<int>(), 2, per); }),
              "Error in ImageHistogram::operator(), segments is empty");
    EXPECT_EQ(Thrown([&] { four(rgb, vrl::Matrix_t<int>(1, 4, vrl::D32SC2), 2, per); }),
              "Error in ImageHistogram::operator(), segments channel must be 1");
    EXPECT_EQ(Thrown([&] {
                  four(rgb, Labels(1, 3, {0, 0, 0}), 2, per);
              }),
              "Error in ImageHistogram::operator(), segments must cover src");
}

TEST(HistogramIntersection, IsNormalisedByTheFirstHistogram) {
    const vrl::HistogramIntersection intersect;
    auto vec = [](std::vector<double> v) {
        Vector<double> out;
        // Gives out its length first, since std::copy writes into existing elements and does not
        // grow the target.
        out.Create(v.size());
        std::copy(v.begin(), v.end(), out.begin());
        return out;
    };
    const Vector<double> a = vec({1, 2, 3});
    EXPECT_DOUBLE_EQ(intersect(a, a), 1.0);
    // An empty first histogram sums to 0; the result is defined as 0 rather than 0 / 0.
    EXPECT_EQ(intersect(vec({0, 0, 0}), a), 0.0);
    // The bin-wise minimums sum to 1 and are divided by the first histogram's total of 4. The
    // fourth bin of the second histogram has no partner and is ignored.
    EXPECT_DOUBLE_EQ(intersect(vec({4, 0, 0}), vec({1, 1, 1, 9})), 0.25);
    // Swapping the shapes shows the asymmetry: the minimums again sum to 1, but the divisor is now
    // 3.
    EXPECT_DOUBLE_EQ(intersect(vec({1, 1, 1}), vec({4, 0, 0})), 1.0 / 3.0);
    EXPECT_EQ(Thrown([&] { intersect(a, vec({1})); }),
              "Error in HistogramIntersection::operator(), histogram b must be at least as long as "
              "histogram a");
}
