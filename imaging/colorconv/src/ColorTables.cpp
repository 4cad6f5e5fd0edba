// Table builders of the colour-adjustment library.
#include "ColorTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qzmqtcc {

namespace {

// Turns a set of colour-adjustment settings into lookup tables of 16-bit output codes. The
// builders work on values scaled to 0..1, apply contrast, then brightness, then the tone curves,
// with steps of their own between or after these, and end in outputCode, which does the final
// clamp. The one-dimensional builders take each entry through that chain on its own, while the
// grid builder mixes the three channels into a work space first and back afterwards. The check
// functions are not called by the builders, so a caller has to run them beforehand. No state is
// kept between calls.
constexpr double kPi = std::numbers::pi;

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The sRGB transfer function and its inverse, extended to negative values by
// mirroring.
double encodeExtended(double v) {
    // Input outside 0..1 is expected, because the first matrix in buildGridTable can produce it.
    // Mirroring keeps pow away from a negative base, which would give NaN, and lets decodeExtended
    // undo the step.
    if (std::fabs(v) <= 0.0031308)
        return 12.92 * v;
    if (v > 0)
        return 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return -(1.055 * std::pow(-v, 1 / 2.4) - 0.055);
}

double decodeExtended(double q) {
    if (std::fabs(q) <= 0.04045)
        return q / 12.92;
    if (q > 0)
        return std::pow((q + 0.055) / 1.055, 2.4);
    return -std::pow((0.055 - q) / 1.055, 2.4);
}

// A negative sum would make pow return NaN, so it becomes 0; values above 1 pass through and are
// clamped later by outputCode.
double gammaEncode(double sum) {
    return sum < 0 ? 0.0 : std::pow(sum, 1 / 2.2);
}

// Moves a channel toward its toning target, most in the mid-tones.
double tone(double x, double target, double strength) {
    if (target == 127.5)
        return x;
    // The sine is 0 at black and white, so both ends stay put. With target 177.5 and strength 1, x
    // = 0.5 moves by 177.5 / 255 - 0.5 = 0.196 to 0.696.
    return x + std::sin(kPi * x) * (target / 255.0 - 0.5) * strength;
}

} // namespace

// Two mirrored power curves that meet at 0.5, so 0, 0.5 and 1 stay fixed. With k = 50 gamma is 2
// and 0.25 falls to 0.5 * 0.5^2 = 0.125; with k = -50 gamma is 0.5 and 0.25 rises to about 0.354.
double contrastCurve(double x, int k) {
    if (k == 0)
        return x;
    const double gamma = k > 0 ? 1 + 0.02 * k : 1 / (1 - 0.02 * k);
    if (x <= 0.5)
        return 0.5 * std::pow(std::max(0.0, 2 * x), gamma);
    return 1 - 0.5 * std::pow(std::max(0.0, 2 * (1 - x)), gamma);
}

// Adds a sine bump that leaves 0 and 1 in place. The slope is 1 + cos(pi * x) * b / 60, so it
// stays positive for b in -50..50 and the order of tones is kept. With b = 50, x = 0.5 becomes
// about 0.765.
double brightnessLift(double x, int b) {
    if (b == 0)
        return x;
    return x + std::sin(kPi * x) * b / (60 * kPi);
}

double balanceExponent(double x, int v) {
    if (v == 0)
        return x;
    // Positive v darkens and negative v brightens by the reciprocal exponent: v = 50 turns 0.5
    // into 0.5^1.5 = 0.354, v = -50 into 0.5^(1 / 1.5) = 0.630.
    const double e = v > 0 ? 1 + 0.01 * v : 1 / (1 - 0.01 * v);
    return x <= 0 ? 0.0 : std::pow(x, e);
}

double readToneCurve(const uint16_t* c, double x) {
    if (c == nullptr)
        return x;
    if (x <= 0)
        return c[0] / 65535.0;
    // Returning here also keeps a + 1 inside the curve, since the interpolation reads two
    // neighbours. At x = 0.5, pos is 2047.5 and the result is the mean of entries 2047 and 2048.
    if (x >= 1)
        return c[kCCToneCurveSize - 1] / 65535.0;
    const double pos = 4095 * x;
    const int a = static_cast<int>(pos);
    return ((pos - a) * (static_cast<double>(c[a + 1]) - c[a]) + c[a]) / 65535.0;
}

uint16_t outputCode(double v, uint32_t maxCode) {
    // Written as a negated test so that NaN also becomes 0 rather than reaching the integer cast.
    if (!(v > 0))
        v = 0;
    if (v > 1)
        v = 1;
    return static_cast<uint16_t>(v * maxCode + 0.5);
}

FiveKnotSpline::FiveKnotSpline(const double (&x)[5], const double (&y)[5]) {
    double h[4], d[4];
    for (int j = 0; j < 5; ++j) {
        x_[j] = x[j];
        y_[j] = y[j];
        s_[j] = 0;
    }
    // Knots must increase strictly, or an h of 0 ends up as a divisor.
    for (int j = 0; j < 4; ++j) {
        h[j] = x[j + 1] - x[j];
        d[j] = (y[j + 1] - y[j]) / h[j];
    }
    // Tridiagonal system for s_1..s_3 (s_0 = s_4 = 0), forward elimination.
    double diag[4], rhs[4];
    for (int j = 1; j <= 3; ++j) {
        diag[j] = 2 * (h[j - 1] + h[j]);
        rhs[j] = d[j] - d[j - 1];
    }
    for (int j = 2; j <= 3; ++j) {
        const double m = h[j - 1] / diag[j - 1];
        diag[j] -= m * h[j - 1];
        rhs[j] -= m * rhs[j - 1];
    }
    // Back substitution runs downward because each s_j needs s_(j+1); for s_3 that term drops out,
    // as s_4 is 0.
    s_[3] = rhs[3] / diag[3];
    for (int j = 2; j >= 1; --j)
        s_[j] = (rhs[j] - h[j] * s_[j + 1]) / diag[j];
}

double FiveKnotSpline::operator()(double v) const {
    // The interval that ends at or after v; a knot belongs to the interval
    // that ends there.
    int lo = 0, hi = 4;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (v <= x_[mid])
            hi = mid;
        else
            lo = mid + 1;
    }
    // A v at or before the first knot gives lo = 0 and is clamped to interval 0; a v past the last
    // knot continues the last cubic. With knots 0, 0.5, 0.75, 0.875, 1, v = 0.875 gives lo = 3 and
    // j = 2.
    const int j = std::clamp(lo - 1, 0, 3);
    const double h = x_[j + 1] - x_[j];
    const double t = v - x_[j];
    return y_[j] + t * ((y_[j + 1] - y_[j]) / h - h * (2 * s_[j] + s_[j + 1])) + 3 * s_[j] * t * t +
           (s_[j + 1] - s_[j]) * t * t * t / h;
}

// The angle of the toning point picks one of six 60-degree sectors, and its distance sets the
// spread around 127.5. In each sector one channel sits at hi, one at lo and the third slides
// between them. For (100, 0), theta is 0 and rho 50, giving 177.5, 177.5, 77.5.
void toningTargets(int mx, int my, double t[3]) {
    const double theta = std::atan2(static_cast<double>(my), static_cast<double>(mx)) * 180 / kPi;
    const double rho = 0.5 * std::sqrt(static_cast<double>(mx) * mx + static_cast<double>(my) * my);
    const double lo = 127.5 - rho, hi = 127.5 + rho;
    if (theta < -120) {
        t[0] = lo + 2 * rho * (theta + 180) / 60, t[1] = lo, t[2] = hi;
    } else if (theta < -60) {
        t[0] = hi, t[1] = lo, t[2] = hi - 2 * rho * (theta + 120) / 60;
    } else if (theta < 0) {
        t[0] = hi, t[1] = lo + 2 * rho * (theta + 60) / 60, t[2] = lo;
    } else if (theta < 60) {
        t[0] = hi - 2 * rho * theta / 60, t[1] = hi, t[2] = lo;
    } else if (theta < 120) {
        t[0] = lo, t[1] = hi, t[2] = lo + 2 * rho * (theta - 60) / 60;
    } else {
        t[0] = lo, t[1] = hi - 2 * rho * (theta - 120) / 60, t[2] = hi;
    }
}

bool checkOneDimensional(const CCPARAM& p, int16_t storedMode) {
    if (p.header != 48)
        return false;
    if (storedMode != 16 && storedMode != 64 && storedMode != 65 && storedMode != 66)
        return false;
    // Within these ranges darkerTone scales by no less than 205 / 255, and monochromeContrast
    // gives exponents from 1.6 / 2.2 to 2.4 / 2.2.
    return inRange(p.colorBalanceC, -50, 50) && inRange(p.colorBalanceM, -50, 50) &&
           inRange(p.colorBalanceY, -50, 50) && inRange(p.reservedBalance, -50, 50) &&
           inRange(p.contrast, -50, 50) && inRange(p.darkerTone, 0, 50) &&
           inRange(p.monochromeX, -100, 100) && inRange(p.monochromeY, -50, 50) &&
           inRange(p.brightness, -50, 50) && inRange(p.monochromeContrast, -3, 1) &&
           inRange(p.highlight, -50, 50) && inRange(p.shadow, -50, 50);
}

// The darkerTone, highlight, shadow and monochrome fields are not tested, and buildGridTable does
// not read them.
bool checkThreeDimensional(const CCPARAM& p, int16_t storedMode, Kind kind) {
    return p.header == 48 && storedMode == 194 && inRange(p.brightness, -50, 50) &&
           inRange(p.contrast, -50, 50) && inRange(p.colorBalanceY, -50, 50) &&
           inRange(p.colorBalanceC, -50, 50) && inRange(p.colorBalanceM, -50, 50) &&
           (kind == Kind::ColorPrint || kind == Kind::ColorPreview);
}

void buildColorTables(const CCPARAM& p, int inputBits, int outputBits, uint16_t* red,
                      uint16_t* green, uint16_t* blue) {
    const uint32_t nIn = (1u << inputBits) - 1;
    const uint32_t nOut = (1u << outputBits) - 1;
    const double darker = (255.0 - p.darkerTone) / 255.0;
    for (uint32_t i = 0; i <= nIn; ++i) {
        double x = static_cast<double>(i) / nIn;
        x = brightnessLift(contrastCurve(x, p.contrast), p.brightness);
        double r = balanceExponent(x, p.colorBalanceC);
        double g = balanceExponent(x, p.colorBalanceM);
        double b = balanceExponent(x, p.colorBalanceY);
        if (p.darkerTone != 0) {
            r *= darker;
            g *= darker;
            b *= darker;
        }
        // The shared curve comes first and the channel's own curve reads its result; swapping them
        // changes the output unless one of them is null.
        r = readToneCurve(p.toneCurveRed, readToneCurve(p.toneCurveRgb, r));
        g = readToneCurve(p.toneCurveGreen, readToneCurve(p.toneCurveRgb, g));
        b = readToneCurve(p.toneCurveBlue, readToneCurve(p.toneCurveRgb, b));
        red[i] = outputCode(r, nOut);
        green[i] = outputCode(g, nOut);
        blue[i] = outputCode(b, nOut);
    }
}

void buildMonochromeTables(const CCPARAM& p, int inputBits, int outputBits, double strength,
                           uint16_t* red, uint16_t* green, uint16_t* blue) {
    // 65280 is 255 * 256, so an 8-bit sample times 256 lands exactly on sample / 255: 128 * 256 /
    // 65280 = 128 / 255.
    const uint32_t m = inputBits == 8 ? 65280 : 65535;
    const uint32_t nOut = (1u << outputBits) - 1;
    const double darker = (255.0 - p.darkerTone) / 255.0;
    // Only one knot moves with the setting: highlight = 50 lifts 0.875 to 0.9375, and shadow = 50
    // lifts 0.125 to 0.1875.
    const FiveKnotSpline highlight({0, 0.5, 0.75, 0.875, 1},
                                   {0, 0.5, 0.75, 0.875 + 0.0625 * p.highlight / 50, 1});
    const FiveKnotSpline shadow({0, 0.125, 0.25, 0.5, 1},
                                {0, 0.125 + 0.0625 * p.shadow / 50, 0.25, 0.5, 1});
    const bool toning = p.monochromeX != 0 || p.monochromeY != 0;
    double targets[3] = {127.5, 127.5, 127.5};
    if (toning)
        toningTargets(p.monochromeX, p.monochromeY, targets);
    const double gammaStep = (2.2 + 0.2 * p.monochromeContrast) / 2.2;
    for (uint32_t i = 0; i <= m; ++i) {
        double x = static_cast<double>(i) / m;
        x = brightnessLift(contrastCurve(x, p.contrast), p.brightness);
        if (p.monochromeContrast != 0)
            x = x <= 0 ? 0.0 : std::pow(x, gammaStep);
        // The spline passes through (0.75, 0.75), so switching to it there leaves no jump; the
        // shadow spline joins at 0.25 in the same way.
        if (p.highlight != 0 && x > 0.75)
            x = highlight(x);
        if (p.shadow != 0 && x < 0.25)
            x = shadow(x);
        if (p.darkerTone != 0)
            x *= darker;
        x = readToneCurve(p.toneCurveRgb, x);
        double r = x, g = x, b = x;
        if (toning) {
            r = tone(x, targets[0], strength);
            g = tone(x, targets[1], strength);
            b = tone(x, targets[2], strength);
        }
        red[i] = outputCode(r, nOut);
        green[i] = outputCode(g, nOut);
        blue[i] = outputCode(b, nOut);
    }
}

void buildGridTable(const CCPARAM& p, int inputOrder, int outputBits, int outputOrder,
                    uint16_t* table) {
    const uint32_t nOut = (1u << outputBits) - 1;
    double node[kGridNodes];
    // With 8 bits node 8 is 256 * 8 / 16 / 255 = 128 / 255. The last node is set apart because the
    // formula would give 256 / 255.
    for (int n = 0; n < kGridNodes - 1; ++n)
        node[n] = static_cast<double>(1u << outputBits) * n / 16 / nOut;
    node[kGridNodes - 1] = 1;

    const int16_t balance[3] = {p.colorBalanceC, p.colorBalanceM, p.colorBalanceY};
    const uint16_t* curves[3] = {p.toneCurveRed, p.toneCurveGreen, p.toneCurveBlue};
    // Each channel's curve output at 0 and 1, where out-of-range colours are
    // attached again.
    double top[3], bottom[3];
    for (int c = 0; c < 3; ++c) {
        // Contrast, brightness and balance leave 0 and 1 where they are, so the tone curves alone
        // decide these end values.
        top[c] = readToneCurve(curves[c], readToneCurve(p.toneCurveRgb, 1.0));
        bottom[c] = readToneCurve(curves[c], readToneCurve(p.toneCurveRgb, 0.0));
    }
    for (int i = 0; i < kGridNodes; ++i)
        for (int j = 0; j < kGridNodes; ++j)
            for (int k = 0; k < kGridNodes; ++k) {
                double rgb[3];
                if (inputOrder == 1)
                    rgb[0] = node[i], rgb[1] = node[j], rgb[2] = node[k];
                else
                    rgb[0] = node[k], rgb[1] = node[j], rgb[2] = node[i];
                for (double& v : rgb)
                    v = std::pow(v, 2.2);
                // Into the work space and its transfer curve.
                const double mixed[3] = {1.3978 * rgb[0] - 0.3982 * rgb[1] - 0.0001 * rgb[2],
                                         0.0004 * rgb[0] + rgb[1],
                                         0.0001 * rgb[0] - 0.0429 * rgb[1] + 1.0427 * rgb[2]};
                double e[3], v[3];
                for (int c = 0; c < 3; ++c) {
                    e[c] = encodeExtended(mixed[c]);
                    double x = std::clamp(e[c], 0.0, 1.0);
                    x = brightnessLift(contrastCurve(x, p.contrast), p.brightness);
                    x = balanceExponent(x, balance[c]);
                    x = readToneCurve(curves[c], readToneCurve(p.toneCurveRgb, x));
                    // The shaping steps saw only the clamped value; the excess is added back to
                    // the curve's end. With e = 1.1 and top = 0.9, x becomes 1.0.
                    if (e[c] > 1)
                        x = top[c] + e[c] - 1;
                    else if (e[c] < 0)
                        x = bottom[c] + e[c];
                    v[c] = decodeExtended(x);
                }
                // Back to the image's space.
                const double out[3] = {gammaEncode(0.7152 * v[0] + 0.2848 * v[1]),
                                       gammaEncode(v[1] - 0.0001 * v[2]),
                                       gammaEncode(0.0412 * v[1] + 0.9591 * v[2])};
                uint16_t* dst = table + ((i * kGridNodes + j) * kGridNodes + k) * 3;
                for (int c = 0; c < 3; ++c)
                    dst[c] = outputCode(out[outputOrder == 1 ? c : 2 - c], nOut);
            }
}

} // namespace qzmqtcc
