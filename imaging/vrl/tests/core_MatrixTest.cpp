// Matrix ownership, sharing, cloning, row loops and scalar multiplication.
#include "vrl/core/Exception.h"
#include "vrl/core/Image.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/MatrixOperations.h"
#include "vrl/core/Matrix_t.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

namespace {

TEST(VrlMatrix, AllocatesCompactBuffersByElementType) {
    const vrl::Matrix a(4, 5, vrl::D8UC3);
    // The step counts channel values, not bytes: 5 columns * 3 channels = 15 for both depths.
    // Bytes come from multiplying by elemSize, the size of one channel value, as in 15 * 4 * 2 =
    // 120 for the 16-bit matrix.
    EXPECT_EQ(a.step(), 15u);
    EXPECT_EQ(a.step() * a.rows() * a.elemSize(), 60u);
    const vrl::Matrix b(4, 5, vrl::D16UC3);
    EXPECT_EQ(b.step(), 15u);
    EXPECT_EQ(b.step() * b.rows() * b.elemSize(), 120u);
    EXPECT_EQ(b.channels(), 3);
    EXPECT_EQ(b.depth(), vrl::D16U);
    EXPECT_EQ(b.roi(), vrl::Rect(0, 0, 5, 4));
}

TEST(VrlMatrix, DefaultIsEmpty) {
    const vrl::Matrix m;
    EXPECT_EQ(m.type(), vrl::EMPTY_TYPE);
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(m.channels(), 0);
    EXPECT_FALSE(m.isOwning());
    const vrl::Image image;
    EXPECT_EQ(image.colorSpace(), vrl::CS_UNSPECIFIED);
}

TEST(VrlMatrix, CopyKeepsPixelsAfterTheFirstHolderGoes) {
    // The first holder lives on the heap so that it can be destroyed before the copy. The count
    // then falls from 2 to 1 and the pixels must stay readable through the copy.
    auto* first = new vrl::Matrix(2, 2, vrl::D8UC1);
    first->at<unsigned char>(1, 1) = 77;
    const vrl::Matrix copy(*first);
    EXPECT_EQ(copy.useCount(), 2);
    delete first;
    EXPECT_EQ(copy.useCount(), 1);
    EXPECT_EQ(copy.at<unsigned char>(1, 1), 77);
}

TEST(VrlMatrix, ViewsAndClonesFreeTheirBuffersExactlyOnce) {
    vrl::Matrix original(3, 3, vrl::D32FC1);
    vrl::Matrix clone;
    {
        vrl::Matrix view = original;
        vrl::Matrix view2;
        view2 = view;
        // Copy construction and assignment both join the same buffer, giving three holders, while
        // CloneTo below gives the clone a buffer and a count of its own.
        EXPECT_EQ(original.useCount(), 3);
        original.CloneTo(clone);
        EXPECT_EQ(clone.useCount(), 1);
        EXPECT_NE(clone.data(), original.data());
    }
    // Both views left the scope, so only the original still counts. Releasing it must not disturb
    // the clone.
    EXPECT_EQ(original.useCount(), 1);
    original.Release();
    EXPECT_EQ(original.data(), nullptr);
    EXPECT_EQ(clone.useCount(), 1);
}

TEST(VrlMatrix, AssigningWrappedMemoryLetsTheOwnedBufferGo) {
    std::vector<unsigned char> memory(40, 9);
    const vrl::Matrix wrapped(4, 5, 10, vrl::D8UC1, memory.data());
    vrl::Matrix owning(2, 2, vrl::D8UC1);
    // The assignment takes over the pointer and the step of 10, not a compact step of 5. The
    // matrix now depends on the vector, which must outlive it.
    owning = wrapped;
    EXPECT_TRUE(owning.isWrapped());
    EXPECT_FALSE(owning.isOwning());
    EXPECT_EQ(owning.data(), memory.data());
    EXPECT_EQ(owning.step(), 10u);
}

TEST(VrlMatrix, ReleaseLeavesAWrappedHeaderUnchanged) {
    std::vector<float> memory(6, 1.0f);
    vrl::Matrix wrapped(2, 3, 3, vrl::D32FC1, memory.data());
    // Release drops a buffer only for an owning matrix; a header over foreign memory keeps its
    // pointer and its shape.
    wrapped.Release();
    EXPECT_EQ(wrapped.data(), memory.data());
    EXPECT_EQ(wrapped.rows(), 2);
}

TEST(VrlMatrix, CreateAlwaysGivesANewBuffer) {
    vrl::Matrix m(2, 2, vrl::D8UC1);
    // This second holder keeps the old pixels alive, so the new buffer cannot land on the same
    // address and the comparison of pointers is meaningful. Create makes a new buffer even though
    // shape and type are unchanged.
    const vrl::Matrix keep(m);
    m.Create(2, 2, vrl::D8UC1);
    EXPECT_NE(m.data(), keep.data());
    EXPECT_EQ(keep.useCount(), 1);
    EXPECT_EQ(m.useCount(), 1);
}

TEST(VrlMatrix, CloneCopiesARegionOfWrappedMemoryRowByRow) {
    // Rows of 3 values at a step of 4: the fourth value of each row is padding.
    std::vector<unsigned short> memory = {1, 2, 3, 99, 4, 5, 6, 99};
    // The region covers a single pixel, yet CloneTo copies the whole matrix and resets the region
    // to all of it. The clone is packed at a step of 3, so the padding value 99 is left out and
    // row 1 still starts with 4.
    vrl::Matrix wrapped(2, 3, 4, vrl::D16UC1, memory.data(), vrl::Rect(1, 1, 1, 1));
    vrl::Matrix clone;
    wrapped.CloneTo(clone);
    EXPECT_EQ(clone.step(), 3u);
    EXPECT_EQ(clone.roi(), vrl::Rect(0, 0, 3, 2));
    EXPECT_EQ(clone.at<unsigned short>(1, 0), 4);
    EXPECT_EQ(clone.at<unsigned short>(1, 2), 6);
    // Cloning into itself keeps the pixels.
    clone.CloneTo(clone);
    EXPECT_EQ(clone.at<unsigned short>(1, 2), 6);
}

TEST(VrlMatrix, RowLoopVisitsTheRegionRowsOnly) {
    // The rectangle is x, y, width, height, so a y of 2 and a height of 3 select rows 2 to 4. The
    // callback receives row numbers of the matrix, not numbers counted from the region's top.
    vrl::Matrix m(8, 4, vrl::D8UC1, vrl::Rect(0, 2, 4, 3));
    std::vector<int> rows;
    m.DoForEachRow([&rows](int row, const vrl::Matrix&) { rows.push_back(row); });
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4}));

    // A region reaching past the matrix is clipped to its rows.
    rows.clear();
    // Rows 6 to 15 are asked for, but the matrix ends at row 7.
    m.setRoi(vrl::Rect(0, 6, 4, 10));
    m.DoForEachRowSerial([&rows](int row, vrl::Matrix&) { rows.push_back(row); });
    EXPECT_EQ(rows, (std::vector<int>{6, 7}));

    rows.clear();
    const vrl::Matrix empty;
    empty.DoForEachRow([&rows](int row, const vrl::Matrix&) { rows.push_back(row); });
    EXPECT_TRUE(rows.empty());
    // The region still holds rows 6 and 7 here, so there is work for the missing callback.
    EXPECT_THROW(m.DoForEachRow(std::function<void(int, vrl::Matrix&)>()), std::bad_function_call);
}

TEST(VrlMatrix, MultiplySaturatesToTheElementType) {
    vrl::Matrix_t<unsigned short> u(1, 2);
    u(0, 0) = 50000;
    u(0, 1) = 3;
    vrl::Matrix out;
    // 50000 * 1.5 = 75000 is clamped to 65535 instead of wrapping, and 4.5 is stored as 4. The
    // empty output takes its shape and type from the source.
    u.Multiply<unsigned short>(1.5, out);
    EXPECT_EQ(out.type(), vrl::D16UC1);
    EXPECT_EQ(out.at<unsigned short>(0, 0), 65535);
    EXPECT_EQ(out.at<unsigned short>(0, 1), 4);

    vrl::Matrix_t<float> f(1, 2);
    f(0, 0) = 1.0f;
    f(0, 1) = -1.0f;
    // The product is far outside the range of float and is clamped to the largest finite value of
    // its sign, not turned into infinity. The output, 16-bit until now, changes its type.
    f.Multiply<float>(1e300, out);
    EXPECT_EQ(out.at<float>(0, 0), FLT_MAX);
    EXPECT_EQ(out.at<float>(0, 1), -FLT_MAX);
}

TEST(VrlMatrix, MultiplyStaysInsideItsBuffers) {
    // An element type other than the source's would read past the buffer.
    const vrl::Matrix bytes(2, 2, vrl::D8UC1);
    vrl::Matrix out;
    EXPECT_THROW(bytes.Multiply<float>(2.0, out), vrl::Exception);
    EXPECT_THROW(bytes.Multiply<unsigned short>(2.0, out), vrl::Exception);

    // Wrapped rows with padding: only the cols * channels values of each row
    // are read and written, at each matrix's own step.
    std::vector<unsigned short> memory = {1, 2, 7, 3, 4, 7};
    // With a step of 3 the rows are {1, 2} and {3, 4}, and each 7 is padding. Doubling row 1 gives
    // 6 and 8.
    const vrl::Matrix padded(2, 2, 3, vrl::D16UC1, memory.data());
    padded.Multiply<unsigned short>(2.0, out);
    EXPECT_EQ(out.at<unsigned short>(1, 0), 6);
    EXPECT_EQ(out.at<unsigned short>(1, 1), 8);
    EXPECT_EQ(memory[2], 7);

    // Multiplying in place works on the shared buffer.
    vrl::Matrix self(padded);
    padded.CloneTo(self);
    // Source and output are the same matrix here. The result is 4 * 3 = 12 because the doubling
    // above wrote to another matrix and left the source values as they were.
    self.Multiply<unsigned short>(3.0, self);
    EXPECT_EQ(self.at<unsigned short>(1, 1), 12);

    // Element-wise products check the shapes of all three matrices.
    const vrl::MatrixOperatorMultiply<float> product;
    const vrl::Matrix a(2, 2, vrl::D32FC1);
    const vrl::Matrix small(1, 2, vrl::D32FC1);
    vrl::Matrix target(2, 2, vrl::D32FC1);
    // Row 1 exists in the first operand and the target but not in the one-row second operand.
    EXPECT_THROW(product(1, a, small, target), vrl::Exception);
    // All shapes agree here, but index 2 is one past the last row.
    EXPECT_THROW(product(2, a, a, target), vrl::Exception);
}

TEST(VrlMatrix, ElementWiseProductSaturates) {
    vrl::Matrix_t<unsigned short> a(1, 2);
    a(0, 0) = 300;
    a(0, 1) = 7;
    vrl::Matrix target(1, 2, vrl::D16UC1);
    // The target needs its shape and type before the call, since the functor fills a row of an
    // existing matrix. Squaring 300 gives 90000, which is clamped to 65535, while 7 * 7 = 49 fits.
    vrl::MatrixOperatorMultiply<unsigned short>()(0, a, a, target);
    EXPECT_EQ(target.at<unsigned short>(0, 0), 65535);
    EXPECT_EQ(target.at<unsigned short>(0, 1), 49);
}

} // namespace
