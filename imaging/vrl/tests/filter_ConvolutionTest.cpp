// The convolution frame and its Gaussian, Laplacian and LoG kernels.
#include "filter_Support.h"
#include "vrl/image_processing/GaussianFilter.h"
#include "vrl/image_processing/ImageFilter.h"
#include "vrl/image_processing/ImageFilterVH.h"
#include "vrl/image_processing/LaplacianFilter.h"
#include "vrl/image_processing/SharpenByLoGFilter.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace filter_test;
using vrl::Exception;
using vrl::Matrix;

namespace {

// A plain correlation with a tap list given by the test.
class TapFilter : public vrl::ImageFilter {
public:
    // Fills the base class's tap lists directly. dx and dy must have equal length, because one
    // loop reads both, and one entry per weight. size is passed on as given and is not derived
    // from the taps.
    TapFilter(std::vector<double> w, std::vector<int> dx, std::vector<int> dy, int size) {
        filter_.size = size;
        filter_.weights.Create(w.size());
        filter_.dx.Create(dx.size());
        filter_.dy.Create(dy.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            filter_.weights[i] = w[i];
        }
        for (std::size_t i = 0; i < dx.size(); ++i) {
            filter_.dx[i] = dx[i];
            filter_.dy[i] = dy[i];
        }
    }
};

// A subclass that keeps the per-pixel hook, to show the hook is honoured.
class DoublingFilter : public TapFilter {
public:
    using TapFilter::TapFilter;
    // Adds the source pixel to twice the weighted sum, a result that plain correlation cannot give
    // by accident.
    double CalculateFilteredValue(double centre, double sum) const override {
        return 2.0 * sum + centre;
    }
};

// A separable filter with kernels given by the test.
class SeparableFilter : public vrl::ImageFilterVH {
public:
    // Each pass takes its own weights and offsets, with one offset per weight; the sizes are the
    // tap counts.
    SeparableFilter(std::vector<double> hw, std::vector<int> ho, std::vector<double> vw,
                    std::vector<int> vo) {
        hWeights.Create(hw.size());
        hOffsets.Create(ho.size());
        vWeights.Create(vw.size());
        vOffsets.Create(vo.size());
        for (std::size_t i = 0; i < hw.size(); ++i) {
            hWeights[i] = hw[i];
            hOffsets[i] = ho[i];
        }
        for (std::size_t i = 0; i < vw.size(); ++i) {
            vWeights[i] = vw[i];
            vOffsets[i] = vo[i];
        }
        hSize = static_cast<int>(hw.size());
        vSize = static_cast<int>(vw.size());
    }
};

// The frame's rule written out pixel by pixel.
std::vector<double> NaiveCorrelation(const Matrix& src, const TapFilter& f) {
    const auto& t = f.filter();
    std::vector<double> out;
    for (int y = 0; y < src.rows(); ++y) {
        for (int x = 0; x < src.cols(); ++x) {
            double sum = 0.0;
            for (uint64_t i = 0; i < t.weights.size(); ++i) {
                sum += t.weights[i] * src.at<float>(Clamp(y + t.dy[i], src.rows() - 1),
                                                    Clamp(x + t.dx[i], src.cols() - 1));
            }
            // The sum is kept in double and rounded to float once, as the result is stored, so the
            // tests can compare for exact equality. Source pixels are read as float, so this works
            // for D32FC1 images.
            out.push_back(static_cast<float>(sum));
        }
    }
    return out;
}

} // namespace

// Each case must be stopped with its own message. The filter with one tap is refused although its
// image is fine. The empty Matrix is reported as an invalid source, whereas the separable filter
// further down reports the same input by its channels.
TEST(ConvolutionFrame, RefusesBadImagesAndKernelsInOrder) {
    const TapFilter one({1.0}, {0}, {0}, 1);
    const TapFilter two({0.5, 0.5}, {0, 1}, {0, 0}, 2);
    Matrix target;
    struct Case {
        const vrl::ImageFilter* filter;
        Matrix source;
        const char* message;
    } cases[] = {
        {&two, Matrix(), "Error in ImageFilter::operator(), src is invalid"},
        {&one, Matrix(2, 2, vrl::D8UC1), "Error in ImageFilter::operator(), filter is invalid"},
        {&two, Matrix(2, 2, vrl::D8UC3),
         "Error in ImageFilter::operator(), data channels must be 1"},
        {&two, Matrix(2, 2, vrl::D32SC1),
         "Error in ImageFilter::operator(), data depth must be 8U/16U/32F/64F"},
        {&two, Matrix(2, 2, vrl::D16SC1),
         "Error in ImageFilter::operator(), data depth must be 8U/16U/32F/64F"},
    };
    for (const Case& c : cases) {
        // Starts from another kind, so the check below cannot pass unless the thrown exception has
        // set it.
        Exception::TYPE kind = Exception::MEMORY_ERROR;
        EXPECT_EQ(Thrown([&] { (*c.filter)(c.source, target); }, &kind), c.message);
        EXPECT_EQ(kind, Exception::ARGUMENT_ERROR);
        EXPECT_EQ(target.rows(), 0) << "target untouched";
    }
}

TEST(ConvolutionFrame, SinglePixelImageReadsOnlyItsPixel) {
    // Whatever the offsets, clamping leads each tap to pixel (0, 0), so the weights simply add up:
    // 0.25 + 1.5 - 0.5 = 1.25, times 8 gives 10.
    const TapFilter f({0.25, 1.5, -0.5}, {-3, 0, 2}, {1, 0, -4}, 3);
    Matrix src = MakeMatrix<float>(1, 1, vrl::D32FC1, {8.0});
    Matrix out;
    f(src, out);
    EXPECT_FLOAT_EQ(out.at<float>(0, 0), 1.25f * 8.0f);
}

TEST(ConvolutionFrame, ReplicatesTheBorderColumn) {
    // Offsets -1, 0, +1 at column 0 read columns 0, 0 and 1.
    const TapFilter f({1.0, 10.0, 100.0}, {-1, 0, 1}, {0, 0, 0}, 3);
    Matrix src = MakeMatrix<float>(1, 3, vrl::D32FC1, {1, 2, 3});
    Matrix out;
    f(src, out);
    // The middle pixel gives 1 + 20 + 300 = 321, and the last one reads 2, 3, 3 and gives 2 + 30 +
    // 300 = 332.
    EXPECT_EQ(Values<float>(out), (std::vector<double>{211, 321, 332}));
}

// Integer results are cut off, not rounded, and held to the type's range: 254.9 gives 254, 0.5 x 3
// gives 1 and 70000 gives 65535. Float keeps its sign and fraction. In double, 1e300 x 1e300
// overflows to infinity and is stored as the largest finite value.
TEST(ConvolutionFrame, StoresSaturatedPerElementType) {
    struct Case {
        vrl::MAT_TYPE type;
        double weight;
        double pixel;
        double expected;
    } cases[] = {
        {vrl::D8UC1, -3.7, 1.0, 0.0},
        {vrl::D8UC1, 254.9, 1.0, 254.0},
        {vrl::D8UC1, 300.0, 1.0, 255.0},
        {vrl::D16UC1, 70000.0, 1.0, 65535.0},
        {vrl::D16UC1, 0.5, 3.0, 1.0},
        {vrl::D32FC1, -3.7, 1.0, -3.7f},
        {vrl::D64FC1, 1e300, 1e300, 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        // The second tap has weight 0 and adds nothing; it is there because the frame refuses a
        // filter with a single tap.
        const TapFilter f({c.weight, 0.0}, {0, 0}, {0, 0}, 1);
        Matrix src(1, 1, c.type);
        Matrix out;
        switch (src.depth()) {
        case vrl::D8U:
            src.at<unsigned char>(0, 0) = static_cast<unsigned char>(c.pixel);
            f(src, out);
            EXPECT_EQ(out.at<unsigned char>(0, 0), c.expected);
            break;
        case vrl::D16U:
            src.at<unsigned short>(0, 0) = static_cast<unsigned short>(c.pixel);
            f(src, out);
            EXPECT_EQ(out.at<unsigned short>(0, 0), c.expected);
            break;
        case vrl::D32F:
            src.at<float>(0, 0) = static_cast<float>(c.pixel);
            f(src, out);
            EXPECT_FLOAT_EQ(out.at<float>(0, 0), static_cast<float>(c.expected));
            break;
        default:
            src.at<double>(0, 0) = c.pixel;
            f(src, out);
            EXPECT_EQ(out.at<double>(0, 0), c.expected);
            break;
        }
        EXPECT_EQ(out.type(), c.type);
    }
}

TEST(ConvolutionFrame, MatchesThePixelByPixelRuleOnEveryEdge) {
    // Kernels wider than the image included: every tap reads a clamped pixel.
    const TapFilter small({1, -2, 3, 0.5, 0.25}, {-1, 1, 0, -2, 2}, {0, -1, 2, 1, -2}, 5);
    // Offsets reach 9 columns and 12 rows, beyond the largest image below, so clamping is needed
    // on each side.
    const TapFilter wide({0.1, 0.2, 0.3}, {-9, 7, 0}, {5, -8, 12}, 25);
    for (const TapFilter* f : {&small, &wide}) {
        for (auto [rows, cols] : {std::pair{1, 1}, {1, 6}, {5, 1}, {4, 7}, {9, 3}}) {
            // The seed depends on the size, so each size has its own image, the same on each run.
            Matrix src = RandomMatrix<float>(rows, cols, vrl::D32FC1, -10, 10, rows * 31 + cols);
            Matrix out;
            (*f)(src, out);
            EXPECT_EQ(Values<float>(out), NaiveCorrelation(src, *f)) << rows << "x" << cols;
        }
    }
}

TEST(ConvolutionFrame, FiltersTheRowsOfTheRegionOfInterestAndMayWriteItsSource) {
    Matrix src = RandomMatrix<float>(6, 5, vrl::D32FC1, 0, 100, 7);
    const TapFilter f({1.0, 1.0}, {0, 0}, {-1, 1}, 3);
    // Taken from the untouched source before the in-place run and before the region is set, so it
    // can serve as reference for both.
    const std::vector<double> whole = NaiveCorrelation(src, f);

    Matrix copy;
    src.CloneTo(copy);
    // Source and target are one image: a row written too early would spoil the sums of the row
    // below, which still needs the old values.
    f(copy, copy);
    EXPECT_EQ(Values<float>(copy), whole);

    // Rows 2 and 3 are filtered, but their taps at -1 and +1 reach rows 1 and 4. Equality with the
    // whole-image result means that those are read as real neighbours and not clamped at the
    // region's edge. Results stay at their image coordinates.
    src.setRoi(vrl::Rect(0, 2, 5, 2));
    Matrix out;
    f(src, out);
    for (int y = 2; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(out.at<float>(y, x), whole[y * 5 + x]);
        }
    }
}

// Rows go to the pool in pieces, each with its own row ring: at one, three
// and eight threads every row equals the pixel-by-pixel rule, in place and
// within a region of interest too.
TEST(ConvolutionFrame, MatchesThePixelByPixelRuleAtAnyThreadCount) {
    // Taps reach five rows up and four down, so each piece needs source rows that belong to its
    // neighbours. In place, those rows must be read before another thread overwrites them.
    const TapFilter f({1, -2, 3, 0.5, 0.25}, {-1, 1, 0, -3, 2}, {0, -1, 4, 1, -5}, 9);
    Matrix src = RandomMatrix<float>(181, 97, vrl::D32FC1, -10, 10, 4242);
    const std::vector<double> whole = NaiveCorrelation(src, f);
    for (const char* threads : {"1", "3", "8"}) {
        const mqt_test::ThreadCount scope(threads);
        Matrix out;
        f(src, out);
        EXPECT_EQ(Values<float>(out), whole) << threads << " threads";
        Matrix copy;
        src.CloneTo(copy);
        f(copy, copy);
        EXPECT_EQ(Values<float>(copy), whole) << threads << " threads, in place";
        Matrix part(src);
        // Covers rows 37 to 137. The region is set on part because src is filtered whole again for
        // the next thread count.
        part.setRoi(vrl::Rect(0, 37, 97, 101));
        Matrix roiOut;
        f(part, roiOut);
        for (int y = 37; y < 138; ++y) {
            for (int x = 0; x < 97; ++x) {
                ASSERT_EQ(roiOut.at<float>(y, x), whole[y * 97 + x]) << threads << ": " << y;
            }
        }
    }
}

TEST(ConvolutionFrame, HonoursAnOverriddenPixelRule) {
    const DoublingFilter f({1.0, 1.0}, {-1, 1}, {0, 0}, 3);
    Matrix src = MakeMatrix<float>(1, 3, vrl::D32FC1, {1, 2, 4});
    Matrix out;
    f(src, out);
    // Column 0 reads 1 (clamped) and 2, so the sum is 3 and the rule gives 2 x 3 + 1 = 7; the
    // others follow with sums 5 and 6.
    EXPECT_EQ(Values<float>(out), (std::vector<double>{2 * 3 + 1, 2 * 5 + 2, 2 * 6 + 4}));
}

TEST(SeparableFilter, TruncatesTheHorizontalPassForIntegerImages) {
    // (0.5, 0.5) at (0, 1) on the row 1, 2 stores 1 (1.5 truncated), then 2.
    const SeparableFilter f({0.5, 0.5}, {0, 1}, {1.0, 0.0}, {0, 1});
    Matrix src = MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, {1, 2});
    Matrix out;
    f(src, out);
    EXPECT_EQ(Values<unsigned char>(out), (std::vector<double>{1, 2}));
    // The vertical pass adds the truncated rows: 2 x 1 = 2, not 3.
    const SeparableFilter g({0.5, 0.5}, {0, 1}, {1.0, 1.0}, {0, 1});
    g(src, out);
    EXPECT_EQ(out.at<unsigned char>(0, 0), 2);
}

// The separable frame accepts fewer depths than the plain one: double images are refused here,
// while the last check passes one through a TapFilter without an exception. Messages carry the
// ImageFilter name in both frames.
TEST(SeparableFilter, RefusesDoubleImagesAndShortVerticalKernels) {
    const SeparableFilter f({0.5, 0.5}, {0, 1}, {0.5, 0.5}, {0, 1});
    const SeparableFilter shortV({0.5, 0.5}, {0, 1}, {1.0}, {0});
    Matrix out;
    EXPECT_EQ(Thrown([&] { f(Matrix(2, 2, vrl::D64FC1), out); }),
              "Error in ImageFilter::operator(), data depth must be 8U/16U/32F");
    EXPECT_EQ(Thrown([&] { shortV(Matrix(2, 2, vrl::D8UC1), out); }),
              "Error in ImageFilter::operator(), filter is invalid");
    EXPECT_EQ(Thrown([&] { f(Matrix(), out); }),
              "Error in ImageFilter::operator(), data channels must be 1");
    const TapFilter plain({0.5, 0.5}, {0, 1}, {0, 0}, 2);
    EXPECT_EQ(Thrown([&] { plain(Matrix(2, 2, vrl::D64FC1), out); }), "none");
}

TEST(SeparableFilter, EqualsTheTwoPassRuleOnFloatImages) {
    const SeparableFilter f({0.2, 0.5, 0.3}, {-1, 0, 2}, {0.6, 0.1, 0.3}, {-2, 0, 1});
    Matrix src = RandomMatrix<float>(5, 4, vrl::D32FC1, 0, 50, 3);
    Matrix out;
    f(src, out);
    const double hw[] = {0.2, 0.5, 0.3};
    const int ho[] = {-1, 0, 2};
    const double vw[] = {0.6, 0.1, 0.3};
    const int vo[] = {-2, 0, 1};
    std::vector<float> tmp(20);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 4; ++x) {
            double s = 0.0;
            for (int i = 0; i < 3; ++i) {
                s += hw[i] * src.at<float>(y, Clamp(x + ho[i], 3));
            }
            // The first pass is rounded to float before the second reads it. Keeping double here
            // could change the last bit and break the exact comparison below.
            tmp[y * 4 + x] = static_cast<float>(s);
        }
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 4; ++x) {
            double s = 0.0;
            for (int i = 0; i < 3; ++i) {
                s += vw[i] * tmp[Clamp(y + vo[i], 4) * 4 + x];
            }
            EXPECT_EQ(out.at<float>(y, x), static_cast<float>(s));
        }
    }
}

TEST(GaussianFilter, SigmaOneGivesANormalisedSymmetricFiveTapKernelSharedByBothPasses) {
    const vrl::GaussianFilter g(1.0);
    ASSERT_EQ(g.verticalSize(), 5);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.verticalOffsets()[i], i - 2);
        EXPECT_DOUBLE_EQ(g.verticalWeights()[i], g.verticalWeights()[4 - i]);
        sum += g.verticalWeights()[i];
    }
    EXPECT_NEAR(sum, 1.0, 1e-15);
    // Equal addresses, not just equal values: both passes use the same storage, so changing one
    // kernel would change the other.
    EXPECT_EQ(g.horizontalWeights().data(), g.verticalWeights().data());
    EXPECT_EQ(g.horizontalOffsets().data(), g.verticalOffsets().data());
    EXPECT_EQ(g.horizontalSize(), 5);
    // The divisor is 2 pi with eleven decimals. EXPECT_DOUBLE_EQ allows four units in the last
    // place, so a Gaussian computed with full-precision pi would fail here.
    EXPECT_DOUBLE_EQ(vrl::GaussianFilter::Gaussian(0.0, 1.0), 1.0 / 6.28318530718);
}

// Sigma grows by 0.3 for each step of two in size: 3 gives 0.8, 5 gives 1.1, 7 gives 1.4. Even
// sizes count as the next odd one, so 4 gives 1.1, and sizes of 1 or less give 0.5.
TEST(GaussianFilter, KernelSizesFollowSigmaAndBack) {
    const std::pair<double, int> sizes[] = {{0.0, 3}, {0.5, 3},  {0.8, 3}, {1.0, 5},
                                            {1.1, 5}, {1.25, 7}, {1.4, 7}, {2.0, 11}};
    for (auto [sigma, size] : sizes) {
        EXPECT_EQ(vrl::GaussianFilter::GetFilterSizeFromSigma(sigma), size) << sigma;
    }
    const std::pair<int, double> sigmas[] = {{-4, 0.5}, {1, 0.5}, {2, 0.8}, {3, 0.8},  {4, 1.1},
                                             {5, 1.1},  {6, 1.4}, {7, 1.4}, {10, 2.0}, {11, 2.0}};
    for (auto [size, sigma] : sigmas) {
        EXPECT_NEAR(vrl::GaussianFilter::GetSigmaFromSize(size), sigma, 1e-12) << size;
    }
    // Odd sizes must survive the round trip: a tiny rounding error in sigma must not tip the
    // result into the next size. Even sizes cannot, as they share a sigma with the next odd one.
    for (int size = 3; size < 40; size += 2) {
        EXPECT_EQ(vrl::GaussianFilter::GetFilterSizeFromSigma(
                      vrl::GaussianFilter::GetSigmaFromSize(size)),
                  size);
    }
}

TEST(GaussianFilter, LeavesAFlatImageFlatAndSmoothsASpike) {
    // A 7-tap kernel on a 3 x 4 image, so clamped border reads are part of the sum. Losses from
    // the two truncations may bring 1000 down to 998.
    Matrix flat = MakeMatrix<unsigned short>(3, 4, vrl::D16UC1, std::vector<double>(12, 1000));
    Matrix out;
    vrl::GaussianFilter(1.4)(flat, out);
    // Weights that sum to 1 up to rounding, truncated after each pass.
    for (double v : Values<unsigned short>(out)) {
        EXPECT_NEAR(v, 999, 1);
    }
    std::vector<double> spike(25, 0.0);
    // Index 12 is row 2, column 2, the centre, so the kernel's symmetry shows in equal neighbours
    // on opposite sides.
    spike[12] = 100.0;
    Matrix img = MakeMatrix<float>(5, 5, vrl::D32FC1, spike);
    vrl::GaussianFilter(1.0)(img, out);
    EXPECT_LT(out.at<float>(2, 2), 100.0f);
    EXPECT_GT(out.at<float>(2, 2), out.at<float>(2, 3));
    EXPECT_FLOAT_EQ(out.at<float>(2, 1), out.at<float>(2, 3));
    EXPECT_FLOAT_EQ(out.at<float>(1, 2), out.at<float>(3, 2));
}

// The centre gives 4 x 10 - 4 x 50 = -160, kept in float but stored as 0 in 8 bits. Pixel (0, 1)
// reads itself as its upper neighbour and gives 10 + 10 + 10 + 50 - 40 = 40 in both types.
TEST(LaplacianFilter, ClipsNegativeResponsesOnlyForIntegerImages) {
    const vrl::LaplacianFilter lap;
    ASSERT_EQ(lap.filter().weights.size(), 9u);
    EXPECT_EQ(lap.filter().size, 3);
    const double kernel[] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(lap.filter().weights[k], kernel[k]);
        EXPECT_EQ(lap.filter().dx[k], k % 3 - 1);
        EXPECT_EQ(lap.filter().dy[k], k / 3 - 1);
    }
    std::vector<double> spot(9, 10.0);
    spot[4] = 50.0;
    Matrix out;
    lap(MakeMatrix<float>(3, 3, vrl::D32FC1, spot), out);
    EXPECT_FLOAT_EQ(out.at<float>(1, 1), -160.0f);
    EXPECT_FLOAT_EQ(out.at<float>(0, 1), 40.0f);
    lap(MakeMatrix<unsigned char>(3, 3, vrl::D8UC1, spot), out);
    EXPECT_EQ(out.at<unsigned char>(1, 1), 0);
    EXPECT_EQ(out.at<unsigned char>(0, 1), 40);
}

// Sigma 1.0 gives a 7 x 7 kernel, stored row by row: index 0 is offset (-3, -3), index 24 the
// centre and 23 its left neighbour. A zero sum keeps sharpening from shifting the overall
// brightness.
TEST(SharpenByLoGFilter, KernelSizesAndZeroSum) {
    const std::pair<double, int> sizes[] = {{0.3, 5}, {0.5, 5}, {1.0, 7}, {1.5, 9}, {2.0, 13}};
    for (auto [sigma, size] : sizes) {
        EXPECT_EQ(vrl::SharpenByLoGFilter::CalcFilterSize(sigma), size) << sigma;
    }
    const vrl::SharpenByLoGFilter f(1.0, 2.5);
    ASSERT_EQ(f.filter().weights.size(), 49u);
    double sum = 0.0;
    for (uint64_t i = 0; i < 49; ++i) {
        sum += f.filter().weights[i];
    }
    EXPECT_NEAR(sum, 0.0, 1e-15);
    // The centre tap is the most negative one (the LoG minus its mean).
    EXPECT_LT(f.filter().weights[24], f.filter().weights[23]);
    EXPECT_EQ(f.filter().dx[0], -3);
    EXPECT_EQ(f.filter().dy[0], -3);
    // Here 2 pi has full double precision, unlike the shorter constant that the Gaussian test
    // expects; the two are not interchangeable under this comparison.
    EXPECT_DOUBLE_EQ(vrl::SharpenByLoGFilter::CalculateLoG(0, 0, 1.0), -2.0 / 6.283185307179586);
}

TEST(SharpenByLoGFilter, KeepsFlatAreasAndIgnoresTheGuidance) {
    const vrl::SharpenByLoGFilter f(1.0, 3.0);
    // On a flat image the zero-sum kernel responds with about 0, so each pixel keeps its value up
    // to rounding.
    Matrix flat = MakeMatrix<float>(6, 6, vrl::D32FC1, std::vector<double>(36, 77.0));
    Matrix out;
    f(flat, out);
    for (double v : Values<float>(out)) {
        EXPECT_NEAR(v, 77.0, 1e-4);
    }
    Matrix img = RandomMatrix<float>(5, 8, vrl::D32FC1, 0, 255, 11);
    Matrix plain;
    Matrix guided;
    f(img, plain);
    // The guidance is 2 x 2 against a 5 x 8 image, so it must not be checked for size either.
    f(img, RandomMatrix<float>(2, 2, vrl::D32FC1, 0, 1, 2), guided);
    EXPECT_EQ(Values<float>(plain), Values<float>(guided));
    // A bright dot gets brighter, the ring outside the LoG's centre darker.
    std::vector<double> dot(49, 100.0);
    // The dot stands 50 above its surroundings, so the response at the centre is 50 times the
    // negative centre weight. The output still rises, which means that the response is subtracted
    // from the pixel. Two columns away the weight is positive and the pixel drops.
    dot[24] = 150.0;
    f(MakeMatrix<float>(7, 7, vrl::D32FC1, dot), out);
    EXPECT_GT(out.at<float>(3, 3), 150.0f);
    EXPECT_LT(out.at<float>(3, 5), 100.0f);
}
