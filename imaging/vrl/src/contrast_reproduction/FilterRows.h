// The row loop of the region-only convolution, shared by the filter and by
// contrast reproduction, which feeds it luminance rows and blends each
// filtered row as it comes.
#pragma once

#include "vrl/image_processing/ImageFilter.h"

#include <functional>

namespace vrl::detail {

// Fills out[0 .. count) with the values of columns first .. first + count - 1
// of one row (all inside the image).
using FilterRowSource = std::function<void(int row, int first, int count, double* out)>;
// Takes the tap sums of columns first .. first + count - 1 of one row of the
// region.
using FilterRowSink = std::function<void(int row, int first, int count, const double* sums)>;

// The tap sums of every pixel of rows [y0, y1) and columns [x0, x1) of a
// rows x cols image (the region inside it), each pixel's taps added in their
// order and the image's edge rows and columns repeated outward. Rows are
// spread over the pool: source and sink are called from several threads at
// once, each pixel of the region is handed to the sink once.
void FilterRegionRows(const ImageFilter::CONV_FILTER& filter, int rows, int cols, int x0, int x1,
                      int y0, int y1, const FilterRowSource& source, const FilterRowSink& sink);

} // namespace vrl::detail
