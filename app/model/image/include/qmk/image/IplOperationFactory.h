// The framework operations the pre-print and print paths append to their
// scenarios: bit conversion, colour matching, colour adjustment, contrast
// reproduction (CRP) of a print band, depth reproduction (DRP) of pre-print,
// the depth-analysis mask and print bands, whole-image HDR print, the HDR
// analysis parameters and the band HDR print. An empty result means no
// operation: nothing to do where a builder says so, else it could not be
// built; a caller that needs the operation fails with 3.
//
// Print sizes handed to the HDR engine are millimetres: pixels / dots per
// inch x 25.4; a request that is not a print counts 72 dots per inch and at
// least 1.0 mm. A resolution of 0 gives 0 mm, which the engine refuses.
#pragma once

#include "ipl/IplOperation.h"
#include "ipl/IplTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class AnchorPointBuff;
class ImageDataCalc;
class ImageProcessSetting;
class ImageProcessor;

class IplOperationFactory {
public:
    // The processor's engine-handle registry is used for the band engines;
    // it must outlive the factory.
    explicit IplOperationFactory(ImageProcessor& processor)
        : processor_(processor) {}

    std::shared_ptr<ipl::IplOperation> createBitConvertOperation(ipl::IplDepth depth) const;
    // A profile conversion to RGB at the output depth when the image needs
    // colour matching, a bit conversion when only its depth differs, else
    // none (*result 0). A conversion whose target profile cannot be read
    // (none chosen, removed) gives none with *result 3. result may be null.
    std::shared_ptr<ipl::IplOperation> createColorMatchingOperation(const ImageProcessSetting& s,
                                                                    const ImageData& image,
                                                                    int* result = nullptr) const;
    // The anchor buffers are filled with the tone curves and must outlive the
    // scenario's run.
    std::shared_ptr<ipl::IplOperation>
    createColorAdjustmentOperation(const ImageProcessSetting& s, const ImageData& image,
                                   AnchorPointBuff* master, AnchorPointBuff* red,
                                   AnchorPointBuff* green, AnchorPointBuff* blue,
                                   AnchorPointBuff* gray) const;
    // The placement's contrast handle, made and registered for the first
    // band. None without a geometry, when it has no band layout or when the
    // handle cannot be made.
    std::shared_ptr<ipl::IplOperation>
    createCrpPrintOperation(const std::shared_ptr<ImageDataCalc>& calc, const ImageData& band);
    // The depth information of the first depth-capable RAW entry with
    // metadata (which must outlive the scenario's run) resized from the
    // image's size to the print size. The id and item are not used.
    std::shared_ptr<ipl::IplOperation>
    createDrpPrePrintOperation(const std::vector<std::shared_ptr<AdditionalData>>& data,
                               const ImageSize& printSize, const ImageID& id, int32_t imageItemId,
                               const ImageData& image) const;
    // The depth-analysis mask of an image; with HDR the HDR metadata (kept
    // alive by the caller) and the band HDR information go with it.
    std::shared_ptr<ipl::IplOperation>
    createDAMaskOperation(const std::vector<std::shared_ptr<AdditionalData>>& data,
                          const BandHdrInfo& band, bool withHdr) const;
    // A depth band of the given kind with the placement's depth handle (-1
    // when it has none); the mask stays the caller's. None when the geometry
    // has no band layout.
    std::shared_ptr<ipl::IplOperation>
    createDrpPrintOperation(ipl::IplDRPProcessType type, const std::shared_ptr<ImageDataCalc>& calc,
                            const void* drpInfo, ipl::IplImage* mask, const ImageData& band) const;
    // The whole image (process type 0). None when the printer profile cannot
    // be read.
    std::shared_ptr<ipl::IplOperation>
    createHdrPrintOperation(const ImageProcessSetting& s, const uint8_t* metadata,
                            uint32_t metadataSize, const BandHdrInfo& band, const ImageSize& size,
                            const Resolution& res) const;
    // The analysis parameters of pre-print (process type 1) for the print
    // size; the image is not used. None when the printer profile cannot be
    // read.
    std::shared_ptr<ipl::IplHRPParam> createPreHdrPrintParam(const ImageProcessSetting& s,
                                                             const ImageData& image,
                                                             const BandHdrInfo& band,
                                                             const ImageSize& printSize,
                                                             const Resolution& res) const;
    // A band (process type 2) with the analysed engine handle: bandRect is
    // where the band image lies in the full image (the HDR source trim),
    // srcTrim the rectangle it is made for, validRect where that lies in the
    // band image; the print size comes from dstTrim. The band cut starts at
    // srcTrim with the valid extent, overlapping the sides that have image
    // beyond srcTrim. None when the printer profile cannot be read. calc is
    // not used.
    std::shared_ptr<ipl::IplOperation> createBandHdrPrintOperation(
        void* analysedHandle, const ImageProcessSetting& s, const BandHdrInfo& band,
        const ImageSize& fullSize, const ImageRect& bandRect, const ImageRect& srcTrim,
        const ImageRect& dstTrim, const ipl::IplFilterBandParam& hrpBand, const Resolution& res,
        const std::shared_ptr<ImageDataCalc>& calc, const ImageRect& validRect) const;

private:
    ImageProcessor& processor_;
};

} // namespace qmk::model
