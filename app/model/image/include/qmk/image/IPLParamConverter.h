// Where the application's values become the image-processing framework's
// records and back: pixel buffers, colour formats and depths, matching
// methods, colour modes, LRP choices, the corrections and the HDR data.
#pragma once

#include "ipl/IplImage.h"
#include "ipl/IplOperation.h"
#include "ipl/IplTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/common/Point.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataFormat.h"

#include <memory>
#include <vector>

namespace qmk::model {

class AnchorPointBuff;
class CorrectionSettings;

class IPLParamConverter {
public:
    // RGB 0/1, gray 2/3, CMYK 4/5 by depth; 0 for anything else.
    static ipl::IplColorSpace convertColorSpace(ColorFormat format, BitDepth depth);
    // 8 for 8 bits, otherwise 16.
    static ipl::IplDepth convertDepth(BitDepth depth);
    // 1, 2 and 3 as they are, anything else perceptual.
    static ipl::IplRenderingIntent convertMatchingMethodID(RenderingIntent intent);
    // Modes 0..3 as they are, anything else no colour mode.
    static ipl::IplPrintColorMode convertColorMode(ColorModeID mode);
    // 0 without LRP; high 2, middle 1, any other 0.
    static ipl::IplLRPEffect convertLuminanceType(bool lrp, LRPSettingID id);

    // A framework image holding a copy of the pixels and the profile; null
    // for pixels that are not in memory or fewer than the pixel size needs,
    // a profile file that cannot be read or a copy whose size differs from
    // the buffer's.
    static std::unique_ptr<ipl::IplImage> convertImageData(const ImageData* image);
    // A buffer of the framework image's bytes (row bytes: bytes / height),
    // described with fullSize; null for a height of 0 or when memory runs out.
    static std::shared_ptr<ImageData> convertIplImage(const ipl::IplImage& image,
                                                      const ImageSize& fullSize);

    // Fills a zeroed record from the corrections (neutral ones when apply is
    // false): the monochrome layout in the grayscale mode, the colour layout
    // otherwise; a print under the clear coat's except-white state gets
    // darker tone 4. The anchor buffers must outlive the record's use.
    static void convertColorAdjustmentParam(bool isPrint, ColorModeID mode, ColorFormat format,
                                            bool softProof, BitDepth depth,
                                            const CorrectionSettings& corrections, bool apply,
                                            AnchorPointBuff* master, AnchorPointBuff* red,
                                            AnchorPointBuff* green, AnchorPointBuff* blue,
                                            AnchorPointBuff* gray,
                                            ipl::IplColorAdjustmentParam* out);

    // The HDR block's metadata; null when there is none.
    static std::shared_ptr<MetaData>
    getMetaData(const std::vector<std::shared_ptr<AdditionalData>>& data);
    // The HDR block's band information; all zero when there is none.
    static ipl::IplBandHdrInfo
    getBandHdrInfo(const std::vector<std::shared_ptr<AdditionalData>>& data);
};

// Writes the anchors into the buffer (its size becomes their count) and
// returns its first anchor; null for no anchors.
const ipl::IplToneCurvePoint* makeToneCurve(const std::vector<std::shared_ptr<Point>>& anchors,
                                            AnchorPointBuff* buffer);

} // namespace qmk::model
