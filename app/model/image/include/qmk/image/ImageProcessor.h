// The image processor: turns a loaded or cached image into what a view
// shows (thumbnails, previews, HRP previews) and, for printing, into the
// pre-processed whole images and the print bands. Each step is a scenario
// of the image-processing framework; the preview paths file the image after
// each step in the image's cache, so a later request starts from the
// deepest stage its recipe may reuse.
//
// Results: 0 success, 1 stopped by the continue callback, 2 out of memory or
// an image that cannot be converted, 3 any other failure. Every step writes
// its image through an out pointer; an empty result with 0 means there was
// nothing to do and the input stays the image.
//
// The continue callback goes with each run instead of being stored, so a
// print band and a preview may run on one processor at the same time; the
// engine-handle registry has its own lock (ImageProcessorBase). The owner
// still runs one preview at a time.
#pragma once

#include "ipl/IplImage.h"
#include "ipl/IplOperation.h"
#include "ipl/IplTypes.h"
#include "qmk/common/ImageSize.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class CacheImageData;
class IImageCache;
class ImageData;
class ImageDataCalc;
class ImagePreProcessSetting;
class ImageProcessScenario;
class ImageProcessSetting;
class PrintPreProcessedImages;

// Asked after every framework operation of a run; false stops it (code 1).
using ContinueCallback = std::function<bool(void*)>;

struct ProcessContinue {
    ContinueCallback callback;
    void* context = nullptr;

    // Go on when there is no callback.
    bool shouldContinue() const { return !callback || callback(context); }
};

class ImageProcessor : public ImageProcessorBase {
public:
    ImageProcessor() = default;
    ~ImageProcessor() override;

    using AdditionalDataList = std::vector<std::shared_ptr<AdditionalData>>;

    // Colour matching (filed as stage 1 of the ladder) and display matching
    // (stage 2); a 2nd-stage source is the thumbnail already.
    int processThumbnailImage(const std::shared_ptr<ImageProcessSetting>& setting,
                              IImageCache* cache, const ImageSize& requestSize, int imageItemId,
                              const AdditionalDataList& additionalData,
                              const std::shared_ptr<CacheImageData>& source,
                              const ContinueCallback& callback, void* context,
                              std::shared_ptr<ImageData>* out);
    // HDR/LRP correction (stage 1), colour matching (stage 2), colour
    // adjustment and display matching (stage 3); cacheSource files a source
    // that is not a cached stage as the 0th stage first. Corrections the
    // adjustment refuses are left out: the photo is shown without them.
    int processMainPreviewImage(const std::shared_ptr<ImageProcessSetting>& setting,
                                IImageCache* cache, const ImageSize& requestSize, int imageItemId,
                                const AdditionalDataList& additionalData,
                                const std::shared_ptr<CacheImageData>& source,
                                const ContinueCallback& callback, void* context, bool cacheSource,
                                std::shared_ptr<ImageData>* out);
    // HDR correction, matching into the printer profile and display
    // matching; nothing is cached.
    int processHRPPreviewImage(const std::shared_ptr<ImageProcessSetting>& setting,
                               const AdditionalDataList& additionalData,
                               const std::shared_ptr<CacheImageData>& source,
                               const ContinueCallback& callback, void* context,
                               std::shared_ptr<ImageData>* out);

    // The whole-image work of a placement before its bands: the main image
    // at print size with its HDR step and colour matching (kept in a cache
    // file), the depth mask of depth-capable RAW data, the depth-analysis
    // mask on the reduced image, or the HDR analysis the bands use. *out
    // must hold the job's pre-processed images; entries added before a
    // failure stay.
    int processPrePrintImage(const ImagePreProcessSetting& pre, const ImageProcessSetting& s,
                             const ImageSize& printSize, const ImageID& id, int imageItemId,
                             const std::shared_ptr<ImageData>& main,
                             const std::shared_ptr<ImageData>& reduced,
                             const AdditionalDataList& additionalData, const BandHdrInfo& band,
                             const Resolution& res, const ContinueCallback& callback, void* context,
                             std::shared_ptr<PrintPreProcessedImages>* out);
    // One band: band HDR (when the placement's HDR runs by band), colour
    // matching (unless the main image was matched in pre-print), colour
    // adjustment and one of depth reproduction with the mask, depth
    // analysis or contrast reproduction; the processing name goes to usage
    // analytics after every band made. A band whose corrections the
    // adjustment refuses is made again without them, as its preview shows.
    int processPrintImage(const ImagePreProcessSetting& pre, const ImageProcessSetting& s,
                          const ImageID& id, int imageItemId,
                          const std::shared_ptr<ImageData>& mask,
                          const std::shared_ptr<ImageData>& bandImage, const ImageRect& bandRect,
                          const ImageSize& fullSize, const ImageRect& validRect,
                          const ContinueCallback& callback, void* context,
                          const std::shared_ptr<ImageDataCalc>& calc, const void* drpInfo,
                          const BandHdrInfo& band, const Resolution& res,
                          std::shared_ptr<ImageData>* out);
    // Analyses the whole image for the placement's HDR bands and registers
    // the analysed engine; 0 or 3.
    int executeBandHdrPreProcess(const ImageID& id, int imageItemId, const ImageProcessSetting& s,
                                 const ImageData& image, const BandHdrInfo& band,
                                 const ImageSize& printSize, const Resolution& res);
    // An 8-bit gray image of the size over a copy of the bytes, with the
    // spec's profile; null for a height of 0.
    std::shared_ptr<ImageData> createMaskImage(const ImageDataSpec& spec, const ImageSize& size,
                                               const uint8_t* bytes, uint64_t byteCount) const;
    // "CRP", "DAP" or "DRP", "HRP", "LRP" joined by "/" in that order; "x"
    // for none.
    std::string createImageProsessName(const ImagePreProcessSetting& pre,
                                       const ImageProcessSetting& s) const;

    // The single steps. A profile that cannot be read gives 3.
    int executeColorMatching(const ImageProcessSetting& setting, const ImageData* in,
                             std::shared_ptr<ImageData>* out, const ProcessContinue& go = {});
    // No file at the display profile's path: nothing to do (shown unmatched).
    int executeMonitorProfileColorMatching(const ImageProcessSetting& setting, const ImageData* in,
                                           std::shared_ptr<ImageData>* out,
                                           const ProcessContinue& go = {});
    int executeColorAdjustment(const ImageProcessSetting& setting, const ImageData* in,
                               std::shared_ptr<ImageData>* out, const ProcessContinue& go = {});
    // Nothing to do (out untouched) when the recipe needs no HRP.
    int executeHrp(const ImageProcessSetting& setting, const ImageData* in, const uint8_t* metadata,
                   uint32_t metadataSize, const BandHdrInfo& band, std::shared_ptr<ImageData>* out,
                   const Resolution& resolution, const ProcessContinue& go = {});
    // Runs the scenario on the image; the result keeps the input's full size.
    int executeScenario(ImageProcessScenario* scenario, const ImageData* in,
                        std::shared_ptr<ImageData>* out, const ProcessContinue& go = {});

    bool progressCallback(ipl::IplOperationType type, const ipl::IplImage& image,
                          const ProcessContinue& go) const;
    void startedOperation(ipl::IplOperationType type);
    void finishedOperation(ipl::IplOperationType type);

private:
    using Operations = std::vector<std::shared_ptr<ipl::IplOperation>>;
    // Runs one operation as a scenario of its own.
    int runOperation(const ipl::IplOperation& operation, const ImageData* in,
                     std::shared_ptr<ImageData>* out, const ProcessContinue& go);
    // Runs the operations as one scenario; none leaves *out empty (the input
    // stays the image). withCallbacks installs the before- and
    // after-operation callbacks.
    int runOperations(const Operations& operations, const ImageData* in,
                      std::shared_ptr<ImageData>* out, const ProcessContinue& go,
                      bool withCallbacks);
};

} // namespace qmk::model
