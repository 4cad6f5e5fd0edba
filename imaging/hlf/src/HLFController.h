// One contrast-reproduction handle: the gain curve and the 15 x 15 filter of a filter id.
#pragma once

#include "xip/XipRecords.h"

#include "vrl/contrast_reproduction/ContrastReproduction.h"
#include "vrl/contrast_reproduction/HighLevelFilter.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include <cstddef>
#include <cstdint>

namespace hlf {

class HLFController {
public:
    // The side of the kernel the engine filters with.
    static constexpr int kKernelSize = 15;

    // Builds the handle of key filterId + mode x 65536 from the table of
    // tableBytes bytes; throws vrl::Exception (PARAMETER_ERROR, "Error in
    // HLFController::HLFController, Initialize failed") when Initialize fails.
    HLFController(int filterId, const unsigned char* table, size_t tableBytes, int mode);

    // 0 when the record of the key was found and turned into the filter and
    // the gain curve, else 5.
    int Initialize(int filterId, const unsigned char* table, size_t tableBytes, int mode);

    // One band (see HLF_ExecBand): 0, 5 for refused descriptions, 1 when the
    // processing failed.
    int ApplyHLFForEachBand(const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst,
                            const XIP_TANSBANDINFO* band) const;

    // The kernel of the first record whose id is key. The walk never reads
    // beyond tableBytes: a short or damaged table throws PARAMETER_ERROR, as
    // do a count of 0 or above 64, a record larger than 256 x 256 before the
    // match and a missing id.
    static void ReadFilterTable(int key, const unsigned char* table, size_t tableBytes,
                                vrl::Vector<double>& kernel, int& size);
    // The central dstSize x dstSize block of a srcSize x srcSize kernel
    // (offset (srcSize - dstSize) / 2); PARAMETER_ERROR when srcSize is
    // smaller than dstSize.
    static void convertFilterSize(const vrl::Vector<double>& src, int srcSize,
                                  vrl::Vector<double>& dst, int dstSize);
    // Copies the rectangle of a 16-bit result into the destination's pixels
    // at the same coordinates.
    static void CopyMatrix2VRLImage(const vrl::Matrix& result, const XIP_IMAGEINFO* dst,
                                    const XIP_TANSBANDINFO* band);

    const vrl::HighLevelFilter& filter() const noexcept { return filter_; }
    const vrl::ContrastReproduction& contrast() const noexcept { return crp_; }

private:
    vrl::ContrastReproduction crp_;
    vrl::HighLevelFilter filter_;
};

} // namespace hlf
