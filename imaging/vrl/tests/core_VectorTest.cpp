// Reference-counted vectors: sharing, resizing and element lifetimes.
#include "vrl/core/Matrix.h"
#include "vrl/core/Point2D.h"
#include "vrl/core/Vector.h"

#include <gtest/gtest.h>

namespace {

// Counts constructions and destructions over all instances. The counters are static, so a test
// that reads destroyed must reset it first, while alive has to come back to 0 by itself.
struct Tracked {
    static inline int alive = 0;
    static inline int destroyed = 0;
    int value = 0;
    Tracked() { ++alive; }
    Tracked(const Tracked& other)
        : value(other.value) {
        ++alive;
    }
    // Assignment neither starts nor ends an object's life, so the counters stay as they are.
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() {
        --alive;
        ++destroyed;
    }
};

TEST(VrlVector, FillsEveryElementWithTheValue) {
    const vrl::Vector<double> v(4, 2.5);
    ASSERT_EQ(v.size(), 4u);
    for (double x : v) {
        EXPECT_EQ(x, 2.5);
    }
}

TEST(VrlVector, DestroysSharedElementsOnceOnTheLastRelease) {
    Tracked::destroyed = 0;
    vrl::Vector<Tracked> a;
    a.Create(3);
    vrl::Vector<Tracked> b(a);
    vrl::Vector<Tracked> c;
    c = b;
    EXPECT_EQ(a.useCount(), 3);
    a.Release();
    b.Release();
    // Two of the three holders are gone, but the elements must live on for c. The final count of 3
    // also shows that sharing made no copies of the elements.
    EXPECT_EQ(Tracked::destroyed, 0);
    c.Release();
    EXPECT_EQ(Tracked::destroyed, 3);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(VrlVector, ResizeKeepsTheLeadingValues) {
    vrl::Vector<int> v(5, 0);
    for (int i = 0; i < 5; ++i) {
        v[i] = i + 1;
    }
    const vrl::Vector<int> other(v);
    // v moves to a buffer of its own, which leaves other as the sole holder of the five old
    // values.
    v.Resize(3);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2], 3);
    // The other holder keeps the old buffer.
    EXPECT_EQ(other.size(), 5u);
    EXPECT_EQ(other[4], 5);
    EXPECT_EQ(other.useCount(), 1);
    v.Resize(5);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    // Resizing to zero drops the count as well, unlike Create(0), which keeps a count of 1.
    v.Resize(0);
    EXPECT_EQ(v.data(), nullptr);
    EXPECT_EQ(v.useCount(), 0);
}

TEST(VrlVector, ReleasesThePixelsOfMatrixElements) {
    vrl::Matrix shared(2, 2, vrl::D8UC1);
    {
        vrl::Vector<vrl::Matrix> v;
        v.Create(2);
        v[0] = shared;
        v[1] = shared;
        // The count is the matrix itself plus the two elements. It falls back to 1 only if the
        // vector runs its elements' destructors; freeing the memory alone would leave it at 3.
        EXPECT_EQ(shared.useCount(), 3);
    }
    EXPECT_EQ(shared.useCount(), 1);
}

TEST(VrlVector, ResizeOfMatrixElementsKeepsEveryMatrixValid) {
    vrl::Matrix shared(2, 2, vrl::D8UC1);
    shared.at<unsigned char>(0, 0) = 42;
    vrl::Vector<vrl::Matrix> v;
    v.Create(2);
    v[0] = shared;
    v.Resize(4);
    EXPECT_EQ(v[0].at<unsigned char>(0, 0), 42);
    // One count for shared and one for v[0]: the copy in the old buffer must be destroyed after
    // the move to the larger one, or this would be 3.
    EXPECT_EQ(shared.useCount(), 2);
    v.Release();
    EXPECT_EQ(shared.useCount(), 1);
}

TEST(VrlVector, ZeroLengthCreateHoldsACountButNoBuffer) {
    vrl::Vector<vrl::Point2D<int>> v;
    v.Create(0);
    EXPECT_EQ(v.data(), nullptr);
    EXPECT_EQ(v.useCount(), 1);
    v.Release();
    EXPECT_EQ(v.useCount(), 0);
}

} // namespace
