// The export module's answers.
#include "PSExportService.h"

#include "qmk/hostplugin/PixelMerge.h"
#include "qmk/hostplugin/PluginGeometry.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace qmk::hostplugin {

namespace {

constexpr PSKey kSignature = psKey("8BIM");
constexpr PSKey kExifKey = psKey("EXIF");

// The host buffers of one pixel request, freed whatever happens.
class ChannelBuffers {
public:
    explicit ChannelBuffers(const PSBufferProcs* procs)
        : procs_(procs) {}
    ~ChannelBuffers() {
        for (PSBuffer buffer : buffers_) {
            procs_->free(buffer);
        }
    }
    ChannelBuffers(const ChannelBuffers&) = delete;
    ChannelBuffers& operator=(const ChannelBuffers&) = delete;

    // Adds count buffers of size bytes each. When one cannot be had, those already obtained stay
    // in the list and the destructor frees them.
    bool allocate(int count, std::uint64_t size) {
        // size_t may be narrower than 64 bits, and a truncated size would give buffers too small
        // for the planes.
        if (size > std::numeric_limits<std::size_t>::max()) {
            return false;
        }
        for (int i = 0; i < count; ++i) {
            PSBuffer buffer = nullptr;
            // A success code with a null buffer counts as a failure too.
            if (procs_->allocate(static_cast<std::size_t>(size), &buffer) != kPSNoError ||
                !buffer) {
                return false;
            }
            buffers_.push_back(buffer);
        }
        return true;
    }
    PSBuffer operator[](std::size_t i) const { return buffers_[i]; }
    std::size_t size() const { return buffers_.size(); }

private:
    const PSBufferProcs* procs_;
    std::vector<PSBuffer> buffers_;
};

// Reads the channel's source rectangle scaled into destination, into the
// buffer; false when the host fails.
bool readChannel(const PSExportBlock* block, const PSChannelInfo* channel, PSBuffer buffer,
                 const PSRect& source, const PSRect& destination) {
    void* data = block->bufferProcs->lock(buffer);
    if (!data) {
        return false;
    }
    const PSScaling scaling{source, destination};
    // The strides are in bits and rows are packed without padding: 300 pixels at depth 16 make a
    // row of 4800 bits, with 16 bits from one pixel to the next.
    const PSPixelMemory memory{data, (destination.right - destination.left) * channel->depth,
                               channel->depth, 0, channel->depth};
    PSRect wrote{};
    const PSError error =
        block->channelPortProcs->readPixels(channel->port, &scaling, &destination, &memory, &wrote);
    // Unlocked before the error is looked at, so a failed read leaves no lock behind.
    block->bufferProcs->unlock(buffer);
    return error == kPSNoError;
}

using Merge = void (*)(int, int, PlaneList, bool, std::uint8_t*);
using Reduce = void (*)(int, int, int, int, PlaneList, bool, std::uint8_t*);

// Picks the plain merge and the area-average merge for a colour mode. Depth 16 takes the 16-bit
// pair, any other depth the 8-bit pair. For other modes it returns false and leaves both pointers
// as they were.
bool mergeFor(int imageMode, int depth, Merge* merge, Reduce* reduce) {
    const bool wide = depth == 16;
    switch (imageMode) {
    case kPSModeGray:
        *merge = wide ? mergeGray16 : mergeGray8;
        *reduce = wide ? mergeGray16ByAreaAvarage : mergeGray8ByAreaAvarage;
        return true;
    case kPSModeRGB:
        *merge = wide ? mergeRGB16 : mergeRGB8;
        *reduce = wide ? mergeRGB16ByAreaAvarage : mergeRGB8ByAreaAvarage;
        return true;
    case kPSModeCMYK:
        *merge = wide ? mergeCMYK16 : mergeCMYK8;
        *reduce = wide ? mergeCMYK16ByAreaAvarage : mergeCMYK8ByAreaAvarage;
        return true;
    default:
        return false;
    }
}

// The planes of the locked buffers, unlocked again when it goes.
class LockedPlanes {
public:
    LockedPlanes(const PSBufferProcs* procs, const ChannelBuffers& buffers)
        : procs_(procs)
        , buffers_(buffers) {
        // A failed lock still adds its null plane, so plane i keeps belonging to buffer i and the
        // destructor can tell which buffers to unlock.
        for (std::size_t i = 0; i < buffers.size(); ++i) {
            planes_.push_back(procs->lock(buffers[i]));
            valid_ = valid_ && planes_.back();
        }
    }
    ~LockedPlanes() {
        for (std::size_t i = 0; i < planes_.size(); ++i) {
            if (planes_[i]) {
                procs_->unlock(buffers_[i]);
            }
        }
    }
    LockedPlanes(const LockedPlanes&) = delete;
    LockedPlanes& operator=(const LockedPlanes&) = delete;
    bool valid() const { return valid_; }
    PlaneList get() const { return planes_.data(); }

private:
    const PSBufferProcs* procs_;
    // Only a reference: the buffers must outlive this object. Callers declare it after the
    // ChannelBuffers, so the planes are unlocked before the buffers are freed.
    const ChannelBuffers& buffers_;
    std::vector<const void*> planes_;
    bool valid_ = true;
};

} // namespace

PSExportService::PSExportService(Finder finder)
    : finder_(finder) {}

PSExportService::~PSExportService() = default;

PSCommunicationParam* PSExportService::getParam() {
    return finder_ ? finder_() : nullptr;
}

// -1 marks a mode that cannot be served; getImageSize tests for it.
int PSExportService::colorModeOf(int imageMode) {
    switch (imageMode) {
    case kPSModeGray:
        return kPluginColorGray;
    case kPSModeRGB:
        return kPluginColorRGB;
    case kPSModeCMYK:
        return kPluginColorCMYK;
    default:
        return -1;
    }
}

// Takes the requester's record, answers the request on the one copyParam returns, and hands the
// answer back with setResponseParam. A failed request is handed back as well, carrying its result
// code; only the early returns leave the requester's record without an answer.
PLUGIN_RESULT PSExportService::execute(PSExportBlock* block) {
    PSCommunicationParam* requester = getParam();
    if (!requester || !block) {
        return kPluginHostFailed;
    }
    // The request methods read the host's data through block_, so it is set before they run.
    block_ = block;
    PSCommunicationParam* param = copyParam(requester);
    if (!param) {
        return kPluginOutOfMemory;
    }
    PLUGIN_RESULT result = kPluginSuccess;
    switch (param->getRequestID()) {
    case kRequestImageSize:
        result = getImageSize(param);
        break;
    case kRequestImageInfo:
        result = getImageInfo(param);
        break;
    case kRequestImageData:
        result = getImageData(param);
        break;
    default:
        break;
    }
    // The result must be in the record before it is passed on, or the requester would not see it.
    param->setResult(result);
    requester->setResponseParam(*param);
    return result;
}

// Success can still leave *handle null, which callers take as a document without EXIF. A non-null
// handle belongs to the caller, who disposes of it.
PSError PSExportService::exifHandle(PSHandle* handle) const {
    *handle = nullptr;
    if (!block_->propertyProcs) {
        return kPSFailed;
    }
    return block_->propertyProcs->getProperty(kSignature, kExifKey, 0, handle);
}

PLUGIN_RESULT PSExportService::getImageSize(PSCommunicationParam* param) {
    PSHandle handle = nullptr;
    if (exifHandle(&handle) != kPSNoError) {
        return kPluginHostFailed;
    }
    const PSHandleProcs* procs = block_->handleProcs;
    const int colorMode = colorModeOf(block_->imageMode);
    // This exit has to dispose of the handle itself, as the one at the end is not reached.
    if ((block_->depth != 8 && block_->depth != 16) || colorMode < 0) {
        if (handle) {
            procs->disposeHandle(handle);
        }
        return kPluginUnsupported;
    }
    const std::size_t exifBytes = handle ? procs->getSize(handle) : 0;
    // getImageInfo puts a 10-byte header before the EXIF bytes, so the size plus 10 must still fit
    // an int. With a 32-bit int, sizes above 2147483637 are reported as 0.
    const int exifSize = exifBytes > static_cast<std::size_t>(std::numeric_limits<int>::max() - 10)
                             ? 0
                             : static_cast<int>(exifBytes);
    param->setImageSize({block_->imageWidth, block_->imageHeight}, colorMode, block_->depth,
                        block_->hResolution, block_->vResolution, exifSize,
                        block_->iccProfileSize > 0 ? block_->iccProfileSize : 0);
    if (handle) {
        procs->disposeHandle(handle);
    }
    return kPluginSuccess;
}

// Fills whichever of the two buffers the record carries and skips one that is null. The copies are
// limited to the room the record states, because the host's data may have another size by now than
// when the sizes were asked for.
PLUGIN_RESULT PSExportService::getImageInfo(PSCommunicationParam* param) {
    PLUGIN_RESULT ignored = 0;
    int exifRoom = 0, profileRoom = 0;
    param->getResponseParam(&ignored, &exifRoom, &profileRoom);
    const PSHandleProcs* procs = block_->handleProcs;
    if (std::uint8_t* exif = param->getExifData()) {
        PSHandle handle = nullptr;
        if (exifHandle(&handle) != kPSNoError) {
            return kPluginHostFailed;
        }
        if (handle) {
            // The buffer holds the size request 0 answered, behind the
            // header's 10 bytes.
            const std::size_t size = std::min<std::size_t>(
                procs->getSize(handle), static_cast<std::size_t>(std::max(exifRoom, 0)));
            // With room for 100 bytes and 120 in the host, bytes 0 to 9 are zeroed and 100 EXIF
            // bytes land at 10 to 109. Empty EXIF leaves the buffer as it was, header included.
            if (size > 0) {
                std::memset(exif, 0, 10);
                if (const void* bytes = procs->lock(handle)) {
                    std::memcpy(exif + 10, bytes, size);
                    procs->unlock(handle);
                }
            }
            // The EXIF handle was handed over by getProperty and is disposed of here; the profile
            // handle below is the block's own and is only locked and unlocked.
            procs->disposeHandle(handle);
        }
    }
    if (std::uint8_t* profile = param->getProfileData();
        profile && block_->iccProfileSize >= 1 && block_->iccProfileData) {
        // A negative room counts as 0, which keeps the conversion to size_t from turning it into a
        // huge length.
        const std::size_t size =
            static_cast<std::size_t>(std::min(block_->iccProfileSize, std::max(profileRoom, 0)));
        if (const void* bytes = procs->lock(block_->iccProfileData)) {
            std::memcpy(profile, bytes, size);
            procs->unlock(block_->iccProfileData);
        }
    }
    return kPluginSuccess;
}

// Counts the transparency plane too, and is meaningful only once getImageData has filled
// channels_.
int PSExportService::channelCount() const {
    return static_cast<int>(channels_.size());
}

// Checks the request, gathers the planes, works out the output size and the source rectangle, then
// lets one of two methods write the pixels into the record's buffer.
PLUGIN_RESULT PSExportService::getImageData(PSCommunicationParam* param) {
    if (!param->getImageData()) {
        return kPluginInvalidArgument;
    }
    const PLUGINImageSize document{block_->imageWidth, block_->imageHeight};
    // A request refused further down thus reports the document's size; once a method has run, the
    // output size replaces it.
    param->setImageSize(document);
    const PLUGINImageSize request = param->getRequestSize();
    const PLUGINTrimRect trim = param->getRequestTrim();
    if (!isValidRequest(request, trim) || document.width <= 0 || document.height <= 0 ||
        !block_->documentInfo) {
        return kPluginInvalidArgument;
    }
    // The list holds pointers into the host's own channel records. Transparency goes last, and
    // alpha_ tells the merge functions that this extra plane is there.
    channels_.clear();
    for (const PSChannelInfo* c = block_->documentInfo->mergedComposite; c; c = c->next) {
        channels_.push_back(c);
    }
    alpha_ = block_->documentInfo->mergedTransparency != nullptr;
    if (alpha_) {
        channels_.push_back(block_->documentInfo->mergedTransparency);
    }
    const PLUGINImageSize output = trimmingSize(request, trim);
    const PLUGINTrimRect source = calcOriginalTrimRect(document, request, trim);
    // A row's bits are counted in 32 bits by the host's reads.
    if (std::int64_t{output.width} * 16 > std::numeric_limits<std::int32_t>::max() ||
        std::int64_t{document.width} * 32 > std::numeric_limits<std::int32_t>::max() ||
        source.right <= source.left || source.bottom <= source.top) {
        return kPluginInvalidArgument;
    }
    // Area averaging needs a document larger than the untrimmed request in at least one direction
    // and an image mode other than 0, 1 and 2. A 4000 × 3000 document asked for at 1000 × 750 is
    // averaged in mode 3, but scaled by the host in mode 1.
    const bool reduce = (document.width > request.width || document.height > request.height) &&
                        param->getImageMode() != 0 && param->getImageMode() != 1 &&
                        param->getImageMode() != 2;
    const PLUGIN_RESULT result = reduce ? makeImageDataByAreaAvarage(param, output, source)
                                        : makeImageDataByPS(param, output, source);
    param->setImageSize(output);
    return result;
}

// Lets the host do the scaling: each channel's source rectangle is read straight into a plane of
// the output's size, and the planes are then merged in one go.
PLUGIN_RESULT PSExportService::makeImageDataByPS(PSCommunicationParam* param,
                                                 const PLUGINImageSize& output,
                                                 const PLUGINTrimRect& source) {
    Merge merge = nullptr;
    Reduce reduce = nullptr;
    if (!mergeFor(block_->imageMode, block_->depth, &merge, &reduce)) {
        return kPluginInvalidArgument;
    }
    // Widened before multiplying, since 60000 × 60000 pixels already exceed 32 bits. An output of
    // 200 × 100 at depth 16 needs 40000 bytes per plane.
    const std::uint64_t planeBytes =
        std::uint64_t(output.width) * std::uint64_t(output.height) * (block_->depth / 8);
    ChannelBuffers buffers(block_->bufferProcs);
    if (!buffers.allocate(channelCount(), planeBytes)) {
        return kPluginOutOfMemory;
    }
    // PSRect runs top, left, bottom, right.
    const PSRect from{source.top, source.left, source.bottom, source.right};
    const PSRect to{0, 0, output.height, output.width};
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!readChannel(block_, channels_[i], buffers[i], from, to)) {
            return kPluginHostFailed;
        }
    }
    // Locked only now because readChannel locks and unlocks each buffer for itself.
    LockedPlanes planes(block_->bufferProcs, buffers);
    if (!planes.valid()) {
        return kPluginHostFailed;
    }
    merge(output.width, output.height, planes.get(), alpha_, param->getImageData());
    return kPluginSuccess;
}

// Scales without the host: for each output row it reads the band of source rows that covers it at
// full size and averages that band down to a single row. Only one band per channel is in memory at
// a time, however tall the document is.
PLUGIN_RESULT PSExportService::makeImageDataByAreaAvarage(PSCommunicationParam* param,
                                                          const PLUGINImageSize& output,
                                                          const PLUGINTrimRect& source) {
    Merge merge = nullptr;
    Reduce reduce = nullptr;
    const int colorMode = colorModeOf(block_->imageMode);
    if (!mergeFor(block_->imageMode, block_->depth, &merge, &reduce)) {
        return kPluginInvalidArgument;
    }
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    // Source rows per output row. For 10 source rows and 4 output rows the ratio is 2.5 and a band
    // has 3 rows; the bands start at 0, 2, 5 and 7, so neighbours can share a row and the last one
    // ends at 10.
    const double ratio = static_cast<double>(sourceHeight) / output.height;
    const int band = static_cast<int>(std::ceil(ratio));
    // 1 + ratio is never less than the rounded-up band, so a band always fits: at ratio 2.5 there
    // is room for 3.5 rows and 3 are read.
    const std::uint64_t planeBytes = static_cast<std::uint64_t>(static_cast<double>(sourceWidth) *
                                                                (1 + ratio) * (block_->depth / 8));
    ChannelBuffers buffers(block_->bufferProcs);
    if (!buffers.allocate(channelCount(), planeBytes)) {
        return kPluginOutOfMemory;
    }
    const std::int64_t rowBytes = calcRowBytes64(output.width, colorMode, block_->depth);
    std::uint8_t* out = param->getImageData();
    for (int y = 0; y < output.height; ++y) {
        const int offset = static_cast<int>(std::floor(ratio * y));
        // The last band stops at the document's bottom edge.
        const int top = source.top + offset;
        const int rows = std::min(band, block_->imageHeight - top);
        // No source row is left for this output row, so there is nothing to average.
        if (rows <= 0) {
            return kPluginHostFailed;
        }
        // Both rectangles have the same size, so the host copies pixels without scaling them.
        const PSRect from{top, source.left, top + rows, source.right};
        const PSRect to{0, 0, rows, sourceWidth};
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            if (!readChannel(block_, channels_[i], buffers[i], from, to)) {
                return kPluginHostFailed;
            }
        }
        // Lives for one turn of the loop, so the planes are unlocked again before the next band is
        // read into the same buffers.
        LockedPlanes planes(block_->bufferProcs, buffers);
        if (!planes.valid()) {
            return kPluginHostFailed;
        }
        // The output height is 1 because each call writes one row; out then moves on by the full
        // row stride.
        reduce(sourceWidth, rows, output.width, 1, planes.get(), alpha_, out);
        out += rowBytes;
    }
    return kPluginSuccess;
}

} // namespace qmk::hostplugin
