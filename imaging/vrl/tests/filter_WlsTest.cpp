// Weighted-least-squares smoothing.
#include "filter_Support.h"
#include "vrl/image_processing/FastWlsFilter.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace filter_test;
using vrl::FastWlsFilter;
using vrl::Matrix;

namespace {

// The filter's rule line by line, as written: gather a line, build its
// system from the guidance, solve it, scatter it back.
template <typename T>
std::vector<double> NaiveWls(const FastWlsFilter& f, const Matrix& src, const Matrix& guide) {
    const int rows = src.rows();
    const int cols = src.cols();
    const int ch = src.channels();
    const int gch = guide.channels();
    std::vector<float> work(static_cast<std::size_t>(rows) * cols * ch);
    for (int y = 0; y < rows; ++y) {
        for (int i = 0; i < cols * ch; ++i) {
            work[(y * cols) * ch + i] = static_cast<float>(src.ptr<T>(y)[i]);
        }
    }
    auto weightOf = [&](int y0, int x0, int y1, int x1, float w) {
        float d = 0.0f;
        for (int k = 0; k < gch; ++k) {
            const float diff = static_cast<float>(guide.at<T>(y1, x1, k)) -
                               static_cast<float>(guide.at<T>(y0, x0, k));
            d += diff * diff;
        }
        const uint64_t index =
            d < float(FastWlsFilter::kTableSize) ? uint64_t(d) : FastWlsFilter::kTableSize - 1;
        return f.blfKernel()[index] * -w;
    };
    auto solveLines = [&](bool vertical, float w) {
        const int lines = vertical ? cols : rows;
        const int n = vertical ? rows : cols;
        std::vector<float> a(n), b(n), c(n), cc(n), x(n);
        for (int line = 0; line < lines; ++line) {
            auto pos = [&](int i) { return vertical ? std::pair{i, line} : std::pair{line, i}; };
            a[0] = 0.0f;
            for (int i = 1; i < n; ++i) {
                auto [y0, x0] = pos(i - 1);
                auto [y1, x1] = pos(i);
                const float wt = weightOf(y0, x0, y1, x1, w);
                a[i] = wt;
                c[i - 1] = wt;
                b[i - 1] = 1.0f - a[i - 1] - wt;
            }
            b[n - 1] = 1.0f - a[n - 1];
            c[n - 1] = 0.0f;
            for (int k = 0; k < ch; ++k) {
                cc = c;
                for (int i = 0; i < n; ++i) {
                    auto [yy, xx] = pos(i);
                    x[i] = work[(yy * cols + xx) * ch + k];
                }
                f.SolveTridiagonal(x.data(), a.data(), b.data(), cc.data(), n);
                for (int i = 0; i < n; ++i) {
                    auto [yy, xx] = pos(i);
                    work[(yy * cols + xx) * ch + k] = x[i];
                }
            }
        }
    };
    for (int t = 0; t < f.numIterations(); ++t) {
        solveLines(true, f.IterationWeight(t));
        solveLines(false, f.IterationWeight(t));
    }
    std::vector<double> out;
    for (float v : work) {
        if constexpr (std::is_same_v<T, unsigned char>) {
            out.push_back(v > 255.0f ? 255 : (v > 0.0f ? std::trunc(v) : 0));
        } else if constexpr (std::is_same_v<T, unsigned short>) {
            out.push_back(v > 65535.0f ? 65535 : (v > 0.0f ? std::trunc(v) : 0));
        } else {
            out.push_back(v);
        }
    }
    return out;
}

} // namespace

TEST(FastWlsFilter, RangeWeightTableFollowsTheSigma) {
    const FastWlsFilter f(0.1f, 1.0f, 1, false);
    ASSERT_EQ(f.blfKernel().size(), 195076u);
    EXPECT_FLOAT_EQ(f.sigmaColor(), 25.5f);
    EXPECT_EQ(f.blfKernel()[0], 1.0f);
    for (uint64_t i : {1u, 100u, 650u, 195075u}) {
        EXPECT_EQ(f.blfKernel()[i], std::exp(-std::sqrt(static_cast<float>(i)) / 25.5f)) << i;
    }
}

// A band's tone reproduction and its detail compensation smooth with the
// same sigma: one table serves both, another sigma has its own, and a table
// made after the filters of its sigma are gone holds the same values. (Sigmas
// no other code uses, so that the counts are the test's own.)
TEST(FastWlsFilter, FiltersOfOneSigmaShareTheirRangeWeightTable) {
    std::vector<float> before;
    {
        const FastWlsFilter first(0.0371f, 30.0f, 1, false);
        const FastWlsFilter second(0.0371f, 200.0f, 1, false, 65535.0);
        const FastWlsFilter other(0.0913f, 30.0f, 1, false);
        EXPECT_EQ(first.blfKernel().data(), second.blfKernel().data());
        EXPECT_NE(first.blfKernel().data(), other.blfKernel().data());
        EXPECT_EQ(first.blfKernel().useCount(), 3);
        before.assign(first.blfKernel().data(),
                      first.blfKernel().data() + first.blfKernel().size());
    }
    // The table went with its last filter: the next filter of its sigma
    // makes it again, held by the list and by that filter alone.
    const FastWlsFilter again(0.0371f, 30.0f, 1, false);
    EXPECT_EQ(again.blfKernel().useCount(), 2);
    ASSERT_EQ(again.blfKernel().size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), again.blfKernel().data()));
    EXPECT_EQ(again.blfKernel()[650], std::exp(-std::sqrt(650.0f) / (0.0371f * 255.0f)));
}

TEST(FastWlsFilter, DecayingWeightsSplitLambdaOverTheIterations) {
    const FastWlsFilter decay(0.1f, 0.63f, 3, true);
    const double expected[] = {48.0 / 63.0, 12.0 / 63.0, 3.0 / 63.0};
    double total = 0.0;
    for (int t = 0; t < 3; ++t) {
        EXPECT_NEAR(decay.IterationWeight(t), 0.63 * expected[t], 1e-7) << t;
        total += decay.IterationWeight(t);
    }
    EXPECT_NEAR(total, 0.63, 1e-6);
    const FastWlsFilter plain(0.1f, 0.63f, 3, false);
    EXPECT_EQ(plain.IterationWeight(2), 0.63f);
    // Many iterations: the first takes three quarters, nothing overflows.
    const FastWlsFilter many(0.1f, 1.0f, 600, true);
    EXPECT_NEAR(many.IterationWeight(0), 0.75, 1e-6);
    EXPECT_TRUE(std::isfinite(many.IterationWeight(599)));
}

TEST(FastWlsFilter, FlatGuidanceSmoothsWithStrengthLambda) {
    // One row: [0, 3, 0] solves (2 -1 0 / -1 3 -1 / 0 -1 2) x = b.
    const FastWlsFilter f(0.1f, 1.0f, 1, false);
    Matrix src = MakeMatrix<float>(1, 3, vrl::D32FC1, {0, 3, 0});
    Matrix flat = MakeMatrix<float>(1, 3, vrl::D32FC1, {5, 5, 5});
    Matrix out;
    f(src, flat, out);
    const std::vector<double> v = Values<float>(out);
    EXPECT_NEAR(v[0], 0.75, 1e-6);
    EXPECT_NEAR(v[1], 1.5, 1e-6);
    EXPECT_NEAR(v[2], 0.75, 1e-6);
}

TEST(FastWlsFilter, MatchesTheLineByLineSolveExactly) {
    const FastWlsFilter f(0.08f, 2.0f, 3, true);
    Matrix rgb = RandomMatrix<float>(9, 13, vrl::D32FC3, 0, 255, 5);
    Matrix out;
    f(rgb, Matrix(), out);
    EXPECT_EQ(Values<float>(out), NaiveWls<float>(f, rgb, rgb));

    // More columns than one strip of the vertical pass, a one-channel guide.
    Matrix wide = RandomMatrix<unsigned char>(4, 700, vrl::D8UC1, 0, 255, 6);
    Matrix guide = RandomMatrix<unsigned char>(4, 700, vrl::D8UC1, 0, 255, 7);
    f(wide, guide, out);
    EXPECT_EQ(Values<unsigned char>(out), NaiveWls<unsigned char>(f, wide, guide));

    // Three-channel image, one-channel guidance.
    Matrix rgb16 = RandomMatrix<unsigned short>(6, 5, vrl::D16UC3, 0, 65535, 8);
    Matrix g16 = RandomMatrix<unsigned short>(6, 5, vrl::D16UC1, 0, 300, 9);
    f(rgb16, g16, out);
    EXPECT_EQ(Values<unsigned short>(out), NaiveWls<unsigned short>(f, rgb16, g16));

    // One iteration in place: the source is read while its matrix becomes
    // the target.
    const FastWlsFilter once(0.08f, 2.0f, 1, false);
    const std::vector<double> onceExpected[2] = {NaiveWls<unsigned short>(once, rgb16, g16),
                                                 NaiveWls<float>(once, rgb, rgb)};
    once(rgb16, g16, rgb16);
    EXPECT_EQ(Values<unsigned short>(rgb16), onceExpected[0]);
    once(rgb, Matrix(), rgb);
    EXPECT_EQ(Values<float>(rgb), onceExpected[1]);

    // The vertical pass shares out tiles of columns and the horizontal one
    // blocks of rows among the threads that take part: one, two, eight and
    // every thread give the line-by-line result, for one and for three
    // channels, with a last tile that is not full; the larger images (a
    // one-channel map guided by a colour image, as the defocus map is, and
    // a self-guided colour image) are large enough for both passes to be
    // shared out.
    Matrix wideRgb = RandomMatrix<float>(5, 700, vrl::D32FC3, 0, 255, 10);
    Matrix map = RandomMatrix<unsigned char>(40, 700, vrl::D8UC1, 0, 255, 14);
    Matrix colourGuide = RandomMatrix<unsigned char>(40, 700, vrl::D8UC3, 0, 255, 15);
    Matrix largeRgb = RandomMatrix<float>(24, 700, vrl::D32FC3, 0, 255, 16);
    const std::vector<double> expected[4] = {
        NaiveWls<unsigned char>(f, wide, guide), NaiveWls<float>(f, wideRgb, wideRgb),
        NaiveWls<unsigned char>(f, map, colourGuide), NaiveWls<float>(f, largeRgb, largeRgb)};
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const char* threads : {"1", "2", "8", all.c_str()}) {
        const mqt_test::ThreadCount scope(threads);
        f(wide, guide, out);
        EXPECT_EQ(Values<unsigned char>(out), expected[0]) << threads << " threads";
        f(wideRgb, Matrix(), out);
        EXPECT_EQ(Values<float>(out), expected[1]) << threads << " threads";
        f(map, colourGuide, out);
        EXPECT_EQ(Values<unsigned char>(out), expected[2]) << threads << " threads";
        f(largeRgb, Matrix(), out);
        EXPECT_EQ(Values<float>(out), expected[3]) << threads << " threads";
    }

    // With several iterations an image of enough rows is solved in bands of
    // rows, the vertical solves handed from band to band strip by strip:
    // up to one band a thread (two at two threads, eight at eight), a last
    // band, strip and block that are not full, for one channel guided by
    // a colour image and for a self-guided colour image; with one weight
    // for every iteration (whose eliminations are made once) for both.
    Matrix tallMap = RandomMatrix<unsigned char>(203, 333, vrl::D8UC1, 0, 255, 17);
    Matrix tallGuideRgb = RandomMatrix<unsigned char>(203, 333, vrl::D8UC3, 0, 255, 18);
    Matrix tallColour = RandomMatrix<float>(150, 110, vrl::D32FC3, 0, 255, 19);
    const FastWlsFilter steady(0.05f, 30.0f, 4, false);
    const std::vector<double> banded[4] = {NaiveWls<unsigned char>(f, tallMap, tallGuideRgb),
                                           NaiveWls<unsigned char>(steady, tallMap, tallGuideRgb),
                                           NaiveWls<float>(f, tallColour, tallColour),
                                           NaiveWls<float>(steady, tallColour, tallColour)};
    for (const char* threads : {"1", "2", "8", all.c_str()}) {
        const mqt_test::ThreadCount scope(threads);
        f(tallMap, tallGuideRgb, out);
        EXPECT_EQ(Values<unsigned char>(out), banded[0]) << threads << " threads";
        steady(tallMap, tallGuideRgb, out);
        EXPECT_EQ(Values<unsigned char>(out), banded[1]) << threads << " threads";
        f(tallColour, Matrix(), out);
        EXPECT_EQ(Values<float>(out), banded[2]) << threads << " threads";
        steady(tallColour, Matrix(), out);
        EXPECT_EQ(Values<float>(out), banded[3]) << threads << " threads";
    }

    // The horizontal pass solves blocks of rows side by side: more rows than
    // one block, a last block that is not full and a row length that is not
    // a multiple of four, with the weights looked up once (three iterations)
    // and for each solve (one), for one channel and for three.
    Matrix tall = RandomMatrix<unsigned char>(37, 23, vrl::D8UC1, 0, 255, 11);
    Matrix tallGuide = RandomMatrix<unsigned char>(37, 23, vrl::D8UC1, 0, 255, 12);
    Matrix tallRgb = RandomMatrix<float>(21, 10, vrl::D32FC3, 0, 255, 13);
    for (const FastWlsFilter* filter : {&f, &once, &steady}) {
        filter->operator()(tall, tallGuide, out);
        EXPECT_EQ(Values<unsigned char>(out), NaiveWls<unsigned char>(*filter, tall, tallGuide));
        filter->operator()(tallRgb, Matrix(), out);
        EXPECT_EQ(Values<float>(out), NaiveWls<float>(*filter, tallRgb, tallRgb));
    }
}

TEST(FastWlsFilter, OneIterationWritesATargetThatIsItsSourceOrGuidanceInItsOwnBuffer) {
    // Which matrix is the target, whether another matrix also holds its
    // buffer, and whether the result may then go into that buffer: only
    // with one iteration, a target of the source's type and a buffer no
    // other matrix holds (whose holder keeps its pixels otherwise).
    enum Target { kSource, kGuidance, kSelfGuided };
    struct Case {
        const char* name;
        Target target;
        int iterations;
        int guideChannels;
        bool shared;
        bool inOwnBuffer;
    };
    const Case cases[] = {
        {"the source", kSource, 1, 1, false, true},
        {"the guidance", kGuidance, 1, 1, false, true},
        {"self-guided", kSelfGuided, 1, 1, false, true},
        {"the source, its buffer shared", kSource, 1, 1, true, false},
        {"the guidance, its buffer shared", kGuidance, 1, 1, true, false},
        {"the source, three iterations", kSource, 3, 1, false, false},
        {"the guidance, three iterations", kGuidance, 3, 1, false, false},
        {"a guidance of other channels", kGuidance, 1, 3, false, false},
    };
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const Case& c : cases) {
        const FastWlsFilter f(0.08f, 2.0f, c.iterations, false);
        const vrl::MAT_TYPE guideType = c.guideChannels == 1 ? vrl::D16UC1 : vrl::D16UC3;
        // Large enough for both passes to be shared out among the threads.
        const Matrix source0 = RandomMatrix<unsigned short>(40, 700, vrl::D16UC1, 0, 65535, 21);
        const Matrix guide0 = RandomMatrix<unsigned short>(40, 700, guideType, 0, 255, 22);
        const std::vector<double> expected =
            NaiveWls<unsigned short>(f, source0, c.target == kSelfGuided ? source0 : guide0);
        for (const char* threads : {"1", "2", "8", all.c_str()}) {
            const mqt_test::ThreadCount scope(threads);
            Matrix source, guide;
            source0.CloneTo(source);
            guide0.CloneTo(guide);
            Matrix& target = c.target == kGuidance ? guide : source;
            const std::vector<double> before = Values<unsigned short>(target);
            const Matrix holder = c.shared ? target : Matrix();
            const void* buffer = target.data();
            if (c.target == kSelfGuided) {
                f(source, Matrix(), source);
            } else {
                f(source, guide, target);
            }
            EXPECT_EQ(Values<unsigned short>(target), expected) << c.name << ", " << threads;
            EXPECT_EQ(target.data() == buffer, c.inOwnBuffer) << c.name << ", " << threads;
            if (c.shared) {
                EXPECT_EQ(Values<unsigned short>(holder), before) << c.name << ", " << threads;
            }
        }
    }
}

TEST(FastWlsFilter, OneIterationOfEveryHeightGivesTheLineByLineSolve) {
    // One iteration solves the bottom rows down and across before the top
    // ones, in a work image of about half the rows: heights just below,
    // at and above the smallest so split, a bottom part much taller than
    // the top, one and three channels, the result into a new matrix, the
    // source or the guidance (which the bottom rows' results write over
    // before the top rows are swept), on one, two, eight and every thread.
    enum Target { kNew, kSource, kGuidance };
    const FastWlsFilter f(0.08f, 2.0f, 1, false);
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const int rows : {15, 16, 17, 31, 47, 64}) {
        for (const vrl::MAT_TYPE type : {vrl::D16UC1, vrl::D16UC3}) {
            const unsigned seed = unsigned(rows * 4 + (type == vrl::D16UC1 ? 0 : 1));
            const Matrix source0 = RandomMatrix<unsigned short>(rows, 75, type, 0, 65535, seed);
            const Matrix guide0 =
                RandomMatrix<unsigned short>(rows, 75, vrl::D16UC1, 0, 255, seed + 100);
            const std::vector<double> expected = NaiveWls<unsigned short>(f, source0, guide0);
            for (const Target target : {kNew, kSource, kGuidance}) {
                if (target == kGuidance && type != vrl::D16UC1) {
                    continue;
                }
                for (const char* threads : {"1", "2", "8", all.c_str()}) {
                    const mqt_test::ThreadCount scope(threads);
                    Matrix source, guide, out;
                    source0.CloneTo(source);
                    guide0.CloneTo(guide);
                    Matrix& into = target == kNew ? out : (target == kSource ? source : guide);
                    f(source, guide, into);
                    EXPECT_EQ(Values<unsigned short>(into), expected)
                        << rows << " rows, " << source0.channels() << " channels, target "
                        << int(target) << ", " << threads << " threads";
                }
            }
        }
    }
}

TEST(FastWlsFilter, OneChannelGuidanceGivesTheLineByLineSolveAtEveryWidth) {
    // One-channel 8- and 16-bit guidance has its range weights looked up
    // several pixels at a time: rows of every remainder of eight in both
    // passes, 16-bit distances within the table and far beyond it, the
    // weights looked up for each solve (one iteration) and once (two).
    for (const int iterations : {1, 2}) {
        const FastWlsFilter f(0.08f, 2.0f, iterations, false);
        for (int cols = 9; cols <= 17; ++cols) {
            const unsigned seed = unsigned(cols * 10 + iterations);
            Matrix out;
            const Matrix src16 =
                RandomMatrix<unsigned short>(11, cols, vrl::D16UC1, 0, 65535, seed);
            for (const double top : {255.0, 700.0, 65535.0}) {
                const Matrix g16 =
                    RandomMatrix<unsigned short>(11, cols, vrl::D16UC1, 0, top, seed + 1);
                f(src16, g16, out);
                EXPECT_EQ(Values<unsigned short>(out), NaiveWls<unsigned short>(f, src16, g16))
                    << iterations << " iterations, " << cols << " columns, guidance to " << top;
            }
            const Matrix src8 = RandomMatrix<unsigned char>(11, cols, vrl::D8UC1, 0, 255, seed + 2);
            const Matrix g8 = RandomMatrix<unsigned char>(11, cols, vrl::D8UC1, 0, 255, seed + 3);
            f(src8, g8, out);
            EXPECT_EQ(Values<unsigned char>(out), NaiveWls<unsigned char>(f, src8, g8))
                << iterations << " iterations, " << cols << " columns, 8 bits";
        }
    }
}

TEST(FastWlsFilter, StaysInsideItsTablesAndBuffersAtEveryEdge) {
    // 16-bit differences lie far beyond the table: the last entry is used.
    const FastWlsFilter f(0.1f, 1.5f, 2, false);
    for (auto [rows, cols] : {std::pair{1, 1}, {1, 8}, {8, 1}, {2, 2}, {5, 3}}) {
        Matrix src = RandomMatrix<unsigned short>(rows, cols, vrl::D16UC1, 0, 65535, rows + cols);
        Matrix out;
        f(src, Matrix(), out);
        EXPECT_EQ(Values<unsigned short>(out), NaiveWls<unsigned short>(f, src, src))
            << rows << "x" << cols;
    }
    // A single pixel is left as it is.
    Matrix one = MakeMatrix<float>(1, 1, vrl::D32FC1, {42.5});
    Matrix out;
    f(one, Matrix(), out);
    EXPECT_EQ(out.at<float>(0, 0), 42.5f);
    // Float guidance with NaN distances reads the last entry too.
    Matrix nan = MakeMatrix<float>(2, 2, vrl::D32FC1, {1, std::nan(""), 3, 4});
    Matrix src = MakeMatrix<float>(2, 2, vrl::D32FC1, {1, 2, 3, 4});
    f(src, nan, out);
    EXPECT_EQ(out.rows(), 2);
}

TEST(FastWlsFilter, RefusesMismatchedGuidance) {
    const FastWlsFilter f(0.1f, 1.0f, 1, false);
    Matrix out;
    EXPECT_EQ(Thrown([&] { f(Matrix(4, 4, vrl::D16UC1), Matrix(4, 4, vrl::D8UC1), out); }),
              "Error in FastWlsFilter::operator(), src and guidance depth must be same");
    EXPECT_EQ(Thrown([&] { f(Matrix(4, 4, vrl::D64FC1), Matrix(4, 4, vrl::D64FC1), out); }),
              "Error: In FastWlsFilter::operator(), depth type must be D8U/D16U/D32F");
    EXPECT_EQ(Thrown([&] { f(Matrix(4, 4, vrl::D8UC1), Matrix(4, 3, vrl::D8UC1), out); }),
              "Error in FastWlsFilter::operator(), src and guidance size must be same");
    EXPECT_EQ(Thrown([&] { f(Matrix(4, 4, vrl::D8UC1), Matrix(5, 4, vrl::D8UC1), out); }),
              "Error in FastWlsFilter::operator(), src and guidance size must be same");
    const FastWlsFilter self(0.1f, 1.0f, 1, false, 255.0);
    EXPECT_EQ(Thrown([&] { self(Matrix(4, 4, vrl::D32SC1), out, 0.0); }),
              "Error: In FastWlsFilter::operator() depth type must be D8U/D16U/D32F");
    // Without a full-scale value the self-guided form has nothing to scale by.
    vrl::Exception::TYPE kind = vrl::Exception::MEMORY_ERROR;
    EXPECT_EQ(Thrown([&] { f(Matrix(4, 4, vrl::D8UC1), out, 0.0); }, &kind),
              "Error: In FastWlsFilter::operator() maxValue must be greater than 0");
    EXPECT_EQ(kind, vrl::Exception::PARAMETER_ERROR);
    EXPECT_EQ(out.rows(), 0);
}

TEST(FastWlsFilter, ZeroIterationsGiveTheSourceBack) {
    const FastWlsFilter f(0.1f, 1.0f, 0, false);
    Matrix src8 = RandomMatrix<unsigned char>(3, 4, vrl::D8UC3, 0, 255, 1);
    Matrix out;
    f(src8, Matrix(), out);
    EXPECT_EQ(Values<unsigned char>(out), Values<unsigned char>(src8));
    EXPECT_EQ(out.type(), vrl::D8UC3);
    Matrix src16 = RandomMatrix<unsigned short>(3, 4, vrl::D16UC1, 0, 65535, 2);
    f(src16, src16, src16);
    EXPECT_EQ(src16.type(), vrl::D16UC1);
}

TEST(FastWlsFilter, SelfGuidedFormScalesTheGuidanceToTheTableRange) {
    const FastWlsFilter f(0.05f, 1.0f, 2, false, 65535.0);
    Matrix src = RandomMatrix<unsigned short>(6, 7, vrl::D16UC1, 0, 65535, 3);
    Matrix scaled(6, 7, vrl::D16UC1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            scaled.at<unsigned short>(y, x) =
                static_cast<unsigned short>(src.at<unsigned short>(y, x) * (255.0 / 65535.0));
        }
    }
    Matrix self;
    Matrix guided;
    f(src, self, 0.0);
    f(src, scaled, guided);
    EXPECT_EQ(Values<unsigned short>(self), Values<unsigned short>(guided));
}
