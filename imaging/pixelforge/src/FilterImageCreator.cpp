#include "FilterImageCreator.h"

#include "vrl/core/Memory.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cstring>

namespace ipl {

namespace {

// The padded band image's size (w x h) and the source's place in it (l
// columns and t rows of context before it); false when the source does not
// fit.
struct PaddedGeometry {
    uint64_t w = 0;
    uint64_t h = 0;
    uint64_t l = 0;
    uint64_t t = 0;
};

bool paddedGeometry(const IplFilterBandParam& band, const FilterImageCreateParam& cut, IplSize size,
                    PaddedGeometry& g) {
    g.w = uint64_t(cut.widthBandCount) * band.unitWidth + (cut.overlapLeft ? band.marginLeft : 0) +
          (cut.overlapRight ? band.marginRight : 0);
    g.h = uint64_t(cut.heightBandCount) * band.unitHeight + (cut.overlapTop ? band.marginTop : 0) +
          (cut.overlapBottom ? band.marginBottom : 0);
    g.l = (cut.overlapLeft && cut.startX < band.marginLeft) ? band.marginLeft - cut.startX : 0;
    g.t = (cut.overlapTop && cut.startY < band.marginTop) ? band.marginTop - cut.startY : 0;
    return g.w <= UINT32_MAX && g.h <= UINT32_MAX && g.t + size.height <= g.h &&
           g.l + size.width <= g.w;
}

// The band rectangle (inclusive, in padded coordinates) limited to an image
// of w x h pixels whose first pixel sits at (l, t) of the padded image, in
// that image's coordinates; all zero and false when the two do not meet.
bool limitBandRect(const XIP_TANSBANDINFO& rect, int64_t l, int64_t t, int64_t w, int64_t h,
                   XIP_TANSBANDINFO& limited) {
    const int64_t x0 = std::max<int64_t>(rect.left, l);
    const int64_t x1 = std::min<int64_t>(int64_t(rect.right) + 1, l + w);
    const int64_t y0 = std::max<int64_t>(rect.top, t);
    const int64_t y1 = std::min<int64_t>(int64_t(rect.bottom) + 1, t + h);
    const bool any = x1 > x0 && y1 > y0;
    limited = rect;
    limited.left = any ? int32_t(x0 - l) : 0;
    limited.right = any ? int32_t(x1 - l - 1) : 0;
    limited.top = any ? int32_t(y0 - t) : 0;
    limited.bottom = any ? int32_t(y1 - t - 1) : 0;
    return any;
}

// Writes every row of a band output of h rows of `stride` bytes and `bpp`
// bytes a pixel: a row of the rectangle gets copy(y, at, bytes) for the
// rectangle's pixels and zeros either side, any other row (every row when
// any is false) zeros.
template <class Copy>
void writeBandRows(uint8_t* out, uint64_t stride, uint64_t h, uint64_t bpp,
                   const XIP_TANSBANDINFO& rect, bool any, Copy&& copy) {
    const uint64_t left = any ? uint64_t(rect.left) * bpp : 0;
    const uint64_t copied = any ? uint64_t(rect.right - rect.left + 1) * bpp : 0;
    const int64_t top = any ? rect.top : 0;
    const int64_t bottom = any ? int64_t(rect.bottom) + 1 : 0;
    vrl::ParallelRange(0, int64_t(h), int64_t(stride), [&](int64_t first, int64_t last) {
        for (int64_t y = first; y < last; ++y) {
            uint8_t* row = out + uint64_t(y) * stride;
            if (y < top || y >= bottom) {
                vrl::StreamZeros(row, stride, stride * h);
                continue;
            }
            vrl::StreamZeros(row, left, stride * h);
            copy(y, row + left, copied);
            vrl::StreamZeros(row + left + copied, stride - left - copied, stride * h);
        }
    });
}

} // namespace

template <class Buffer>
bool FilterImageCreator::pad(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                             const IplImage& source, XIP_IMAGEINFO& info, size_t& totalBytes,
                             FilterPadding& padding, Buffer& buffer) {
    const uint64_t bpp = source.getBytesPerPx();
    const IplSize size = source.imageSize();
    PaddedGeometry g;
    if (!holdsPixels(source) || !paddedGeometry(band, cut, size, g)) {
        return false;
    }
    const uint64_t w = g.w;
    const uint64_t h = g.h;
    const uint64_t l = g.l;
    const uint64_t t = g.t;
    const uint64_t rowBytes = w * bpp;
    const uint64_t stride = source.getStride();
    // Every byte is written below: a kept buffer is only resized, and one
    // that grows takes fresh storage without carrying its old bytes over.
    if (buffer.capacity() < rowBytes * h) {
        buffer = Buffer();
    }
    buffer.resize(rowBytes * h);
    const uint8_t* src = source.data();
    const uint64_t r = w > l + size.width ? w - l - size.width : 0;
    const uint64_t b = h > t + size.height ? h - t - size.height : 0;
    const uint64_t rows = t + size.height + b;
    const uint64_t inner = uint64_t(size.width) * bpp;
    uint8_t* base = buffer.data();
    // Each padded row is its source row (the edge rows repeated above and
    // below) with the edge pixels repeated left and right; rows on the pool.
    vrl::ParallelRange(0, int64_t(rows), int64_t(w * bpp), [&](int64_t first, int64_t last) {
        for (int64_t y = first; y < last; ++y) {
            const uint64_t from =
                uint64_t(std::clamp<int64_t>(y - int64_t(t), 0, int64_t(size.height) - 1));
            uint8_t* row = base + uint64_t(y) * rowBytes;
            const uint8_t* in = src + from * stride;
            vrl::StreamBytes(in, row + l * bpp, inner, rowBytes * h);
            for (uint64_t x = 0; x < l; ++x) {
                std::memcpy(row + x * bpp, in, bpp);
            }
            for (uint64_t x = l + size.width; x < l + size.width + r; ++x) {
                std::memcpy(row + x * bpp, in + inner - bpp, bpp);
            }
        }
    });
    padding = FilterPadding{uint32_t(l), uint32_t(t), uint32_t(r), uint32_t(b)};
    totalBytes = rowBytes * h;
    info = XIP_IMAGEINFO{};
    info.width = uint32_t(w);
    info.height = uint32_t(h);
    info.rowBytes = rowBytes;
    info.pixels = buffer.data();
    info.colorSpaceCode = 3;
    return true;
}

template <class Buffer>
bool FilterImageCreator::srcImageInfo(const IplFilterBandParam& band,
                                      const FilterImageCreateParam& cut, const IplImage& source,
                                      XIP_IMAGEINFO& info, size_t& totalBytes,
                                      FilterPadding& padding, Buffer& buffer) {
    if (!pad(band, cut, source, info, totalBytes, padding, buffer)) {
        return false;
    }
    info.channels = 3;
    info.bitsPerChannel = 16;
    info.channelOrder = 1;
    return true;
}

template <class Buffer>
bool FilterImageCreator::srcMaskInfo(const IplFilterBandParam& band,
                                     const FilterImageCreateParam& cut, const IplImage& source,
                                     XIP_IMAGEINFO& info, size_t& totalBytes,
                                     FilterPadding& padding, Buffer& buffer) {
    if (!pad(band, cut, source, info, totalBytes, padding, buffer)) {
        return false;
    }
    info.channels = 1;
    info.bitsPerChannel = 8;
    info.channelOrder = 0;
    return true;
}

bool FilterImageCreator::createFilterSrcImageInfo(const IplFilterBandParam& band,
                                                  const FilterImageCreateParam& cut,
                                                  const IplImage& source, XIP_IMAGEINFO& info,
                                                  size_t& totalBytes, FilterPadding& padding,
                                                  std::vector<uint8_t>& buffer) {
    return srcImageInfo(band, cut, source, info, totalBytes, padding, buffer);
}

bool FilterImageCreator::createFilterSrcImageInfo(const IplFilterBandParam& band,
                                                  const FilterImageCreateParam& cut,
                                                  const IplImage& source, XIP_IMAGEINFO& info,
                                                  size_t& totalBytes, FilterPadding& padding,
                                                  BandBuffer& buffer) {
    return srcImageInfo(band, cut, source, info, totalBytes, padding, buffer);
}

bool FilterImageCreator::createFilterSrcMaskInfo(const IplFilterBandParam& band,
                                                 const FilterImageCreateParam& cut,
                                                 const IplImage& source, XIP_IMAGEINFO& info,
                                                 size_t& totalBytes, FilterPadding& padding,
                                                 std::vector<uint8_t>& buffer) {
    return srcMaskInfo(band, cut, source, info, totalBytes, padding, buffer);
}

bool FilterImageCreator::createFilterSrcMaskInfo(const IplFilterBandParam& band,
                                                 const FilterImageCreateParam& cut,
                                                 const IplImage& source, XIP_IMAGEINFO& info,
                                                 size_t& totalBytes, FilterPadding& padding,
                                                 BandBuffer& buffer) {
    return srcMaskInfo(band, cut, source, info, totalBytes, padding, buffer);
}

XIP_TANSBANDINFO FilterImageCreator::createBandInfo(const IplFilterBandParam& band,
                                                    const FilterImageCreateParam& cut) {
    XIP_TANSBANDINFO r{};
    r.left = cut.overlapLeft ? int32_t(band.marginLeft) : 0;
    r.top = cut.overlapTop ? int32_t(band.marginTop) : 0;
    r.right = r.left + int32_t(cut.widthBandCount * band.unitWidth) - 1;
    r.bottom = r.top + int32_t(cut.heightBandCount * band.unitHeight) - 1;
    r.overlapTop = cut.overlapTop;
    r.overlapBottom = cut.overlapBottom;
    r.overlapLeft = cut.overlapLeft;
    r.overlapRight = cut.overlapRight;
    return r;
}

XIP_TANSBANDINFO FilterImageCreator::createHdrBandInfo(const IplFilterBandParam& band,
                                                       const FilterImageCreateParam& cut) {
    XIP_TANSBANDINFO r = createBandInfo(band, cut);
    r.left = cut.overlapLeft ? int32_t(std::min(cut.startX, band.marginLeft)) : 0;
    r.top = cut.overlapTop ? int32_t(std::min(cut.startY, band.marginTop)) : 0;
    r.right = r.left + int32_t(cut.widthBandCount * band.unitWidth) - 1;
    r.bottom = r.top + int32_t(cut.heightBandCount * band.unitHeight) - 1;
    return r;
}

bool FilterImageCreator::holdsPixels(const IplImage& image) {
    const uint64_t bpp = image.getBytesPerPx();
    const IplSize size = image.imageSize();
    return bpp != 0 && image.data() != nullptr && size.width != 0 && size.height != 0 &&
           image.dataSize() >= uint64_t{image.getStride()} * (size.height - 1) + size.width * bpp;
}

bool FilterImageCreator::sourceBandRect(const IplFilterBandParam& band,
                                        const FilterImageCreateParam& cut, const IplImage& image,
                                        XIP_TANSBANDINFO& rect, bool& any) {
    const IplSize source = image.imageSize();
    PaddedGeometry g;
    if (!holdsPixels(image) || !paddedGeometry(band, cut, source, g)) {
        return false;
    }
    any = limitBandRect(createBandInfo(band, cut), int64_t(g.l), int64_t(g.t), source.width,
                        source.height, rect);
    return true;
}

bool FilterImageCreator::prepareBandOutput(const IplImage& source, const XIP_TANSBANDINFO& rect,
                                           bool any, IplImage& output) {
    const IplSize size = source.imageSize();
    output.setImageSize(size);
    output.setColorSpace(source.colorSpace());
    output.setPaddingUnit(source.paddingUnit());
    const uint64_t bpp = source.getBytesPerPx();
    const uint64_t stride = output.getStride();
    const uint64_t h = size.height;
    if (output.dataSize() != stride * h && !output.setDataForOverwrite(stride * h)) {
        return false;
    }
    if (stride * h == 0) {
        return true;
    }
    uint8_t* out = output.writableData();
    if (out == nullptr) {
        return false;
    }
    // The engine writes the rectangle itself.
    writeBandRows(out, stride, h, bpp, rect, any, [](int64_t, uint8_t*, uint64_t) {});
    return true;
}

void FilterImageCreator::removePadding(const uint8_t* padded, uint32_t paddedWidth,
                                       uint32_t paddedHeight, uint32_t bytesPerPixel,
                                       const FilterPadding& padding, IplColorSpace colorSpace,
                                       uint16_t paddingUnit, IplImage& output) {
    const uint64_t w =
        paddedWidth > padding.left + padding.right ? paddedWidth - padding.left - padding.right : 0;
    const uint64_t h = paddedHeight > padding.top + padding.bottom
                           ? paddedHeight - padding.top - padding.bottom
                           : 0;
    output.setImageSize(IplSize{uint32_t(w), uint32_t(h)});
    output.setColorSpace(colorSpace);
    output.setPaddingUnit(paddingUnit);
    // Each row holds w pixels; a padding unit only widens the stride.
    const uint64_t rowBytes = w * bytesPerPixel;
    const uint64_t stride = std::max<uint64_t>(output.getStride(), rowBytes);
    // Every byte is written below (each row's pixels, the stride's tail
    // cleared), so the buffer is not cleared first.
    if (!output.setDataForOverwrite(stride * h) || h == 0) {
        return;
    }
    const uint64_t paddedRow = uint64_t(paddedWidth) * bytesPerPixel;
    uint8_t* out = output.writableData();
    vrl::ParallelRange(0, int64_t(h), int64_t(stride), [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            uint8_t* row = out + uint64_t(i) * stride;
            std::memcpy(row,
                        padded + (padding.top + uint64_t(i)) * paddedRow +
                            uint64_t(padding.left) * bytesPerPixel,
                        rowBytes);
            std::memset(row + rowBytes, 0, stride - rowBytes);
        }
    });
}

bool FilterImageCreator::copyBandResult(const uint8_t* padded, uint32_t paddedWidth,
                                        uint32_t paddedHeight, uint32_t bytesPerPixel,
                                        const FilterPadding& padding, const XIP_TANSBANDINFO& rect,
                                        IplColorSpace colorSpace, uint16_t paddingUnit,
                                        IplImage& output) {
    const uint64_t w =
        paddedWidth > padding.left + padding.right ? paddedWidth - padding.left - padding.right : 0;
    const uint64_t h = paddedHeight > padding.top + padding.bottom
                           ? paddedHeight - padding.top - padding.bottom
                           : 0;
    output.setImageSize(IplSize{uint32_t(w), uint32_t(h)});
    output.setColorSpace(colorSpace);
    output.setPaddingUnit(paddingUnit);
    const uint64_t rowBytes = w * bytesPerPixel;
    const uint64_t stride = std::max<uint64_t>(output.getStride(), rowBytes);
    // Every byte of the output is written below (the rectangle copied, the
    // rest cleared), so a buffer of the size, such as the one the processor
    // was handed, is kept as it is and a new one is not cleared first.
    if (output.dataSize() != stride * h && !output.setDataForOverwrite(stride * h)) {
        return false;
    }
    if (h == 0 || w == 0) {
        return true;
    }
    XIP_TANSBANDINFO kept{};
    const bool any = limitBandRect(rect, padding.left, padding.top, int64_t(w), int64_t(h), kept);
    const uint64_t paddedRow = uint64_t(paddedWidth) * bytesPerPixel;
    const uint64_t x0 = uint64_t(kept.left) + padding.left;
    writeBandRows(output.writableData(), stride, h, bytesPerPixel, kept, any,
                  [&](int64_t y, uint8_t* at, uint64_t bytes) {
                      vrl::StreamBytes(padded + uint64_t(y + padding.top) * paddedRow +
                                           x0 * bytesPerPixel,
                                       at, bytes, stride * h);
                  });
    return true;
}

XIP_IMAGEINFO FilterImageCreator::describeImage(const IplImage& image, uint32_t channels,
                                                uint32_t bitsPerChannel, uint32_t channelOrder,
                                                uint32_t colorSpaceCode) {
    XIP_IMAGEINFO info{};
    info.width = image.imageSize().width;
    info.height = image.imageSize().height;
    info.rowBytes = image.getStride();
    info.channels = channels;
    info.bitsPerChannel = bitsPerChannel;
    info.channelOrder = channelOrder;
    info.colorSpaceCode = colorSpaceCode;
    info.profile = nullptr;
    info.pixels = const_cast<uint8_t*>(image.data());
    return info;
}

IplFilterBandParam FilterImageCreator::bandParamOf(const XIP_BANDINFO& info) {
    IplFilterBandParam band;
    band.engineFlag = info.first != 0 ? 1 : 0;
    band.unitWidth = info.unitHeight;
    band.unitHeight = info.unitWidth;
    band.marginTop = info.marginTop;
    band.marginBottom = info.marginBottom;
    band.marginLeft = info.marginLeft;
    band.marginRight = info.marginRight;
    return band;
}

} // namespace ipl
