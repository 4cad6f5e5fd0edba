// HDR tone reproduction: parameter checks, the wide-output case, the
// analysis buffer and banded correction, and the colour tables.
#include "hdr_Support.h"

#include "vrl/hdr/HtrColorTables.h"
#include "vrl/image_processing/ImageScalingBilinear.h"
#include "vrl/image_processing/PQ.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using hdr_test::ExpectThrow;
using hdr_test::Info;
using hdr_test::Params;

// One row of the parameter table. The change edits a fresh pair of accepted settings in place, so
// a row states just how it departs from them, and the name shows up in the trace when the row
// fails.
struct CheckCase {
    const char* what;
    std::function<void(vrl::HDR_INFO&, vrl::Htr::PARAMS&)> change;
    const char* message; // null: accepted
};

// Rows start from input 0.05 to 1000 and output 0.3 to 100, and a refused row breaks one rule of
// that set. Limits are pinned from both sides where the edge itself is legal: an input maximum of
// 10000 passes and 10000.5 fails, a threshold of 0.05 equals the input minimum and passes while
// 0.049 fails.
TEST(HtrChecks, RefuseEachBrokenRuleWithItsOwnMessage) {
    const CheckCase cases[] = {
        {"defaults", [](auto&, auto&) {}, nullptr},
        {"input min value = max value", [](auto& i, auto&) { i.input.minValue = 65535; },
         "Error in Htr::EnsureValidParameters, input luminance max must be greater than "
         "luminance minimum"},
        {"input min luminance above max", [](auto& i, auto&) { i.input.minLuminance = 2000; },
         "Error in Htr::EnsureValidParameters, input luminance max must be greater than "
         "luminance minimum"},
        {"negative input minimum", [](auto& i, auto&) { i.input.minLuminance = -1; },
         "Error in Htr::EnsureValidParameters, input luminance  must be greater than 0"},
        {"input maximum 10000", [](auto& i, auto&) { i.input.maxLuminance = 10000; }, nullptr},
        {"input maximum above 10000", [](auto& i, auto&) { i.input.maxLuminance = 10000.5; },
         "Error in Htr::EnsureValidParameters, input luminance  must be less than 10000"},
        {"output min luminance = max", [](auto& i, auto&) { i.output.minLuminance = 100; },
         "Error in Htr::EnsureValidParameters, output luminance max must be greater than "
         "luminance minimum"},
        {"negative output minimum", [](auto& i, auto&) { i.output.minLuminance = -0.5; },
         "Error in Htr::EnsureValidParameters, output luminance must be greater than 0"},
        {"output above 10000", [](auto& i, auto&) { i.output.maxLuminance = 12000; },
         "Error in Htr::EnsureValidParameters, output luminance  must be less than 10000"},
        {"threshold at the input minimum", [](auto&, auto& p) { p.luminanceThreshold = 0.05; },
         nullptr},
        {"threshold below the input minimum", [](auto&, auto& p) { p.luminanceThreshold = 0.049; },
         "Error in Htr::EnsureValidParameters, param luminance threshold must be greater than "
         "luminance minimum"},
        {"threshold above the input maximum", [](auto&, auto& p) { p.luminanceThreshold = 1001; },
         "Error in Htr::EnsureValidParameters, param luminance threshold must be greater than "
         "luminance minimum"},
        {"long side 0", [](auto&, auto& p) { p.resizedLongSide = 0; },
         "Error in Htr::EnsureValidParameters, resized long side must be greater than 0"},
        {"thresholdHighX 1.5", [](auto&, auto& p) { p.thresholdHighX = 1.5; },
         "Error in Htr::EnsureValidParameters, thresholdHighX must be [0,1]"},
        {"thresholdHighY -0.1", [](auto&, auto& p) { p.thresholdHighY = -0.1; },
         "Error in Htr::EnsureValidParameters, thresholdHighY must be [0,1]"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so that one row's change cannot leak into the next.
        vrl::HDR_INFO info = Info(1000, 0.05, 100, 0.3);
        vrl::Htr::PARAMS params = Params();
        c.change(info, params);
        if (c.message == nullptr) {
            // The rules are enforced by the constructor, so building a temporary is enough and no
            // image is needed.
            EXPECT_NO_THROW(vrl::Htr(info, params));
        } else {
            ExpectThrow([&] { vrl::Htr(info, params); }, vrl::Exception::PARAMETER_ERROR,
                        c.message);
        }
    }
}

// The two bad images differ from a legal one in a single respect: the first has the right depth
// but one channel, the second has three channels but 8 bits. That way each reaches its own
// message.
TEST(HtrChecks, RefuseImagesAndWorkSpacesTheyCannotHandle) {
    const vrl::Htr htr(Info(1000, 0.05, 100, 0.3), Params());
    vrl::Matrix out;
    ExpectThrow([&] { htr(vrl::Matrix(4, 4, vrl::D16UC1), out); }, vrl::Exception::ARGUMENT_ERROR,
                "Error in Htr::operator(), src channels must be 3");
    ExpectThrow([&] { htr(vrl::Matrix(4, 4, vrl::D8UC3), out); }, vrl::Exception::ARGUMENT_ERROR,
                "Error in Htr::operator(), src depth must be D16U/D32F");
    vrl::Htr::PARAMS p = Params();
    p.workColorSpace = 5;
    // Construction lies outside the expectation and has to succeed: an unsupported work colour
    // space is refused when an image is converted, not when the parameters are checked. The call
    // below therefore passes a well-formed scene, which gets past the channel and depth checks.
    const vrl::Htr wrong(Info(1000, 0.05, 100, 0.3), p);
    ExpectThrow([&] { wrong(hdr_test::Scene(4, 4), out); }, vrl::Exception::ARGUMENT_ERROR,
                "Error in Htr::Convert2WorkColorSpace, work color space must be ICtCp/xyYwithPQ.");
}

// The work scale is PQ stretched so that the input's luminance range fills 0 to 65535. Output
// limits and the threshold are placed on that same scale, which lets the curves compare them
// directly with pixel codes.
TEST(HtrWorkScale, PutsInputAndOutputOnOneCodeScale) {
    const vrl::Htr htr(Info(1000, 0.05, 100, 0.3), Params());
    EXPECT_DOUBLE_EQ(htr.inputRange().maxCode, 65535.0);
    EXPECT_DOUBLE_EQ(htr.inputRange().minCode, 0.0);
    const double top = vrl::ConvertLuminance2PQ(1000);
    const double bottom = vrl::ConvertLuminance2PQ(0.05);
    // With an input of 0.05 to 1000, an output maximum of 100 lands at about 0.65 of the scale,
    // near code 42900, because PQ spends much of its range on dark levels. A linear scale would
    // put it near 6550.
    EXPECT_NEAR(htr.outputRange().maxCode,
                (vrl::ConvertLuminance2PQ(100) - bottom) * 65535 / (top - bottom), 1e-9);
    // The threshold kept by the object is a work code, here the one for a luminance of 1.3, and no
    // longer a luminance. Code that reads it back must not convert it a second time.
    EXPECT_NEAR(htr.params().luminanceThreshold,
                (vrl::ConvertLuminance2PQ(1.3) - bottom) * 65535 / (top - bottom), 1e-9);
}

TEST(HtrWideOutput, FollowsOneGlobalCurve) {
    // Output as wide as the input: one segment, no detail separation.
    const vrl::Htr htr(Info(100, 0.05, 400, 0.05), Params());
    // These are read back from the object because the constructor settles them from the two
    // luminance ranges. With one segment and no separated detail, nothing about a pixel's
    // surroundings is left to influence its result.
    EXPECT_EQ(htr.params().numSegments, 1);
    EXPECT_FALSE(htr.params().detailSeparation);
    EXPECT_FALSE(htr.params().autoSegments);
    // Equal colours anywhere in the image come out equal.
    vrl::Matrix image = hdr_test::Scene(40, 60);
    const uint16_t probe[3] = {30000, 20000, 10000};
    // Opposite corners and both sides of the scene, so the planted colour sits among different
    // neighbours. A result that depended on position or on local content would differ between
    // them; the first spot serves as the reference.
    const int spots[][2] = {{0, 0}, {39, 59}, {20, 5}, {10, 50}};
    for (const auto& s : spots) {
        for (int k = 0; k < 3; ++k) {
            image.at<uint16_t>(s[0], s[1], k) = probe[k];
        }
    }
    vrl::Matrix out;
    htr(image, out);
    for (const auto& s : spots) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(out.at<uint16_t>(s[0], s[1], k), out.at<uint16_t>(0, 0, k));
        }
    }
    // Dark pixels lie below the threshold, where the curve is the identity:
    // they come back close to where they were.
    EXPECT_NEAR(out.at<uint16_t>(1, 1, 0), image.at<uint16_t>(1, 1, 0), 600);
}

TEST(HtrWholeImage, CompressesHighlightsOfAnHdrScene) {
    const vrl::Htr htr(Info(1000, 0.05, 100, 0.3), Params());
    const vrl::Matrix image = hdr_test::Scene(40, 60);
    vrl::Matrix out;
    htr(image, out);
    ASSERT_EQ(out.type(), vrl::D16UC3);
    ASSERT_EQ(out.rows(), 40);
    // The bright window keeps an order: brighter input, brighter output.
    EXPECT_GT(out.at<uint16_t>(39, 55, 1), out.at<uint16_t>(0, 55, 1));
    // Same row, one pixel inside the bright window and one far outside it: compression must not
    // push the window below its darker surroundings.
    EXPECT_GT(out.at<uint16_t>(20, 55, 1), out.at<uint16_t>(20, 5, 1));
}

// An analysis of a reduced copy of a scene, then the scene corrected in bands.
struct Banded {
    // Members are initialised in this order before the constructor body runs. They stay open to
    // the tests, which build their own object from the parameters and may alter these after the
    // analysis has been made.
    vrl::Htr::PARAMS params = Params();
    vrl::HDR_INFO info = Info(1000, 0.05, 100, 0.3);
    vrl::Matrix full = hdr_test::Scene(60, 90);
    vrl::Htr::_HRP_ANALYSIS_BUFFER buffer;

    // The detail choice has to be stored before the object is built from the parameters. That
    // object ends with this constructor, so whatever a later correction needs from the analysis
    // has to be in the buffer.
    explicit Banded(bool detail) {
        params.detailSeparation = detail;
        const vrl::Htr htr(info, params);
        vrl::Matrix reduced;
        // Size takes rows first, so 60 by 90 becomes 20 by 30, a third in each direction.
        vrl::ImageScalingBilinear()(full, reduced, vrl::Size(20, 30));
        // The caller fills in both sizes ahead of the analysis. The full size is the frame that
        // band rectangles refer to: with 60 rows, the last row a band may name is 59.
        buffer.analysisSize = reduced.size();
        buffer.fullSize = full.size();
        htr.Analyze(reduced, &buffer);
    }

    // Copies a rectangle of the scene into a matrix of its own. There is no range check, so top +
    // rows must stay within 60 and left + cols within 90.
    vrl::Matrix Band(int top, int left, int rows, int cols) const {
        vrl::Matrix band(rows, cols, vrl::D16UC3);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols * 3; ++c) {
                // The column index counts samples, three to a pixel, so the left edge is scaled
                // too: a band starting at column 7 begins at sample 21.
                band.ptr<uint16_t>(r)[c] = full.ptr<uint16_t>(top + r)[left * 3 + c];
            }
        }
        return band;
    }
};

TEST(HtrBands, AnalysisFillsTheBufferWithinItsTwentyCurves) {
    const Banded b(true);
    EXPECT_GE(b.buffer.numSegments, 1);
    EXPECT_LE(b.buffer.numSegments, 20);
    // Weights are sized by the segments found, whereas the curve table keeps its 20 slots whatever
    // that number is. A curve has 65536 entries, one for each 16-bit code, and the labels have the
    // size of the reduced image rather than the full one.
    EXPECT_EQ(b.buffer.weights.size(), static_cast<uint64_t>(b.buffer.numSegments));
    EXPECT_EQ(b.buffer.toneCurves.size(), 20u);
    EXPECT_EQ(b.buffer.toneCurves[0].size(), 65536u);
    EXPECT_EQ(b.buffer.labels.size(), vrl::Size(20, 30));
    // The weight maps are kept as what they are made from: each band makes
    // the values of its own rows.
    EXPECT_TRUE(b.buffer.weights.deferred());
    for (uint64_t i = 0; i < b.buffer.weights.size(); ++i)
        EXPECT_TRUE(b.buffer.weights.values(i).empty()) << i;
}

// The curves of segments the analysis did not make go back; analysing again
// into the same buffer makes the same curves.
TEST(HtrBands, AnalysisKeepsTheCurvesOfItsSegmentsAloneAndAnalysesAgainAlike) {
    Banded b(true);
    const int n = b.buffer.numSegments;
    // With fewer than 20 segments the loop below is sure to meet at least one slot whose curve was
    // given back.
    ASSERT_LT(n, 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(b.buffer.toneCurves[std::size_t(i)].size(), i < n ? 65536u : 0u) << i;
    // Deep copies, since the buffer's own curves are about to be emptied.
    std::vector<std::vector<double>> first;
    for (int i = 0; i < n; ++i) {
        const vrl::Vector<double>& c = b.buffer.toneCurves[std::size_t(i)];
        first.emplace_back(c.data(), c.data() + c.size());
    }
    // Emptying the slots makes sure that the curves compared at the end come from the second
    // analysis and are not left over from the first.
    for (vrl::Vector<double>& c : b.buffer.toneCurves)
        c = vrl::Vector<double>();
    vrl::Matrix reduced;
    vrl::ImageScalingBilinear()(b.full, reduced, vrl::Size(20, 30));
    // A new object with the same settings; the sizes in the buffer still hold from the first
    // analysis.
    vrl::Htr(b.info, b.params).Analyze(reduced, &b.buffer);
    ASSERT_EQ(b.buffer.numSegments, n);
    for (int i = 0; i < n; ++i) {
        const vrl::Vector<double>& c = b.buffer.toneCurves[std::size_t(i)];
        EXPECT_EQ(std::vector<double>(c.data(), c.data() + c.size()), first[std::size_t(i)]) << i;
    }
}

TEST(HtrBands, MoreSegmentsThanTheCurveTableAreRefused) {
    vrl::Htr::PARAMS p = Params();
    // Automatic choice is switched off so that the requested 40 segments stand and exceed the 20
    // curve slots.
    p.autoSegments = false;
    p.numSegments = 40;
    const vrl::Htr htr(Info(1000, 0.05, 100, 0.3), p);
    vrl::Htr::_HRP_ANALYSIS_BUFFER buffer;
    const vrl::Matrix image = hdr_test::Scene(30, 40);
    buffer.analysisSize = image.size();
    EXPECT_THROW(htr.Analyze(image, &buffer), vrl::Exception);
    // After the refusal the table has its 20 slots but the segment count is 0, so the buffer does
    // not claim curves it lacks.
    EXPECT_EQ(buffer.toneCurves.size(), 20u);
    EXPECT_EQ(buffer.numSegments, 0);
}

// Correcting in pieces must match correcting the whole, which requires a band to be placed by its
// position in the full image and not by its own first row or column. This is checked with detail
// separation off; the test says nothing about cuts with it on.
TEST(HtrBands, CorrectionIsTheSameWhateverTheBandCut) {
    const Banded b(false);
    const vrl::Htr htr(b.info, b.params);
    const int rows = b.full.rows();
    const int cols = b.full.cols();
    vrl::Matrix whole;
    // The rectangle is left, top, right, bottom with the last column and row included, hence the -
    // 1: 90 columns end at 89.
    vrl::Htr::BAND_INFO all{0, 0, cols - 1, rows - 1, 1, 0, 0, 0};
    htr.Correct(b.full, whole, &b.buffer, &all);
    // A cut of 7 or 20 is no multiple of the reduction by 3, so many bands begin between two
    // analysis pixels. The cuts also leave short last bands: 60 rows in steps of 7 end with a band
    // of 4, from row 56 to row 59.
    for (const int cut : {7, 20, 33}) {
        for (int top = 0; top < rows; top += cut) {
            const int n = std::min(cut, rows - top);
            vrl::Htr::BAND_INFO band{0, top, cols - 1, top + n - 1, 1, 1, 0, 0};
            vrl::Matrix out;
            htr.Correct(b.Band(top, 0, n, cols), out, &b.buffer, &band);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < cols * 3; ++c) {
                    ASSERT_EQ(out.ptr<uint16_t>(r)[c], whole.ptr<uint16_t>(top + r)[c])
                        << "horizontal cut " << cut;
                }
            }
        }
        // The same comparison with full-height strips. For a cut of 33 the strips are 33, 33 and
        // 24 columns wide, the last running from 66 to 89.
        for (int left = 0; left < cols; left += cut) {
            const int n = std::min(cut, cols - left);
            vrl::Htr::BAND_INFO band{left, 0, left + n - 1, rows - 1, 0, 0, 1, 1};
            vrl::Matrix out;
            htr.Correct(b.Band(0, left, rows, n), out, &b.buffer, &band);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < n * 3; ++c) {
                    ASSERT_EQ(out.ptr<uint16_t>(r)[c], whole.ptr<uint16_t>(r)[left * 3 + c])
                        << "vertical cut " << cut;
                }
            }
        }
    }
}

// Returns the 16-bit samples in row order and expects three channels. Going through each row's own
// pointer avoids relying on rows that follow one another directly in memory.
std::vector<uint16_t> BytesOf(const vrl::Matrix& m) {
    std::vector<uint16_t> bytes;
    for (int r = 0; r < m.rows(); ++r) {
        const uint16_t* row = m.ptr<uint16_t>(r);
        bytes.insert(bytes.end(), row, row + 3 * m.cols());
    }
    return bytes;
}

// A band corrected into a new image, in its own buffer, in caller memory it
// wraps, and in a buffer another matrix shares (which keeps its pixels):
// the same bytes on one, two, eight and every thread, with and without the
// detail kept apart.
TEST(HtrBands, CorrectionInPlaceGivesTheSameBytesAtAnyThreadCount) {
    // The standard lets hardware_concurrency return 0 when the number is unknown, so it is raised
    // to 1. The string is named because the loop below holds a pointer into it.
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const bool detail : {false, true}) {
        const Banded b(detail);
        const vrl::Htr htr(b.info, b.params);
        const vrl::Matrix band = b.Band(10, 0, 40, 90);
        const std::vector<uint16_t> input = BytesOf(band);
        // Rows 10 to 49 are the 40 rows of the band, taken from inside the scene so that its top
        // is not the image's top.
        vrl::Htr::BAND_INFO rect{0, 10, 89, 49, 1, 1, 0, 0};
        // Set by the first run on one thread and kept for the other thread counts, so these are
        // compared with each other and not just within themselves. It starts empty again for the
        // other detail setting, whose pixels may differ.
        std::vector<uint16_t> expected;
        for (const char* threads : {"1", "2", "8", all.c_str()}) {
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix fresh;
            htr.Correct(band, fresh, &b.buffer, &rect);
            vrl::Matrix own;
            band.CloneTo(own);
            htr.Correct(own, own, &b.buffer, &rect);
            std::vector<uint16_t> memory = input;
            // The row step is 90 * 3 = 270 samples, not bytes, which matches the 40 * 270 values
            // in the vector.
            vrl::Matrix wrapped(40, 90, 90 * 3, vrl::D16UC3, memory.data());
            htr.Correct(wrapped, wrapped, &b.buffer, &rect);
            vrl::Matrix shared;
            band.CloneTo(shared);
            // A second owner of the same pixels. Correcting the other one in place must then write
            // to a separate buffer, which the last comparison of this loop confirms.
            const vrl::Matrix holder = shared;
            htr.Correct(shared, shared, &b.buffer, &rect);
            if (expected.empty()) {
                expected = BytesOf(fresh);
                // Without this, a correction that left its input untouched would pass the
                // comparisons below.
                ASSERT_NE(expected, input);
            }
            EXPECT_EQ(BytesOf(fresh), expected) << threads << " threads, detail " << detail;
            EXPECT_EQ(BytesOf(own), expected) << threads << " threads, detail " << detail;
            // Compares the caller's vector and not the matrix, which shows that the result was
            // written to the wrapped memory itself.
            EXPECT_EQ(memory, expected) << threads << " threads, detail " << detail;
            EXPECT_EQ(BytesOf(shared), expected) << threads << " threads, detail " << detail;
            EXPECT_EQ(BytesOf(holder), input) << threads << " threads, detail " << detail;
        }
    }
}

// Four pixels at a time give the bytes of one at a time: bands of noise
// over the whole code range, of widths that leave every remainder of four,
// with and without the detail kept apart and with the bright detail's gain,
// into a new image and in place.
TEST(HtrBands, CorrectionFourPixelsAtATimeGivesTheBytesOfOneAtATime) {
    if (!vrl::detail::FourAtATime().load()) {
        GTEST_SKIP() << "this processor corrects one pixel at a time";
    }
    // 0 is without separate detail, 1 with it, and 2 adds the two high thresholds. Those are set
    // after the analysis, so they reach the correction alone.
    for (const int detail : {0, 1, 2}) {
        Banded b(detail != 0);
        if (detail == 2) {
            b.params.thresholdHighX = 0.4;
            b.params.thresholdHighY = 0.7;
        }
        const vrl::Htr htr(b.info, b.params);
        for (const int cols : {1, 3, 4, 5, 6, 7, 8, 9, 37, 90}) {
            // Noise takes the place of the scene's pixels, while weights and curves still come
            // from the scene's analysis. The rectangle has to match the noise in size: rows 20 to
            // 31 make 12.
            const vrl::Matrix band = hdr_test::Noise(12, cols, unsigned(cols));
            const vrl::Htr::BAND_INFO rect{0, 20, cols - 1, 31, 1, 1, 0, 0};
            const auto correct = [&] {
                vrl::Matrix fresh;
                htr.Correct(band, fresh, &b.buffer, &rect);
                vrl::Matrix own;
                band.CloneTo(own);
                htr.Correct(own, own, &b.buffer, &rect);
                return std::vector<std::vector<uint16_t>>{BytesOf(fresh), BytesOf(own)};
            };
            std::vector<std::vector<uint16_t>> single;
            {
                // The braces end this scope before the second run. If it lived on, the one-pixel
                // path would be compared with itself.
                const hdr_test::OnePixelAtATime scope;
                single = correct();
            }
            EXPECT_EQ(correct(), single) << cols << " columns, detail " << detail;
        }
    }
}

TEST(HtrBands, CorrectionChecksTheBandAgainstItsRectangleAndTheBuffer) {
    Banded b(true);
    const vrl::Htr htr(b.info, b.params);
    vrl::Matrix out;
    const vrl::Matrix band = b.Band(0, 0, 10, 90);
    vrl::Htr::BAND_INFO rect{0, 50, 89, 59, 1, 0, 0, 0};
    EXPECT_NO_THROW(htr.Correct(band, out, &b.buffer, &rect)); // the last band
    // Still ten rows, matching the band, but the last one is row 60 of an image whose rows end at
    // 59.
    rect = {0, 51, 89, 60, 1, 0, 0, 0};
    ExpectThrow([&] { htr.Correct(band, out, &b.buffer, &rect); }, vrl::Exception::ARGUMENT_ERROR,
                "");
    // Rows 0 to 8 are nine, one fewer than the band holds. This mismatch is a parameter error,
    // unlike the rectangle outside the image above.
    rect = {0, 0, 89, 8, 1, 0, 0, 0};
    ExpectThrow([&] { htr.Correct(band, out, &b.buffer, &rect); }, vrl::Exception::PARAMETER_ERROR,
                "");
    // The rectangle is valid again, so the next refusal can come just from the altered analysis
    // size in the buffer. That size is put back afterwards for the same reason, leaving the single
    // channel as the cause of the last one.
    rect = {0, 0, 89, 9, 1, 0, 0, 0};
    b.buffer.analysisSize = vrl::Size(20, 1201);
    ExpectThrow([&] { htr.Correct(band, out, &b.buffer, &rect); }, vrl::Exception::PARAMETER_ERROR,
                "");
    b.buffer.analysisSize = vrl::Size(20, 30);
    ExpectThrow([&] { htr.Correct(vrl::Matrix(10, 90, vrl::D16UC1), out, &b.buffer, &rect); },
                vrl::Exception::ARGUMENT_ERROR, "Error in Htr::Correct, src channels must be 3");
}

// The gain is the number of stops lost from input to output divided by 3 and held to 0 to 1: 1000
// to 500 is one stop and gives 1/3, 1000 to 62.5 is four and stays at 1, and a brighter output
// gives 0. Luminances below 1 count as 1, so 4 to 0.5 is two stops, or 2/3, and 0.5 to 0.25 is
// none.
TEST(HtrColorTables, GainReachesOneAtThreeStops) {
    const struct {
        double in, out, gain;
    } cases[] = {
        {1000, 1000, 0.0},    {100, 400, 0.0},  {1000, 125, 1.0},  {1000, 62.5, 1.0},
        {1000, 500, 1.0 / 3}, {0.5, 0.25, 0.0}, {4, 0.5, 2.0 / 3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(vrl::HtrColorCorrection::GetGain(c.in, c.out), c.gain, 1e-12)
            << c.in << " -> " << c.out;
    }
}

TEST(HtrColorTables, StoredNodesHoldTheirAnchors) {
    const struct {
        int i, j, k;
        uint16_t correction[3];
        uint16_t compression[3];
    } rows[] = {
        {0, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {15, 15, 15, {65535, 65535, 65535}, {65535, 65535, 65535}},
        {15, 0, 0, {64024, 582, 0}, {61680, 16705, 8481}},
        {0, 15, 0, {1825, 64637, 0}, {0, 65535, 0}},
        {0, 0, 15, {0, 686, 63397}, {0, 0, 65535}},
        {15, 15, 0, {64876, 65535, 23}, {65535, 65535, 0}},
        {8, 0, 0, {34205, 290, 0}, {35980, 8481, 5654}},
        {15, 8, 8, {65524, 34969, 34902}, {62708, 35723, 35466}},
        {8, 8, 8, {34952, 34952, 34952}, {35209, 35209, 35209}},
    };
    const uint16_t* corr = vrl::HtrColorCorrection::lut_();
    const uint16_t* comp = vrl::HtrColorCompression::lut_();
    for (const auto& r : rows) {
        // The tables have 16 nodes per axis and three values per node, with the last index running
        // fastest. Node 8,8,8 starts at 3 * ((8 * 16 + 8) * 16 + 8) = 6552.
        const std::size_t n = 3 * ((r.i * 16 + r.j) * 16 + r.k);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(corr[n + c], r.correction[c]) << r.i << "," << r.j << "," << r.k;
            EXPECT_EQ(comp[n + c], r.compression[c]) << r.i << "," << r.j << "," << r.k;
        }
    }
    for (int g = 0; g < 16; ++g) {
        const std::size_t n = 3 * ((g * 16 + g) * 16 + g);
        // Nodes are 65535 / 15 = 4369 apart. The correction table keeps greys exact, while the
        // compression table raises greys 8 to 14 by 257: node 8 holds 34952 + 257 = 35209. White
        // is left out of the lift, as 65535 + 257 would not fit in 16 bits.
        const uint16_t lifted = static_cast<uint16_t>(g * 4369 + (g >= 8 && g <= 14 ? 257 : 0));
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(corr[n + c], g * 4369);
            EXPECT_EQ(comp[n + c], lifted);
        }
    }
}

TEST(HtrColorTables, CorrectionIsTheIdentityWithoutLostStopsAndTheTableAtThree) {
    vrl::Matrix red(1, 2, vrl::D16UC3);
    // Both pixels lie exactly on table nodes, 15,0,0 and 8,0,0 (8 * 4369 = 34952), so the expected
    // values are stored entries and need no interpolation.
    const uint16_t px[6] = {65535, 0, 0, 34952, 0, 0};
    for (int i = 0; i < 6; ++i) {
        red.ptr<uint16_t>(0)[i] = px[i];
    }
    vrl::Matrix out;
    // The output is brighter than the input, no stops are lost and the gain is 0, so the colours
    // come back within rounding.
    vrl::HtrColorCorrection(Info(100, 0.05, 400, 0.05))(red, out);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out.ptr<uint16_t>(0)[i], px[i], 1);
    }
    // From 1000 to 125 is exactly three stops, which gives a gain of 1: the result is the table's
    // entry with none of the original colour mixed in.
    vrl::HtrColorCorrection(Info(1000, 0.05, 125, 0.05))(red, out);
    const uint16_t stored[6] = {64024, 582, 0, 34205, 290, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(out.ptr<uint16_t>(0)[i], stored[i], 1);
    }
}

} // namespace
