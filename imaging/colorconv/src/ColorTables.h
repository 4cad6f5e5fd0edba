// The table builders of the colour-adjustment library: the one-dimensional
// colour and monochrome tables and the 17 x 17 x 17 preview table, and the
// shaping steps they share.
#pragma once

#include "qzmqtcc/CCApi.h"

#include <cstdint>

namespace qzmqtcc {

// Processing kinds of a work area.
enum class Kind : uint16_t {
    None = 0,
    ColorPrint = 1,
    MonochromePrint = 2,
    ColorPreview = 4,
    MonochromePreview = 8,
};

inline constexpr int kGridNodes = 17;
inline constexpr int kGridValues = kGridNodes * kGridNodes * kGridNodes * 3;
inline constexpr uint32_t kLutEntries = 65536;

// Shaping steps on values in 0..1.
double contrastCurve(double x, int k);
double brightnessLift(double x, int b);
double balanceExponent(double x, int v);
// Reads a 4,096-entry curve at x; a null curve gives x back.
double readToneCurve(const uint16_t* curve, double x);
// Clamps to 0..1, scales to 0..maxCode and rounds half up.
uint16_t outputCode(double v, uint32_t maxCode);

// Natural cubic spline through five knots (second derivative 0 at both ends).
class FiveKnotSpline {
public:
    FiveKnotSpline(const double (&x)[5], const double (&y)[5]);
    double operator()(double v) const;

private:
    double x_[5];
    double y_[5];
    double s_[5]; // one sixth of the second derivative at each knot
};

// Toning targets Rt, Gt, Bt (0..255) of a toning point.
void toningTargets(int monochromeX, int monochromeY, double targets[3]);

// Checks of the one-dimensional builder: header, stored mode and every range.
bool checkOneDimensional(const CCPARAM& p, int16_t storedMode);
// Checks of the three-dimensional builder.
bool checkThreeDimensional(const CCPARAM& p, int16_t storedMode, Kind kind);

// Fills entries 0..2^inputBits - 1 of the three channel tables.
void buildColorTables(const CCPARAM& p, int inputBits, int outputBits, uint16_t* red,
                      uint16_t* green, uint16_t* blue);
// Fills entries 0..M of the three channel tables (M = 65,280 for 8-bit
// input, 65,535 for 16-bit input); strength 1.0 for print, 0.2 for preview.
void buildMonochromeTables(const CCPARAM& p, int inputBits, int outputBits, double strength,
                           uint16_t* red, uint16_t* green, uint16_t* blue);
// Fills the 17 x 17 x 17 x 3 preview table (first sample's axis slowest).
void buildGridTable(const CCPARAM& p, int inputOrder, int outputBits, int outputOrder,
                    uint16_t* table);

} // namespace qzmqtcc
