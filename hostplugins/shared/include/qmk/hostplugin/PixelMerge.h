// Planar host channels to the interleaved, packed rows the application
// receives. Planes hold their samples row after row without padding: bytes
// at depth 8, unsigned 16-bit words in host order (0 to 32768) at depth 16;
// the colour planes come first, then the transparency plane when alpha is
// set. Output rows are calcRowBytes long; 16-bit output spans 0 to 65535.
//
// A sample is composited over white by its transparency, widened to the
// full 16-bit range, and inverted for CMYK. The area average reduces a
// source of srcWidth × srcHeight to dstWidth × dstHeight with exact area
// weights (a direction that is enlarged has its weights normalised to 1).
//
// Large work is split by rows (a single output row by columns) over the
// image library's thread pool, which runs on vrl::PixelThreadCount()
// threads; every output byte is the same at any thread count.
#pragma once

#include <cstdint>

namespace qmk::hostplugin {

using PlaneList = const void* const*;

void mergeRGB8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);
void mergeRGB16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);
void mergeCMYK8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);
void mergeCMYK16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);
void mergeGray8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);
void mergeGray16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out);

void mergeRGB8ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                            PlaneList planes, bool alpha, std::uint8_t* out);
void mergeRGB16ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                             PlaneList planes, bool alpha, std::uint8_t* out);
void mergeCMYK8ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                             PlaneList planes, bool alpha, std::uint8_t* out);
void mergeCMYK16ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                              PlaneList planes, bool alpha, std::uint8_t* out);
void mergeGray8ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                             PlaneList planes, bool alpha, std::uint8_t* out);
void mergeGray16ByAreaAvarage(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                              PlaneList planes, bool alpha, std::uint8_t* out);

// The weight of source pixel (c, r) in the destination pixel whose span is
// [x0, x1) × [y0, y1) at scales sx, sy (both at least 1).
double getPixelRatio(int c, int r, double x0, double x1, double y0, double y1, double sx,
                     double sy);

} // namespace qmk::hostplugin
