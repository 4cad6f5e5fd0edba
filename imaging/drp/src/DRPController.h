// The object behind a depth-reproduction handle, and the mask computations.
#pragma once

#include "drp/DRP.h"

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/depth_reproduction/DepthReproduction.h"
#include "vrl/image_processing/AdaptiveSharpenByLoGFilter.h"

#include <cstddef>
#include <cstdint>

namespace drp {

// One filter record of the depth filter table, its defocus axis already
// turned into mask levels.
struct FilterRecord {
    vrl::Vector<double> level;
    vrl::Vector<double> sigma;
    vrl::Vector<double> amount;
};

class DRPController {
public:
    // Throws vrl::Exception when the set-up fails.
    DRPController(int filterId, const unsigned char* table, size_t tableBytes, int mode,
                  const tagDRP_PROCESS_INFO* info);

    int GetParametersForBandProcessing(XIP_BANDINFO* band) const;
    int ApplyDRPForEachBand(const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* mask,
                            const XIP_TANSBANDINFO* rect, const XIP_IMAGEINFO* dst) const;

    static bool IsValid(const tagDRP_PROCESS_INFO* info);
    // The largest defocus of a valid record, 6.0 otherwise.
    static double DefocusMax(const tagDRP_PROCESS_INFO* info);
    // Byte offset of the record with id in a table of tableBytes bytes, or
    // 0xFFFFFFFF when no entry has it.
    static uint32_t GetFilterPosition(uint32_t id, const unsigned char* table, size_t tableBytes);
    static FilterRecord ReadFilterTable(uint32_t id, const unsigned char* table, size_t tableBytes,
                                        const vrl::DepthReproduction::PARAMS& params);
    // A record in which no amount reaches 0 sharpens every mask level: the
    // points get a copy of the last point at level 256 (when it lies below)
    // and a closing point of amount 0 beyond it, so that the cut-off lies
    // above every mask level and levels 0..255 keep their interpolated values.
    static void SharpenAllLevelsWithoutZeroAmount(FilterRecord& record);

    const vrl::AdaptiveSharpenByLoGFilter& filter() const noexcept { return filter_; }
    const vrl::DepthReproduction& depth() const noexcept { return depth_; }

private:
    vrl::DepthReproduction depth_;
    vrl::AdaptiveSharpenByLoGFilter filter_;
};

// Mask entry points; each returns a DRP_RESULT.
int PreprocessMask(const XIP_IMAGEINFO* disparity, const XIP_IMAGEINFO* mask,
                   const tagDRP_PROCESS_INFO* info);
int GenerateDRPMask(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                    const tagHRP_PROCESS_INFO* hdr);
int CalculateDRPMask(const XIP_IMAGEINFO* sparse, const XIP_IMAGEINFO* dense,
                     const XIP_IMAGEINFO* contrast, const XIP_IMAGEINFO* photo,
                     const tagDRP_PROCESS_INFO* info, const tagHRP_PROCESS_INFO* hdr);
// Normalises a photo by the HDR record; for null the target shares the
// photo (the analyses only read it).
void NormalizeHdr(const vrl::Matrix& source, vrl::Matrix& target, const tagHRP_PROCESS_INFO* hdr);
bool IsValidHdr(const tagHRP_PROCESS_INFO* hdr);

} // namespace drp
