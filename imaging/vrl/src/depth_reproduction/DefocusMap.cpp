/*
 * Converts an 8-bit disparity map into an 8-bit map of defocus levels. The parameters, checked
 * before they are stored, tie a range of codes to a range of disparities. LevelOfCode takes a code
 * to its disparity, then to a defocus amount, then to a level scaled by DefocusMax. The operator
 * works this out once for each of the 256 codes and then only looks pixels up.
 */
#include "vrl/depth_reproduction/DefocusMap.h"

#include "vrl/core/Exception.h"
#include "vrl/image_processing/ImageConverter.h"

#include <algorithm>
#include <cmath>

namespace vrl {

DefocusMap::DefocusMap(const PARAMS& params) {
    Initialize(params);
}

// Checks before it stores, so a refused set leaves the earlier parameters in place.
void DefocusMap::Initialize(const PARAMS& params) {
    EnsureParameters(params);
    params_ = params;
}

void DefocusMap::EnsureParameters(const PARAMS& p) {
    // Both ranges must be strictly increasing; equal bit values would make LevelOfCode divide by
    // zero.
    if (!(p.disparityMax.bit > p.disparityMin.bit && p.disparityMax.value > p.disparityMin.value)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusMap::EnsureParameters, disparityMax must be greater than "
                        "disparityMin");
    }
    if (p.disparityMin.bit < 0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusMap::EnsureParameters, disparityMin.bit must be greater "
                        "than 0");
    }
    if (p.disparityMax.bit >= 256) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusMap::EnsureParameters, disparityMax.bit must be smaller "
                        "than 255");
    }
    if (!(p.defocusCoeff > 0)) {
        throw Exception(
            Exception::PARAMETER_ERROR,
            "Error in DefocusMap::EnsureParameters, defocusCoeff must be greater than 0");
    }
    if (!(p.Fnumber > 0)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusMap::EnsureParameters, Fnumber must be greater than 0");
    }
    if (!(p.permissibleCircleOfConfusion > 0)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in DefocusMap::EnsureParameters, permissibleCircleOfConfusion must "
                        "be greater than 0");
    }
}

// The largest defocus lies at whichever end of the disparity range is farther from zero. For
// disparities -2 to 3, a coefficient of 10 and coc * f = 2 it is 3 * 10 / 2 = 15.
double DefocusMap::DefocusMax() const noexcept {
    const double coc = params_.permissibleCircleOfConfusion;
    const double f = params_.Fnumber;
    if (!(coc > 0) || !(f > 0)) {
        return 0.0;
    }
    return std::max(std::fabs(params_.disparityMin.value), std::fabs(params_.disparityMax.value)) *
           params_.defocusCoeff / (coc * f);
}

// Code 0 bypasses the formula and gets levelMax. With those same values, bits 1 to 255 and levels
// 0 to 255, code 128 has disparity 127 * 5 / 254 - 2 = 0.5, defocus 2.5 and level 2.5 * 255 / 15 =
// 42.5.
double DefocusMap::LevelOfCode(int code, double levelMax, double levelMin) const noexcept {
    if (code == 0) {
        return levelMax;
    }
    const double dMax = DefocusMax();
    const double dMin = 0.0;
    const double coc = params_.permissibleCircleOfConfusion;
    const double f = params_.Fnumber;
    // Multiplied before divided, so that the end codes land exactly on the
    // ends of the disparity and level ranges.
    const double d = (code - params_.disparityMin.bit) *
                         (params_.disparityMax.value - params_.disparityMin.value) /
                         (params_.disparityMax.bit - params_.disparityMin.bit) +
                     params_.disparityMin.value;
    double defocus = (coc > 0 && f > 0) ? std::fabs(d) * params_.defocusCoeff / (coc * f) : 0.0;
    // Codes outside the bit range extrapolate to disparities beyond its ends; the clamp holds them
    // at the largest defocus.
    defocus = std::clamp(defocus, dMin, dMax);
    // If both disparity ends are so small that the largest defocus is 0, the division would be 0 /
    // 0, so levelMin is returned.
    return dMax > dMin ? levelMin + (defocus - dMin) * (levelMax - levelMin) / (dMax - dMin)
                       : levelMin;
}

void DefocusMap::operator()(const Matrix& map, Matrix& target, double levelMax,
                            double levelMin) const {
    if (map.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DefocusMap::operator(), disparityMap channels must be 1");
    }
    if (map.depth() != D8U) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in DefocusMap::operator(), map depth must be D8U");
    }
    double table[256];
    for (int c = 0; c < 256; ++c) {
        table[c] = LevelOfCode(c, levelMax, levelMin);
    }
    Matrix out(map.rows(), map.cols(), D8UC1);
    for (int y = 0; y < map.rows(); ++y) {
        const unsigned char* in = map.ptr<unsigned char>(y);
        unsigned char* o = out.ptr<unsigned char>(y);
        for (int x = 0; x < map.cols(); ++x) {
            o[x] = StorePixelValue<unsigned char>(table[in[x]]);
        }
    }
    // The map is read in full before target is assigned, so both may be the same matrix.
    target = out;
}

} // namespace vrl
