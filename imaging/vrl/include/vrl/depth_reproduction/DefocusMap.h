// Defocus levels from the disparity map of a two-view photo.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

// Converts 8-bit disparity codes (0 = unknown) into defocus in permissible
// circles of confusion and scales it onto output levels.
class DefocusMap {
public:
    struct DISPARITY {
        int bit = 0;
        double value = 0.0;
    };
    struct PARAMS {
        DISPARITY disparityMax;
        DISPARITY disparityMin;
        double permissibleCircleOfConfusion = 0.0;
        double Fnumber = 0.0;
        double defocusCoeff = 0.0;
    };

    DefocusMap() = default;
    // Copies and validates (PARAMETER_ERROR at the first broken rule).
    explicit DefocusMap(const PARAMS& params);
    void Initialize(const PARAMS& params);
    static void EnsureParameters(const PARAMS& params);

    // The largest defocus the parameters allow.
    double DefocusMax() const noexcept;
    // The output level of one code, before conversion to 8 bits.
    double LevelOfCode(int code, double levelMax, double levelMin) const noexcept;

    // map: one-channel D8U; target gets its size and type.
    void operator()(const Matrix& map, Matrix& target, double levelMax, double levelMin) const;

    const PARAMS& params() const noexcept { return params_; }

private:
    PARAMS params_;
};

} // namespace vrl
