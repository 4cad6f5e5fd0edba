// Piecewise-linear interpolation over ascending sample points.
#include "vrl/algebra/LinearInterpolation.h"

#include "vrl/algebra/BinaryTree.h"
#include "vrl/core/Exception.h"

namespace vrl {

namespace {

// Turns a value into a fractional position among ascending sample points. Initialize checks the
// points and stores copies made by CopyOf, so later changes to the caller's vectors do not reach
// them. SearchIndex clamps outside the range and otherwise searches for the interval.
Vector<double> CopyOf(const Vector<double>& v) {
    Vector<double> copy;
    copy.Create(v.size());
    CloneMemory(v.data(), v.size(), copy.data(), copy.size());
    return copy;
}

} // namespace

LinearInterpolation::LinearInterpolation(const Vector<double>& x, const Vector<double>& y) {
    Initialize(x, y);
}

void LinearInterpolation::Initialize(const Vector<double>& x, const Vector<double>& y) {
    if (x.size() != y.size()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in LinearInterpolation::Initialize, size of lutx  must be same as "
                        "luty");
    }
    if (x.size() < 2) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in LinearInterpolation::Initialize, size of lutx must be greater "
                        "than 1");
    }
    x_ = CopyOf(x);
    y_ = CopyOf(y);
    n_ = x.size();
    lastX_ = x_[n_ - 1];
    firstX_ = x_[0];
}

double LinearInterpolation::SearchIndex(double v) const {
    if (n_ < 2) {
        return 0.0;
    }
    if (v <= x_[0]) {
        return 0.0;
    }
    // Both clamps come before the search, so that x_[i + 1] exists below.
    if (v >= x_[n_ - 1]) {
        return static_cast<double>(n_ - 1);
    }
    const int i = SearchIndexWithBinaryTree(x_, v);
    // With x = 0, 10, 30 and v = 15, i is 1 and the result is 1 + 5 / 20 = 1.25.
    return i + (v - x_[i]) / (x_[i + 1] - x_[i]);
}

} // namespace vrl
