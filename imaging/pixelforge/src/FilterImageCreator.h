// Padded band images for the band engines, their descriptions and the
// removal of the padding from an engine's result.
#pragma once

#include "BandBuffer.h"
#include "ipl/IplImage.h"
#include "ipl/IplTypes.h"
#include "xip/XipRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ipl {

// Columns and rows of replicated context added on each side of a band.
struct FilterPadding {
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t right = 0;
    uint32_t bottom = 0;
};

class FilterImageCreator {
public:
    // The band source cut into an image of whole units plus the margins
    // its cut asks for, missing context replicated from the edge pixels, in
    // buffer; info describes it as a 16-bit RGB band (mask: 8-bit, one
    // channel). False when the source does not fit the padded image.
    static bool createFilterSrcImageInfo(const IplFilterBandParam& band,
                                         const FilterImageCreateParam& cut, const IplImage& source,
                                         XIP_IMAGEINFO& info, size_t& totalBytes,
                                         FilterPadding& padding, std::vector<uint8_t>& buffer);
    static bool createFilterSrcMaskInfo(const IplFilterBandParam& band,
                                        const FilterImageCreateParam& cut, const IplImage& source,
                                        XIP_IMAGEINFO& info, size_t& totalBytes,
                                        FilterPadding& padding, std::vector<uint8_t>& buffer);
    // The same into a kept band buffer (its bytes are not cleared first).
    static bool createFilterSrcImageInfo(const IplFilterBandParam& band,
                                         const FilterImageCreateParam& cut, const IplImage& source,
                                         XIP_IMAGEINFO& info, size_t& totalBytes,
                                         FilterPadding& padding, BandBuffer& buffer);
    static bool createFilterSrcMaskInfo(const IplFilterBandParam& band,
                                        const FilterImageCreateParam& cut, const IplImage& source,
                                        XIP_IMAGEINFO& info, size_t& totalBytes,
                                        FilterPadding& padding, BandBuffer& buffer);
    // The band rectangle inside the padded image.
    static XIP_TANSBANDINFO createBandInfo(const IplFilterBandParam& band,
                                           const FilterImageCreateParam& cut);
    // The band rectangle inside an unpadded band source, for the HDR engine:
    // the band starts after the real context its cut holds (at most the
    // margin) on the left and on top.
    static XIP_TANSBANDINFO createHdrBandInfo(const IplFilterBandParam& band,
                                              const FilterImageCreateParam& cut);
    // Whether an image has pixels and its buffer holds every one of them
    // (the last row without the stride's padding after it): a band source
    // the engines may read.
    static bool holdsPixels(const IplImage& image);
    // The band rectangle of the padded band image (createBandInfo) as a
    // rectangle of the unpadded band source, limited to the source: the
    // pixels whose results the padded road keeps. False when the source
    // does not hold its pixels or does not fit the padded image
    // (createFilterSrcImageInfo refuses it then); any is false when the
    // rectangle misses the source.
    static bool sourceBandRect(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                               const IplImage& source, XIP_TANSBANDINFO& rect, bool& any);
    // The output of a band whose engine writes the rectangle straight into
    // it: the source's size and format, a buffer of that size (one it holds
    // is kept, a new one is not cleared first), and every byte outside the
    // rectangle (all of them when any is false) cleared, as copyBandResult
    // leaves them. False when no buffer can be made.
    static bool prepareBandOutput(const IplImage& source, const XIP_TANSBANDINFO& rect, bool any,
                                  IplImage& output);
    // The engine result without its padding, its rows laid out at the
    // stride of the padding unit.
    static void removePadding(const uint8_t* padded, uint32_t paddedWidth, uint32_t paddedHeight,
                              uint32_t bytesPerPixel, const FilterPadding& padding,
                              IplColorSpace colorSpace, uint16_t paddingUnit, IplImage& output);
    // The same for an engine that writes only the band rectangle of its
    // result: the rectangle's part of the unpadded result is copied straight
    // into the output, whose other bytes are zero. An output buffer of the
    // result's size is written in place; otherwise a new one is made. False
    // when no buffer can be made.
    static bool copyBandResult(const uint8_t* padded, uint32_t paddedWidth, uint32_t paddedHeight,
                               uint32_t bytesPerPixel, const FilterPadding& padding,
                               const XIP_TANSBANDINFO& rect, IplColorSpace colorSpace,
                               uint16_t paddingUnit, IplImage& output);
    // An engine's description of a whole image as it stands (no padding):
    // its size, row stride and pixels, the given sample layout and
    // colour-space code, and no profile.
    static XIP_IMAGEINFO describeImage(const IplImage& image, uint32_t channels,
                                       uint32_t bitsPerChannel, uint32_t channelOrder,
                                       uint32_t colorSpaceCode);
    // An engine's seven band values as the framework's band geometry: the
    // engines report the unit height second and the unit width third.
    static IplFilterBandParam bandParamOf(const XIP_BANDINFO& info);

private:
    template <class Buffer>
    static bool pad(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                    const IplImage& source, XIP_IMAGEINFO& info, size_t& totalBytes,
                    FilterPadding& padding, Buffer& buffer);
    template <class Buffer>
    static bool srcImageInfo(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                             const IplImage& source, XIP_IMAGEINFO& info, size_t& totalBytes,
                             FilterPadding& padding, Buffer& buffer);
    template <class Buffer>
    static bool srcMaskInfo(const IplFilterBandParam& band, const FilterImageCreateParam& cut,
                            const IplImage& source, XIP_IMAGEINFO& info, size_t& totalBytes,
                            FilterPadding& padding, Buffer& buffer);
};

} // namespace ipl
