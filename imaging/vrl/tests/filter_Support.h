// Small helpers shared by the filter, scaler and histogram tests.
#pragma once

#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace filter_test {

// A matrix of the given type filled row by row from values.
template <typename T>
vrl::Matrix MakeMatrix(int rows, int cols, vrl::MAT_TYPE type, const std::vector<double>& values) {
    vrl::Matrix m(rows, cols, type);
    const std::size_t n = static_cast<std::size_t>(cols) * m.channels();
    for (int y = 0; y < rows; ++y) {
        for (std::size_t i = 0; i < n; ++i) {
            m.ptr<T>(y)[i] = static_cast<T>(values[y * n + i]);
        }
    }
    return m;
}

// Uniform random values in [lo, hi) (whole numbers for integer types).
template <typename T>
vrl::Matrix RandomMatrix(int rows, int cols, vrl::MAT_TYPE type, double lo, double hi,
                         unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> dist(lo, hi);
    vrl::Matrix m(rows, cols, type);
    const std::size_t n = static_cast<std::size_t>(cols) * m.channels();
    for (int y = 0; y < rows; ++y) {
        for (std::size_t i = 0; i < n; ++i) {
            m.ptr<T>(y)[i] = static_cast<T>(dist(gen));
        }
    }
    return m;
}

template <typename T> std::vector<double> Values(const vrl::Matrix& m) {
    std::vector<double> out;
    const std::size_t n = static_cast<std::size_t>(m.cols()) * m.channels();
    for (int y = 0; y < m.rows(); ++y) {
        for (std::size_t i = 0; i < n; ++i) {
            out.push_back(static_cast<double>(m.ptr<T>(y)[i]));
        }
    }
    return out;
}

// Runs f and reports the kind and message of the vrl::Exception it throws
// ("none" when it throws nothing).
template <typename F> std::string Thrown(F&& f, vrl::Exception::TYPE* kind = nullptr) {
    try {
        f();
    } catch (const vrl::Exception& e) {
        if (kind != nullptr) {
            *kind = e.type();
        }
        return e.message();
    }
    return "none";
}

inline int Clamp(int v, int hi) {
    return v < 0 ? 0 : (v > hi ? hi : v);
}

} // namespace filter_test
