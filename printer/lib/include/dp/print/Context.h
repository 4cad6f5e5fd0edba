// The drawing target of one band and the extraction of its printable pixels.
//
// A Context is a raw RGB raster the application draws into (it wraps it as
// a QImage of Format_RGBX8888 or Format_RGBX64): 4 components per pixel of 8
// or 16 bits in host order, the fourth ignored, rows top first, white at
// first. Its transform takes canvas points (origin top-left, y downwards) to
// the band's pixels, so only the band's strip of the canvas lands in it.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/rasterprint/PrintDumpTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace dp::print {

class DP_EXPORT Context {
public:
    // x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy: the order of
    // QTransform(m11, m12, m21, m22, dx, dy).
    struct Transform {
        double m11;
        double m12;
        double m21;
        double m22;
        double dx;
        double dy;
    };

    // A white raster of width × height pixels, made white on every core;
    // without memory for it data() is null. The memory of the last large
    // raster freed is taken again when it is large enough.
    Context(int width, int height, unsigned int bitsPerComponent, const Transform& transform);
    // A large raster's memory is kept for the next context (see
    // ContextCreator::releaseKeptRasters).
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    std::uint8_t* data() { return pixels_.get(); }
    const std::uint8_t* data() const { return pixels_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned int bitsPerComponent() const { return bitsPerComponent_; }
    // ((bits + 7) / 8) × width × 4.
    std::size_t bytesPerRow() const { return bytesPerRow_; }
    const Transform& transform() const { return transform_; }

private:
    int width_;
    int height_;
    unsigned int bitsPerComponent_;
    std::size_t bytesPerRow_;
    Transform transform_;
    std::unique_ptr<std::uint8_t[]> pixels_;
    std::size_t capacity_ = 0; // the bytes pixels_ holds, at least the raster's
};

class DP_EXPORT ContextCreator {
public:
    // The context of one band of the canvas: the band's size in pixels, its
    // transform from canvas points.
    static std::unique_ptr<Context> createBitmapContext(
        const geometry::Rect<int>& bandRect_px, const geometry::Rect<double>& bandRect_gunit,
        const geometry::Size<int>& canvasSize_px, const geometry::Size<double>& canvasSize_gunit,
        unsigned int bitsPerComponent);

    // Gives back the raster memory kept for the next band: the bands and
    // pages of one print reuse one raster's pages instead of faulting fresh
    // ones in, and the print lets go of it when it ends.
    static void releaseKeptRasters();
    // The bytes kept (0 when none).
    static std::size_t keptRasterBytes();
};

class DP_EXPORT ContextRasterizer {
public:
    // The pixels of the rectangle (relative to the context) packed to 3
    // components: 8-bit red, green, blue bytes, or 16-bit values as the
    // context holds them (host order). The block holds w × h × 4 × B bytes,
    // the packed data the first w × h × 3 × B, the rest zero; the caller frees
    // it with DumpUtilReleasePrintBuffer. A block of an earlier call with
    // room enough is filled in place, any other let go for a new one; an
    // empty block (all zero) is always given a new one. 100005 for a context without pixels
    // or a rectangle outside it, 7 when the block cannot be had. Rows are
    // packed on threadCount threads (0: the pixel thread rule, MQT_THREADS or
    // every core), the same bytes at any.
    static Result createBitmap(const Context& context, const geometry::Rect<int>& rect,
                               unsigned int bitsPerComponent, PrintBuffer* block,
                               std::uint32_t* size, unsigned int threadCount = 0);
    // The same bytes packed in place in the context's own raster: block is
    // then a view of the context's memory (the packed data from its first
    // byte, the rest of w × h × 4 × B zero), valid while the context lives
    // and not to be freed; the context's pixels are spent. A band's pixels
    // then need no second block of fresh pages. The same results otherwise.
    static Result packInPlace(Context& context, const geometry::Rect<int>& rect,
                              unsigned int bitsPerComponent, PrintBuffer* block,
                              std::uint32_t* size, unsigned int threadCount = 0);
};

} // namespace dp::print
