// The HDR corrections' ICtCp conversions four values at a time against one
// at a time, at the edges of their tables.
#include "hdr_Support.h"

#include "hdr/HdrIctcp.h"
#include "vrl/image_processing/PQ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(VRL_HDR_BATCH)

namespace {

// The exact bits of a double, so that NaN compares too.
uint64_t Bits(double v) {
    uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The conversions of colours, the three values of each, four at a time:
// the results of each colour in turn.
[[gnu::target("avx2")]] std::vector<double> Forward4(const vrl::detail::IctcpForward& f,
                                                     const std::vector<double>& colours) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 12 <= colours.size(); i += 12) {
        alignas(32) double lanes[3][4];
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < 3; ++j) {
                lanes[j][k] = colours[i + 3 * k + j];
            }
        }
        const __m256d in[3] = {_mm256_load_pd(lanes[0]), _mm256_load_pd(lanes[1]),
                               _mm256_load_pd(lanes[2])};
        __m256d o[3];
        f.Forward4(in, o);
        alignas(32) double r[4][4];
        for (int j = 0; j < 3; ++j) {
            _mm256_store_pd(r[j], o[j]);
        }
        _mm256_store_pd(r[3], f.Intensity4(in));
        for (int k = 0; k < 4; ++k) {
            out.insert(out.end(), {r[0][k], r[1][k], r[2][k], r[3][k]});
        }
    }
    return out;
}

[[gnu::target("avx2")]] std::vector<double> Inverse4(const vrl::detail::IctcpInverse& f,
                                                     const std::vector<double>& colours) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 12 <= colours.size(); i += 12) {
        alignas(32) double lanes[3][4];
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < 3; ++j) {
                lanes[j][k] = colours[i + 3 * k + j];
            }
        }
        const __m256d in[3] = {_mm256_load_pd(lanes[0]), _mm256_load_pd(lanes[1]),
                               _mm256_load_pd(lanes[2])};
        __m256d o[3];
        f.Inverse4(in, o);
        alignas(32) double r[3][4];
        for (int j = 0; j < 3; ++j) {
            _mm256_store_pd(r[j], o[j]);
        }
        for (int k = 0; k < 4; ++k) {
            out.insert(out.end(), {r[0][k], r[1][k], r[2][k]});
        }
    }
    return out;
}

// Colours whose values sweep each table's edges: below and at its first
// sample, the breaks between the encoder's pieces and the values just
// around them, its top and past it, infinities and NaN, in every lane and
// beside one another.
std::vector<double> EdgeColours(const std::vector<double>& edges) {
    std::vector<double> colours;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = 0; j < edges.size(); j += 3) {
            colours.insert(colours.end(), {edges[i], edges[j], edges[(i + j) % edges.size()]});
        }
    }
    while (colours.size() % 12 != 0) {
        colours.push_back(0.0);
    }
    return colours;
}

std::vector<double> AroundEach(std::vector<double> points) {
    std::vector<double> values;
    for (const double p : points) {
        values.insert(values.end(), {std::nextafter(p, -HUGE_VAL), p, std::nextafter(p, HUGE_VAL)});
    }
    values.insert(values.end(), {-HUGE_VAL, HUGE_VAL, std::numeric_limits<double>::quiet_NaN(),
                                 -1e300, 1e300, -0.0});
    return values;
}

TEST(HdrIctcp, FourColoursAtATimeGiveTheBitsOfOneAtATime) {
    if (!vrl::detail::FourAtATime().load()) {
        GTEST_SKIP() << "this processor converts one colour at a time";
    }
    // The encoder's input is linear light of 0 .. 65535 (its breaks at the
    // luminances of PQ codes 1/3 and 2/3); the decoder's is ICtCp codes.
    const double top = 65535.0;
    const double firstBreak = vrl::ConvertPQ2Luminance(1.0 / 3.0) * top / 10000.0;
    const double secondBreak = vrl::ConvertPQ2Luminance(2.0 / 3.0) * top / 10000.0;
    const vrl::detail::IctcpForward forward(top, 0.0, 1000.0, 0.05, top, 0.0, top * 0.5,
                                            vrl::CS_BT2020);
    const vrl::detail::IctcpInverse inverse(top, 0.0, vrl::ConvertLuminance2PQ(100.0),
                                            vrl::ConvertLuminance2PQ(0.3), top, 0.0, -top * 0.5,
                                            vrl::CS_BT2020);
    struct Case {
        const char* what;
        std::vector<double> edges;
    };
    const Case cases[] = {
        {"the encoder's edges",
         AroundEach({0.0, 1.0, firstBreak, secondBreak, top, 0.5 * firstBreak, 30000.0})},
        {"codes", AroundEach({0.0, 1.0, 7.5, 32767.5, 65534.0, 65535.0, 65536.0, -65535.0})},
    };
    for (const Case& c : cases) {
        const std::vector<double> colours = EdgeColours(c.edges);
        const std::vector<double> four = Forward4(forward, colours);
        ASSERT_EQ(four.size(), colours.size() / 3 * 4);
        for (std::size_t i = 0; i < colours.size() / 3; ++i) {
            double one[4];
            forward(&colours[3 * i], one);
            one[3] = forward.Intensity(&colours[3 * i]);
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(Bits(four[4 * i + j]), Bits(one[j]))
                    << c.what << ", forward colour " << i << " value " << j << ": "
                    << colours[3 * i] << " " << colours[3 * i + 1] << " " << colours[3 * i + 2];
            }
        }
        const std::vector<double> back = Inverse4(inverse, colours);
        ASSERT_EQ(back.size(), colours.size());
        for (std::size_t i = 0; i < colours.size() / 3; ++i) {
            double one[3];
            inverse(&colours[3 * i], one);
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(Bits(back[3 * i + j]), Bits(one[j]))
                    << c.what << ", inverse colour " << i << " value " << j << ": "
                    << colours[3 * i] << " " << colours[3 * i + 1] << " " << colours[3 * i + 2];
            }
        }
    }
}

} // namespace

#endif
