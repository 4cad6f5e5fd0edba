// Nearest-neighbour scaling.
#include "vrl/image_processing/ImageScalingNearestNeighbor.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"

#include <cstring>
#include <vector>

namespace vrl {

// Picks one source pixel for each target pixel and copies it unchanged, so no new values arise.
// This overload stores the size and runs the const one, which needs sizeNew_ set and reuses it on
// later calls. That one validates, creates the target and passes the element type to ConvertScale.
void ImageScalingNearestNeighbor::operator()(const Matrix& source, Matrix& target,
                                             const Size& sizeNew) {
    sizeNew_ = sizeNew;
    (*this)(source, target);
}

void ImageScalingNearestNeighbor::operator()(const Matrix& sourceIn, Matrix& target) const {
    if (sizeNew_.rows < 1 || sizeNew_.cols < 1) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ImageScalingNearestNeighbor::operator(), sizeNew must be greater "
                        "than 0");
    }
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    // An equal size is a plain clone, taken before the depth check, so it works for depths that
    // scaling rejects.
    if (sizeNew_.rows == source.rows() && sizeNew_.cols == source.cols()) {
        source.CloneTo(target);
        return;
    }
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageScalingNearestNeighbor::operator(), data depth must be "
                        "D8U/D16U/D32F");
    }
    // ConvertScale divides by the scale factors and clamps to the last row and column, so an empty
    // source must stop here.
    if (source.rows() < 1 || source.cols() < 1 || source.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageScalingNearestNeighbor::operator(), src is invalid");
    }
    target.Create(sizeNew_.rows, sizeNew_.cols, source.type());
    detail::DispatchScalerDepth(
        depth, [&](auto element) { ConvertScale<decltype(element)>(source, target); });
}

template <typename T>
void ImageScalingNearestNeighbor::ConvertScale(const Matrix& source, Matrix& target) const {
    const int ch = source.channels();
    const double sy = double(sizeNew_.rows) / source.rows();
    const double sx = double(sizeNew_.cols) / source.cols();
    // Source element offset of every target column, worked out once.
    std::vector<std::size_t> columns(static_cast<std::size_t>(sizeNew_.cols));
    for (int x = 0; x < sizeNew_.cols; ++x) {
        // Adding 0.5 before truncation rounds x / sx to the nearest column. From 4 columns to 8,
        // sx is 2: x = 2 gives 1.5, column 1, and x = 7 gives 4.0, held at the last column, 3.
        const double p = x / sx + 0.5;
        const int xs = p < source.cols() - 1 ? static_cast<int>(p) : source.cols() - 1;
        columns[x] = static_cast<std::size_t>(xs) * ch;
    }
    for (int y = 0; y < sizeNew_.rows; ++y) {
        const double p = y / sy + 0.5;
        const int ys = p < source.rows() - 1 ? static_cast<int>(p) : source.rows() - 1;
        const T* in = source.ptr<T>(ys);
        T* out = target.ptr<T>(y);
        if (ch == 1) {
            for (int x = 0; x < sizeNew_.cols; ++x) {
                out[x] = in[columns[x]];
            }
        } else {
            for (int x = 0; x < sizeNew_.cols; ++x) {
                // Offsets count elements, while memcpy takes bytes, hence sizeof(T) * ch for one
                // whole pixel.
                std::memcpy(out + static_cast<std::size_t>(x) * ch, in + columns[x],
                            sizeof(T) * ch);
            }
        }
    }
}

} // namespace vrl
