// Contrast reproduction of a band: the gain curve, the blend and the band rules.
#include "vrl/contrast_reproduction/ContrastReproduction.h"
#include "vrl/contrast_reproduction/HighLevelFilter.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// The band record as the engines hand it over.
struct Band {
    // Both corners belong to the band: {9, 5, 9, 5} is a single pixel, and {0, 0, 19, 19} covers a
    // 20 x 20 image.
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

int IdWithLevel(int level) {
    // The level sits from bit 20 upwards. The 5 in the low bits is there to be ignored: level 5
    // gives 5 * 1048576 + 5 = 5242885.
    return (level << 20) | 5;
}

TEST(ContrastReproductionGain, FollowsTheLevelOfTheFilterId) {
    struct Case {
        int level;
        int index;
        double gain;
    };
    // The curve holds level / 10 up to index 4096, climbs to 1 at 32767 in 28671 steps, stays 1 at
    // 32768 and returns to level / 10 at 61440 in 28672 steps. For level 5, index 47104 is halfway
    // down, 14336 steps past 32768, so the gain is 1 - 0.25 = 0.75. Level 15 dips to 1 in the
    // middle instead of rising, and level 10 is flat.
    const Case cases[] = {
        {0, 0, 0.0},
        {0, 4095, 0.0},
        {0, 4096, 0.0},
        {0, 18432, 14336.0 / 28671.0},
        {0, 32766, 28670.0 / 28671.0},
        {0, 32767, 1.0},
        {0, 32768, 1.0},
        {0, 32769, 1.0 - 1.0 / 28672.0},
        {0, 61440, 0.0},
        {0, 61441, 0.0},
        {0, 65535, 0.0},
        {5, 100, 0.5},
        {5, 4096, 0.5},
        {5, 47104, 1.0 - 14336.0 * 0.5 / 28672.0},
        {5, 65535, 0.5},
        {10, 0, 1.0},
        {10, 20000, 1.0},
        {10, 65535, 1.0},
        {15, 0, 1.5},
        {15, 32767, 1.0},
        {15, 65535, 1.5},
    };
    for (const Case& c : cases) {
        vrl::ContrastReproduction crp;
        // The curve does not exist before Initialize, and the band calls depend on it.
        EXPECT_TRUE(crp.gain().empty());
        // Adding 65536 sets bit 16, below the level field, so the gains must come out the same as
        // without it.
        crp.Initialize(IdWithLevel(c.level) + 65536);
        ASSERT_EQ(crp.gain().size(), 65536u);
        EXPECT_NEAR(crp.gain()[c.index], c.gain, 1e-12)
            << "level " << c.level << ", index " << c.index;
    }
}

vrl::Matrix Plane(double value) {
    vrl::Matrix m(1, 1, vrl::D64FC1);
    m.at<double>(0, 0) = value;
    return m;
}

TEST(ContrastReproductionBlend, RoundsTheCorrectionHalfAwayFromZero) {
    struct Case {
        int level;
        double y;
        double f;
        double expected;
    };
    // The expected value is y + round(gain * (f - y)), with the gain looked up at y. It is the
    // correction that is rounded, not the sum: 1000.5 with f = 1002.9 gives 0.5 * 2.4 = 1.2,
    // rounded to 1, and the result 1001.5 keeps its fraction.
    const Case cases[] = {
        // Full gain in the mid-tones.
        {0, 32767.0, 32800.0, 32800.0},
        {0, 32767.0, 32700.0, 32700.0},
        // Half gain: corrections of 2.5 and -2.5 round away from zero, 1.2 down.
        {5, 1000.0, 1005.0, 1003.0},
        {5, 1000.0, 995.0, 997.0},
        {5, 1000.5, 1002.9, 1001.5},
        // No gain in the shadows keeps the luminance.
        {0, 100.0, 900.0, 100.0},
        // A level above 10 overshoots.
        {15, 100.0, 110.0, 115.0},
        // Equal values stay.
        {5, 2000.0, 2000.0, 2000.0},
    };
    for (const Case& c : cases) {
        vrl::ContrastReproduction crp;
        crp.Initialize(IdWithLevel(c.level));
        vrl::Matrix out;
        crp.RestrainClippedWhites(Plane(c.y), Plane(c.f), out);
        ASSERT_EQ(out.type(), vrl::D64FC1);
        EXPECT_EQ(out.at<double>(0, 0), c.expected) << c.y << " -> " << c.f;
    }
}

// A centre-heavy sharpening kernel (0.8 of unsharp masking at 2 pixels).
vrl::HighLevelFilter Sharpening() {
    // 15 x 15 weights in row order; the centre is row 7, column 7.
    vrl::Vector<double> kernel(15 * 15, 0.0);
    double sum = 0.0;
    for (int r = 0; r < 15; ++r) {
        for (int k = 0; k < 15; ++k) {
            const double g = std::exp(-((r - 7) * (r - 7) + (k - 7) * (k - 7)) / 8.0);
            kernel[r * 15 + k] = g;
            sum += g;
        }
    }
    for (double& w : kernel) {
        // Dividing by the sum makes the Gaussian part add up to -0.8 whatever its raw total was.
        w = -0.8 * w / sum;
    }
    // With 1.8 on top the weights sum to 1, so flat areas keep their value and the filter's own
    // rescaling of outer weights has practically nothing to change.
    kernel[7 * 15 + 7] += 1.8;
    return vrl::HighLevelFilter(kernel, 15);
}

// A 16-bit RGB band: grey with a vertical step between columns 9 and 10.
vrl::Matrix StepBand(int rows, int cols, unsigned short dark, unsigned short light) {
    vrl::Matrix m(rows, cols, vrl::D16UC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            for (int k = 0; k < 3; ++k) {
                m.at<unsigned short>(r, c, k) = c < 10 ? dark : light;
            }
        }
    }
    return m;
}

TEST(ContrastReproduction, SteepensAnEdgeInTheMidTones) {
    vrl::ContrastReproduction crp;
    // Id 0 means level 0: the sharpening acts through the middle of the gain curve and fades out
    // towards black and white.
    crp.Initialize(0);
    const vrl::Matrix source = StepBand(20, 20, 28000, 36000);
    vrl::Matrix out;
    // Rows 3 to 16 and columns 2 to 17 are processed, edges included; the loop below stays inside
    // them.
    const Band band{2, 3, 17, 16};
    crp(source, Sharpening(), out, &band);
    ASSERT_EQ(out.type(), vrl::D16UC3);
    ASSERT_EQ(out.rows(), 20);
    ASSERT_EQ(out.cols(), 20);
    for (int r = 3; r <= 16; ++r) {
        // Darker just left of the edge, lighter just right of it, grey kept.
        EXPECT_LT(out.at<unsigned short>(r, 9, 0), 28000 - 500);
        EXPECT_GT(out.at<unsigned short>(r, 10, 0), 36000 + 500);
        EXPECT_EQ(out.at<unsigned short>(r, 10, 0), out.at<unsigned short>(r, 10, 2));
        // Columns 2 and 17 are the last whose 7-pixel reach stays on their own side of the step: 2
        // + 7 = 9 and 17 - 7 = 10. They keep their value but for 1 code of rounding.
        EXPECT_NEAR(out.at<unsigned short>(r, 2, 1), 28000, 1);
        EXPECT_NEAR(out.at<unsigned short>(r, 17, 1), 36000, 1);
    }
}

TEST(ContrastReproduction, ProcessesAOnePixelBandWithTheNeighboursOfTheImage) {
    vrl::ContrastReproduction crp;
    crp.Initialize(0);
    const vrl::Matrix source = StepBand(20, 20, 28000, 36000);
    const vrl::HighLevelFilter filter = Sharpening();
    vrl::Matrix whole;
    vrl::Matrix single;
    const Band all{0, 0, 19, 19};
    // Column 9 touches the step, so the result depends on pixels outside this one-pixel band.
    const Band one{9, 5, 9, 5};
    crp(source, filter, whole, &all);
    crp(source, filter, single, &one);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(single.at<unsigned short>(5, 9, k), whole.at<unsigned short>(5, 9, k));
    }
    // Guards against both calls agreeing on an unsharpened pixel: a filter that saw the band alone
    // would find a flat area and leave 28000.
    EXPECT_LT(single.at<unsigned short>(5, 9, 0), 28000 - 500);
}

TEST(ContrastReproduction, WritesTheBandIntoATargetAsTheWholeResultHoldsIt) {
    vrl::ContrastReproduction crp;
    crp.Initialize(IdWithLevel(3));
    const vrl::HighLevelFilter filter = Sharpening();
    const Band band{3, 4, 25, 17};
    for (vrl::MAT_TYPE type : {vrl::D8UC3, vrl::D16UC3}) {
        const bool wide = type == vrl::D16UC3;
        // Noisy pixels over the whole range, so rounding and clipping both show.
        vrl::Matrix source(23, 31, type);
        uint32_t seed = 11;
        for (int r = 0; r < 23; ++r)
            for (int c = 0; c < 3 * 31; ++c) {
                // The unsigned product wraps modulo 2^32 by definition, so the pixels are the same
                // on every run. Samples are taken from the high bits, since the low bits of such a
                // generator repeat quickly.
                seed = seed * 1103515245u + 12345u;
                if (wide)
                    source.ptr<unsigned short>(r)[c] = static_cast<unsigned short>(seed >> 16);
                else
                    source.ptr<unsigned char>(r)[c] = static_cast<unsigned char>(seed >> 24);
            }
        vrl::Matrix whole;
        crp(source, filter, whole, &band);
        // The target must already have the size and type of the source, as ProcessBand writes into
        // it in place. Filling it with 7 makes any write outside the band visible.
        vrl::Matrix target(23, 31, type);
        for (int r = 0; r < 23; ++r)
            for (int c = 0; c < 3 * 31; ++c) {
                if (wide)
                    target.ptr<unsigned short>(r)[c] = 7;
                else
                    target.ptr<unsigned char>(r)[c] = 7;
            }
        crp.ProcessBand(source, filter, target, &band);
        for (int r = 0; r < 23; ++r)
            for (int c = 0; c < 31; ++c)
                for (int k = 0; k < 3; ++k) {
                    // Both ends are compared with <= because right and bottom belong to the band.
                    const bool inside =
                        r >= band.top && r <= band.bottom && c >= band.left && c <= band.right;
                    const int got = wide ? target.at<unsigned short>(r, c, k)
                                         : target.at<unsigned char>(r, c, k);
                    const int want = !inside ? 7
                                     : wide  ? whole.at<unsigned short>(r, c, k)
                                             : whole.at<unsigned char>(r, c, k);
                    ASSERT_EQ(got, want) << wide << " at " << r << "," << c << "," << k;
                }
    }
    // One column narrower than the source, so the band would fit but the sizes differ, and the
    // call must throw.
    vrl::Matrix other(23, 30, vrl::D16UC3);
    EXPECT_THROW(crp.ProcessBand(vrl::Matrix(23, 31, vrl::D16UC3), filter, other, &band),
                 vrl::Exception);
}

TEST(ContrastReproduction, WritesTheBandAsTheWholeResultHoldsItAtTheGainCurvesBreaks) {
    // Grey pixels on either side of every break of the gain curve, in rows
    // of every remainder of four pixels, beside a darker and a brighter
    // column so that the filter moves each of them.
    const int breaks[] = {4095,  4096,  4097,  32765, 32766, 32767, 32768,
                          32769, 32770, 61439, 61440, 61441, 0,     65535};
    vrl::ContrastReproduction crp;
    // Level 4 keeps a gain of 0.4 beyond the outer breaks, so pixels there change too; at level 0
    // they would stay put and hide a difference.
    crp.Initialize(IdWithLevel(4));
    const vrl::HighLevelFilter filter = Sharpening();
    const int rows = 9;
    const int cols = 20;
    vrl::Matrix source(rows, cols, vrl::D16UC3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Every third column is 1000 or 64000, alternating by row. The others step through the
            // 14 break values, and since 20 mod 14 is 6, each row starts 6 entries further on,
            // which puts a break value at varying columns.
            const int v = c % 3 == 2 ? (r % 2 == 0 ? 1000 : 64000)
                                     : breaks[(r * cols + c) % std::size(breaks)];
            for (int k = 0; k < 3; ++k) {
                source.ptr<unsigned short>(r)[3 * c + k] = static_cast<unsigned short>(v);
            }
        }
    }
    // Widths 1 to 8 meet each remainder of four twice, once without and once with a full group of
    // four before it, except that width 4 is itself one full group and width 8 is two.
    for (int width = 1; width <= 8; ++width) {
        const Band band{2, 1, 2 + width - 1, rows - 2};
        vrl::Matrix whole;
        crp(source, filter, whole, &band);
        vrl::Matrix target(rows, cols, vrl::D16UC3);
        crp.ProcessBand(source, filter, target, &band);
        for (int r = band.top; r <= band.bottom; ++r) {
            for (int c = band.left; c <= band.right; ++c) {
                for (int k = 0; k < 3; ++k) {
                    ASSERT_EQ(target.at<unsigned short>(r, c, k), whole.at<unsigned short>(r, c, k))
                        << width << " wide, at " << r << "," << c << "," << k;
                }
            }
        }
    }
}

TEST(ContrastReproduction, LeavesEightBitBandsAloneAtLevelZero) {
    // 8-bit luminance stays below 256, where the gain is the level.
    vrl::Matrix source(12, 12, vrl::D8UC3);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 12; ++c) {
            for (int k = 0; k < 3; ++k) {
                source.at<unsigned char>(r, c, k) = c < 6 ? 60 : 190;
            }
        }
    }
    const vrl::HighLevelFilter filter = Sharpening();
    const Band band{0, 0, 11, 11};
    vrl::ContrastReproduction flat;
    flat.Initialize(0);
    vrl::Matrix out;
    // Gain 0 cancels the filter's correction, so what remains is at most 1 code from the
    // conversion to luminance and back.
    flat(source, filter, out, &band);
    ASSERT_EQ(out.type(), vrl::D8UC3);
    for (int c = 0; c < 12; ++c) {
        EXPECT_NEAR(out.at<unsigned char>(4, c, 0), source.at<unsigned char>(4, c, 0), 1);
    }
    vrl::ContrastReproduction full;
    full.Initialize(IdWithLevel(10));
    full(source, filter, out, &band);
    // At level 10 the gain is 1 and the whole correction arrives: 0.8 * 0.4 * 130 is about 42,
    // taking 60 to about 18 and 190 to about 232.
    EXPECT_LT(out.at<unsigned char>(4, 5, 0), 50);
    EXPECT_GT(out.at<unsigned char>(4, 6, 0), 200);
}

TEST(ContrastReproduction, RefusesOtherImageTypesBandsOutsideAndAMissingCurve) {
    const vrl::HighLevelFilter filter = Sharpening();
    vrl::ContrastReproduction crp;
    crp.Initialize(0);
    vrl::Matrix out;
    const Band band{0, 0, 3, 3};
    try {
        crp(vrl::Matrix(4, 4, vrl::D16UC1), filter, out, &band);
        ADD_FAILURE();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::ARGUMENT_ERROR);
        // The message is compared word for word, so rewording it in the library breaks this test.
        EXPECT_STREQ(e.message(), "Error in ContrastReproduction::operator(), input image type "
                                  "must be 8UC3/16UC3");
    }
    const vrl::Matrix source(4, 4, vrl::D16UC3);
    // In a 4 x 4 image the last column is 3, so right = 4 is already outside. The second band
    // starts left of the image, and the third has left > right and is empty.
    for (const Band& outside : {Band{0, 0, 4, 3}, Band{-1, 0, 3, 3}, Band{2, 0, 1, 3}}) {
        EXPECT_THROW(crp(source, filter, out, &outside), vrl::Exception);
    }
    EXPECT_THROW(crp(source, filter, out, static_cast<const Band*>(nullptr)), vrl::Exception);
    // A fresh object has an empty gain curve; the call must throw instead of reading from it.
    EXPECT_THROW(vrl::ContrastReproduction()(source, filter, out, &band), vrl::Exception);
}

} // namespace
