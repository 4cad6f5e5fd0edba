// Shape-preserving piecewise cubic Hermite interpolation (Fritsch-Carlson with
// Brodlie's weights for the interior derivatives).
#include "vrl/algebra/PiecewiseHermiteCubicInterpolation.h"

#include "vrl/algebra/BinaryTree.h"
#include "vrl/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace vrl {

namespace {

// Builds a smooth curve through ascending points without adding bumps the data lacks, then
// evaluates or tabulates it. Initialize derives interval widths, slopes and a derivative at each
// point. Interpolate uses them to evaluate one cubic per interval, and MakeLUT samples Interpolate
// at even steps. Before Initialize has run, Interpolate gives 0 and MakeLUT an empty table.
int Sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// One-sided three-point end derivative, limited so the curve keeps its shape.
double EndDerivative(double h0, double h1, double m0, double m1) {
    // h0 and m0 belong to the end interval, h1 and m1 to its neighbour. For y = x * x at 0, 1, 2
    // the slopes are 1 and 3, giving (3 * 1 - 3) / 2 = 0, the exact derivative.
    double d = ((2.0 * h0 + h1) * m0 - h0 * m1) / (h0 + h1);
    // A flat end interval (slope 0) counts as a change of sign, so the end
    // stays flat instead of overshooting.
    if (Sign(d) != Sign(m0)) {
        d = 0.0;
    } else if (Sign(m0) != Sign(m1) && std::fabs(d) > std::fabs(3.0 * m0)) {
        // With unit widths and slopes 1 and -5, d would be 4 and is cut to 3.
        d = 3.0 * m0;
    }
    return d;
}

} // namespace

PiecewiseHermiteCubicInterpolation::PiecewiseHermiteCubicInterpolation(const Vector<double>& x,
                                                                       const Vector<double>& y) {
    Initialize(x, y);
}

void PiecewiseHermiteCubicInterpolation::Initialize(const Vector<double>& x,
                                                    const Vector<double>& y) {
    if (x.size() != y.size()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in PiecewiseHermiteCubicInterpolation::Initialize, size of x must "
                        "be same as y");
    }
    if (x.size() < 2) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in PiecewiseHermiteCubicInterpolation::Initialize, size of x must "
                        "be greater than 1");
    }
    const uint64_t n = x.size();
    Vector<double> xs;
    Vector<double> ys;
    Vector<double> h;
    Vector<double> m;
    // Interior points beside a flat interval or at a turn keep this zero, so the curve does not
    // overshoot there.
    Vector<double> d(n, 0.0);
    xs.Create(n);
    ys.Create(n);
    h.Create(n - 1);
    m.Create(n - 1);
    for (uint64_t i = 0; i < n; ++i) {
        xs[i] = x[i];
        ys[i] = y[i];
    }
    for (uint64_t k = 0; k + 1 < n; ++k) {
        h[k] = xs[k + 1] - xs[k];
        // x must be strictly ascending, since equal neighbours make this divisor zero.
        m[k] = (ys[k + 1] - ys[k]) / h[k];
    }
    // Interior derivatives: weighted harmonic mean where the slopes agree in sign.
    for (uint64_t k = 0; k + 2 < n; ++k) {
        if (m[k] * m[k + 1] > 0.0) {
            const double hs = h[k] + h[k + 1];
            const double w1 = (h[k] + hs) / (3.0 * hs);
            const double w2 = (h[k + 1] + hs) / (3.0 * hs);
            const double mmax = std::max(std::fabs(m[k]), std::fabs(m[k + 1]));
            const double mmin = std::min(std::fabs(m[k]), std::fabs(m[k + 1]));
            // The weights add up to 1. Equal widths give 0.5 each, so slopes 1 and 3 yield 1 /
            // (0.5 / 3 + 0.5) = 1.5.
            d[k + 1] = mmin / (w1 * m[k] / mmax + w2 * m[k + 1] / mmax);
        }
    }
    if (n == 2) {
        d[0] = m[0];
        d[1] = m[0];
    } else {
        d[0] = EndDerivative(h[0], h[1], m[0], m[1]);
        // Mirrored arguments: the last interval goes first.
        d[n - 1] = EndDerivative(h[n - 2], h[n - 3], m[n - 2], m[n - 3]);
    }
    // Members change only after the checks, so a rejected call keeps the former curve. lut_ is
    // left alone: call MakeLUT again after new points.
    x_ = xs;
    y_ = ys;
    h_ = h;
    m_ = m;
    d_ = d;
}

double PiecewiseHermiteCubicInterpolation::Interpolate(double v) const {
    const uint64_t n = x_.size();
    if (n == 0) {
        return 0.0;
    }
    if (v <= x_[0]) {
        return y_[0];
    }
    if (v >= x_[n - 1]) {
        return y_[n - 1];
    }
    const int k = SearchIndexWithBinaryTree(x_, v);
    const double t = v - x_[k];
    const double hk = h_[k];
    // At t = hk the terms sum to m_[k] * hk, so the piece ends exactly on the next point, up to
    // rounding.
    const double c2 = (3.0 * m_[k] - 2.0 * d_[k] - d_[k + 1]) / hk;
    return ((c2 * t + d_[k]) - ((2.0 * m_[k] - d_[k + 1] - d_[k]) / (hk * hk)) * t * t) * t + y_[k];
}

void PiecewiseHermiteCubicInterpolation::MakeLUT(int count) {
    Vector<double> table;
    if (count <= 0 || x_.size() == 0) {
        lut_ = table;
        return;
    }
    table.Create(static_cast<uint64_t>(count));
    const double x0 = x_[0];
    const double span = x_[x_.size() - 1] - x0;
    for (int i = 0; i < count; ++i) {
        // A single entry takes the first point, avoiding division by count - 1 = 0.
        const double pos = count == 1 ? x0 : x0 + static_cast<double>(i) / (count - 1) * span;
        table[i] = Interpolate(pos);
    }
    lut_ = table;
}

} // namespace vrl
