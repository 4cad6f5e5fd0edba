#include "FilterImageCreator.h"

#include <algorithm>
#include <cstring>

namespace ipl {

bool FilterImageCreator::pad(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                             const IplImage& source, XIP_IMAGEINFO& info, size_t& totalBytes,
                             FilterPadding& padding, std::vector<uint8_t>& buffer) {
    const uint64_t bpp = source.getBytesPerPx();
    const IplSize size = source.imageSize();
    if (bpp == 0 || source.data() == nullptr || size.width == 0 || size.height == 0) {
        return false;
    }
    const uint64_t w = uint64_t(cut.widthBandCount) * band.unitWidth +
                       (cut.overlapLeft ? band.marginLeft : 0) +
                       (cut.overlapRight ? band.marginRight : 0);
    const uint64_t h = uint64_t(cut.heightBandCount) * band.unitHeight +
                       (cut.overlapTop ? band.marginTop : 0) +
                       (cut.overlapBottom ? band.marginBottom : 0);
    const uint64_t l =
        (cut.overlapLeft && cut.startX < band.marginLeft) ? band.marginLeft - cut.startX : 0;
    const uint64_t t =
        (cut.overlapTop && cut.startY < band.marginTop) ? band.marginTop - cut.startY : 0;
    if (w > UINT32_MAX || h > UINT32_MAX || t + size.height > h || l + size.width > w) {
        return false;
    }
    const uint64_t rowBytes = w * bpp;
    const uint64_t stride = source.getStride();
    if (source.dataSize() < stride * (size.height - 1) + size.width * bpp) {
        return false;
    }
    // Every byte is written below: a kept buffer is only resized.
    buffer.resize(rowBytes * h);
    const uint8_t* src = source.data();
    for (uint32_t i = 0; i < size.height; ++i) {
        std::memcpy(buffer.data() + (t + i) * rowBytes + l * bpp, src + i * stride,
                    size.width * bpp);
    }
    const uint64_t r = w > l + size.width ? w - l - size.width : 0;
    const uint64_t b = h > t + size.height ? h - t - size.height : 0;
    for (uint64_t y = 0; y < t; ++y) {
        std::memcpy(buffer.data() + y * rowBytes + l * bpp, src, size.width * bpp);
    }
    const uint8_t* last = src + uint64_t(size.height - 1) * stride;
    for (uint64_t y = t + size.height; y < t + size.height + b; ++y) {
        std::memcpy(buffer.data() + y * rowBytes + l * bpp, last, size.width * bpp);
    }
    for (uint64_t y = 0; y < t + size.height + b; ++y) {
        uint8_t* row = buffer.data() + y * rowBytes;
        for (uint64_t x = 0; x < l; ++x) {
            std::memcpy(row + x * bpp, row + l * bpp, bpp);
        }
        for (uint64_t x = l + size.width; x < l + size.width + r; ++x) {
            std::memcpy(row + x * bpp, row + (l + size.width - 1) * bpp, bpp);
        }
    }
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

bool FilterImageCreator::createFilterSrcImageInfo(const IplFilterBandParam& band,
                                                  const FilterImageCreateParam& cut,
                                                  const IplImage& source, XIP_IMAGEINFO& info,
                                                  size_t& totalBytes, FilterPadding& padding,
                                                  std::vector<uint8_t>& buffer) {
    if (!pad(band, cut, source, info, totalBytes, padding, buffer)) {
        return false;
    }
    info.channels = 3;
    info.bitsPerChannel = 16;
    info.channelOrder = 1;
    return true;
}

bool FilterImageCreator::createFilterSrcMaskInfo(const IplFilterBandParam& band,
                                                 const FilterImageCreateParam& cut,
                                                 const IplImage& source, XIP_IMAGEINFO& info,
                                                 size_t& totalBytes, FilterPadding& padding,
                                                 std::vector<uint8_t>& buffer) {
    if (!pad(band, cut, source, info, totalBytes, padding, buffer)) {
        return false;
    }
    info.channels = 1;
    info.bitsPerChannel = 8;
    info.channelOrder = 0;
    return true;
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
    std::vector<uint8_t> bytes(stride * h, 0);
    const uint64_t paddedRow = uint64_t(paddedWidth) * bytesPerPixel;
    for (uint64_t i = 0; i < h; ++i) {
        std::memcpy(bytes.data() + i * stride,
                    padded + (padding.top + i) * paddedRow + uint64_t(padding.left) * bytesPerPixel,
                    rowBytes);
    }
    output.setData(bytes.data(), bytes.size());
}

void FilterImageCreator::copyBandResult(const uint8_t* padded, uint32_t paddedWidth,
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
    // Fresh storage is zero: only the engine's rectangle is copied in.
    if (!output.setData(nullptr, stride * h) || h == 0 || w == 0) {
        return;
    }
    const int64_t x0 = std::max<int64_t>(rect.left, padding.left);
    const int64_t x1 = std::min<int64_t>(int64_t(rect.right) + 1, int64_t(padding.left + w));
    const int64_t y0 = std::max<int64_t>(rect.top, padding.top);
    const int64_t y1 = std::min<int64_t>(int64_t(rect.bottom) + 1, int64_t(padding.top + h));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const uint64_t paddedRow = uint64_t(paddedWidth) * bytesPerPixel;
    uint8_t* out = output.writableData();
    for (int64_t y = y0; y < y1; ++y) {
        std::memcpy(out + uint64_t(y - padding.top) * stride +
                        uint64_t(x0 - padding.left) * bytesPerPixel,
                    padded + uint64_t(y) * paddedRow + uint64_t(x0) * bytesPerPixel,
                    uint64_t(x1 - x0) * bytesPerPixel);
    }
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
