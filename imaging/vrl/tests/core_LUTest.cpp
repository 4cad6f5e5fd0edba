// LU decomposition, solving and inversion.
#include "vrl/algebra/LUDecomp.h"
#include "vrl/algebra/LUInverse.h"
#include "vrl/algebra/LUSolver.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Factors, solves and inverts small matrices with known answers, then a larger one on one thread
// and on eight. LUDecomp fills a matrix of factors and a row permutation, and LUSolver needs both
// before it can solve; LUInverse goes from matrix to inverse in one call. A singular matrix is
// reported by a false return, while a wrong shape or depth raises an exception. This helper fills
// a square matrix row by row, and its element type sets the matrix depth.
template <typename T> vrl::Matrix Square(int n, std::initializer_list<double> values) {
    vrl::Matrix m(n, n, vrl::MakeType(vrl::DepthOf<T>::value, 1));
    int i = 0;
    for (double v : values) {
        m.ptr<T>(i / n)[i % n] = static_cast<T>(v);
        ++i;
    }
    return m;
}

// Copies the message into a string, so it outlives the exception. If the call does not throw, the
// fallback text makes the comparison fail in a readable way.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vrl::Exception& e) {
        return e.message();
    }
    return "no exception";
}

TEST(VrlLU, FactorsAPermutationMatrix) {
    // The first pivot is 0, so the factorisation has to swap the rows before it can divide.
    const vrl::Matrix swap = Square<double>(2, {0, 1, 1, 0});
    vrl::Matrix lu;
    vrl::Vector<unsigned long> perm;
    vrl::LUDecomp()(swap, lu, perm);
    // The permutation records that row 1 now comes first. After the swap the matrix is the
    // identity, and so are the combined factors checked below.
    EXPECT_EQ(perm[0], 1u);
    EXPECT_EQ(perm[1], 0u);
    EXPECT_EQ(lu.at<double>(1, 0), 0.0);
    EXPECT_EQ(lu.at<double>(0, 0), 1.0);
    EXPECT_EQ(lu.at<double>(0, 1), 0.0);
    EXPECT_EQ(lu.at<double>(1, 1), 1.0);
    vrl::Matrix inverse;
    ASSERT_TRUE(vrl::LUInverse()(swap, inverse));
    EXPECT_EQ(inverse.at<double>(0, 1), 1.0);
    EXPECT_EQ(inverse.at<double>(0, 0), 0.0);
}

TEST(VrlLU, InvertsAMatrixInPlace) {
    vrl::Matrix m = Square<float>(3, {4, 7, 2, 3, 6, 1, 2, 5, 3});
    // The inverse overwrites its input, so a second copy is needed for the check.
    const vrl::Matrix original = Square<float>(3, {4, 7, 2, 3, 6, 1, 2, 5, 3});
    ASSERT_TRUE(vrl::LUInverse()(m, m));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) {
                // Adds up one entry of A times its inverse, which must give the identity.
                sum += original.at<float>(r, k) * m.at<float>(k, c);
            }
            EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-5);
        }
    }
}

TEST(VrlLU, ReportsASingularMatrixWithoutTouchingTheOutput) {
    // The second row is twice the first, so no inverse exists.
    const vrl::Matrix singular = Square<double>(3, {1, 2, 3, 2, 4, 6, 1, 0, 1});
    // A target of another size and type, holding a known value, shows any change made before the
    // failure is reported.
    vrl::Matrix out(1, 1, vrl::D8UC1);
    out.at<unsigned char>(0, 0) = 5;
    EXPECT_FALSE(vrl::LUInverse()(singular, out));
    EXPECT_EQ(out.type(), vrl::D8UC1);
    EXPECT_EQ(out.at<unsigned char>(0, 0), 5);
}

TEST(VrlLU, RefusesBadMatricesWithTheirMessages) {
    vrl::Matrix lu;
    vrl::Vector<unsigned long> perm;
    EXPECT_EQ(MessageOf([&] { vrl::LUDecomp()(vrl::Matrix(2, 3, vrl::D64FC1), lu, perm); }),
              "Error in LUDecomp::operator(), mat must be square.");
    // A 0x0 matrix is square, so it passes the first check and is stopped by the size check.
    EXPECT_EQ(MessageOf([&] { vrl::LUDecomp()(vrl::Matrix(0, 0, vrl::D64FC1), lu, perm); }),
              "Error in LUDecomp::operator(), mat size must be greater than 0");
    EXPECT_EQ(MessageOf([&] { vrl::LUDecomp()(vrl::Matrix(2, 2, vrl::D16UC1), lu, perm); }),
              "Error in LUDecomp::operator(), mat depth must be 32F/64F");
    EXPECT_EQ(lu.type(), vrl::D16UC1); // the copy was made before the check
    vrl::Matrix inverse;
    // The message names LUInverse, so it checks its input itself before any factorisation could
    // complain.
    EXPECT_EQ(MessageOf([&] { vrl::LUInverse()(vrl::Matrix(2, 3, vrl::D64FC1), inverse); }),
              "Error in LUInverse::operator(), input matrix must be squre.");
    EXPECT_EQ(MessageOf([&] { vrl::LUInverse()(vrl::Matrix(2, 2, vrl::D8UC1), inverse); }),
              "Error in LUInverse::operator(), input depth must be 32F/64F");
}

TEST(VrlLU, SolvesInPlaceAndKeepsTheVectorsPrecision) {
    // The system is 2x + y = 3 and x + 3y = 5, with the solution x = 0.8 and y = 1.4.
    const vrl::Matrix a = Square<float>(2, {2, 1, 1, 3});
    vrl::Matrix lu;
    vrl::Vector<unsigned long> perm;
    vrl::LUDecomp()(a, lu, perm);
    const vrl::LUSolver solve(lu, perm);
    vrl::Vector<double> b(2, 0.0);
    b[0] = 3;
    b[1] = 5;
    solve(b, b);
    // The factors 0.5 and 2.5 are exact in float, but 0.8 and 1.4 are not. A tolerance of 1e-15
    // therefore holds only if the solver works in the vector's double precision.
    EXPECT_NEAR(b[0], 0.8, 1e-15);
    EXPECT_NEAR(b[1], 1.4, 1e-15);
    vrl::Vector<double> wrongLength(3, 1.0);
    vrl::Vector<double> x;
    // The system has order 2, so a vector of 3 is refused.
    EXPECT_THROW(solve(wrongLength, x), vrl::Exception);
}

// Factorisation rows and inverse columns run on the pool: one thread and
// eight give the same bits, for doubles and floats, and A times its
// inverse is the identity.
TEST(VrlLU, FactorsAndInvertsTheSameOnOneAndOnEightThreads) {
    const int n = 160;
    for (const vrl::MAT_TYPE type : {vrl::D64FC1, vrl::D32FC1}) {
        vrl::Matrix a(n, n, type);
        // Restarting from the same state gives the double and the float matrix the same numbers,
        // apart from rounding.
        uint32_t state = 12345u;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same
                // on each platform.
                state = state * 1664525u + 1013904223u;
                // The shift leaves 24 bits, and dividing by 2^24 gives 0 up to just under 1.
                // Entries thus lie from -0.5 to just under 0.5, with 4 added on the diagonal.
                const double v = double(state >> 8) / double(1u << 24) - 0.5 + (r == c ? 4.0 : 0.0);
                if (type == vrl::D64FC1) {
                    a.ptr<double>(r)[c] = v;
                } else {
                    a.ptr<float>(r)[c] = static_cast<float>(v);
                }
            }
        }
        const std::size_t rowBytes = std::size_t(n) * (type == vrl::D64FC1 ? 8 : 4);
        // Gathers the samples row by row, so padding between rows, if there is any, is not
        // compared. Comparing bytes is stricter than comparing values: 0.0 and -0.0 count as
        // different.
        auto bytesOf = [&](const vrl::Matrix& m) {
            std::vector<unsigned char> out;
            for (int r = 0; r < n; ++r) {
                const auto* p = type == vrl::D64FC1
                                    ? reinterpret_cast<const unsigned char*>(m.ptr<double>(r))
                                    : reinterpret_cast<const unsigned char*>(m.ptr<float>(r));
                out.insert(out.end(), p, p + rowBytes);
            }
            return out;
        };
        std::vector<unsigned char> factors[2], inverses[2];
        for (int t = 0; t < 2; ++t) {
            // This object lives to the end of the loop body, so the factorisation and the
            // inversion both run under its thread setting.
            const mqt_test::ThreadCount scope(t == 0 ? "1" : "8");
            vrl::Matrix lu, inverse;
            vrl::Vector<unsigned long> perm;
            vrl::LUDecomp()(a, lu, perm);
            ASSERT_TRUE(vrl::LUInverse()(a, inverse));
            factors[t] = bytesOf(lu);
            inverses[t] = bytesOf(inverse);
            // One check against the identity is enough, because the byte comparison below ties the
            // run on eight threads to this one.
            if (t == 0 && type == vrl::D64FC1) {
                // Steps of 37 and 41 pick 5 rows and 4 columns, so 20 entries are checked and not
                // all 25600. Of these, just the entry at 0, 0 lies on the diagonal.
                for (int r = 0; r < n; r += 37) {
                    for (int c = 0; c < n; c += 41) {
                        double sum = 0;
                        for (int k = 0; k < n; ++k) {
                            sum += a.ptr<double>(r)[k] * inverse.ptr<double>(k)[c];
                        }
                        EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-9);
                    }
                }
            }
        }
        // Both runs must be finished before this comparison, so it stands after the thread loop.
        EXPECT_EQ(factors[0], factors[1]);
        EXPECT_EQ(inverses[0], inverses[1]);
    }
}

} // namespace
