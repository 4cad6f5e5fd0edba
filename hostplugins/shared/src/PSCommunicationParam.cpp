// The plug-ins' request record.
#include "qmk/hostplugin/PSCommunicationParam.h"

namespace qmk::hostplugin {

// The member initialisers have already run, so a null other leaves an unanswered record with
// result -1. The copy is memberwise: its three buffer pointers lead to the same memory as other's,
// and no buffer is duplicated or owned.
PSCommunicationParam::PSCommunicationParam(const PSCommunicationParam* other) {
    if (other) {
        *this = *other;
    }
}

// Null buffers are accepted here, unlike in the pixel overload. The result, sizes and any earlier
// pixel request stay as they were, so a reused record keeps its old result until setResult or
// setResponseParam replaces it.
PLUGIN_RESULT PSCommunicationParam::setRequestParam(std::uint32_t requestId,
                                                    std::uint8_t* exifBuffer,
                                                    std::uint8_t* profileBuffer) {
    requestId_ = requestId;
    exifBuffer_ = exifBuffer;
    profileBuffer_ = profileBuffer;
    return kPluginSuccess;
}

PLUGIN_RESULT PSCommunicationParam::setRequestParam(std::uint32_t requestId,
                                                    const PLUGINImageDataRequestParam& request,
                                                    std::uint8_t* imageBuffer) {
    // Tested before the first assignment, so a refused call leaves the previous request whole.
    // Size and trim are stored unchecked.
    if (!imageBuffer) {
        return kPluginInvalidArgument;
    }
    requestId_ = requestId;
    requestSize_ = request.size;
    requestTrim_ = request.trim;
    imageMode_ = request.imageMode;
    imageBuffer_ = imageBuffer;
    return kPluginSuccess;
}

// Like its two overloads, this writes through every pointer without a test, so none may be null.
void PSCommunicationParam::getResponseParam(PLUGIN_RESULT* result, int* exifSize,
                                            int* profileSize) const {
    *result = result_;
    *exifSize = exifSize_;
    *profileSize = profileSize_;
}

void PSCommunicationParam::getResponseParam(PLUGIN_RESULT* result, PLUGINImageSize* size,
                                            int* hResolution, int* vResolution, int* depth,
                                            int* colorMode, std::uint8_t** exifBuffer,
                                            std::uint8_t** profileBuffer) const {
    *result = result_;
    *size = imageSize_;
    *hResolution = hResolution_;
    *vResolution = vResolution_;
    *depth = depth_;
    *colorMode = colorMode_;
    *exifBuffer = exifBuffer_;
    *profileBuffer = profileBuffer_;
}

// The size is the answered one, not the requested one; it stays 0 × 0 until setImageSize runs.
void PSCommunicationParam::getResponseParam(PLUGIN_RESULT* result, std::uint8_t** imageBuffer,
                                            PLUGINImageSize* size) const {
    *result = result_;
    *imageBuffer = imageBuffer_;
    *size = imageSize_;
}

// Leaves result_ alone: setResult must still mark the record as answered.
void PSCommunicationParam::setImageSize(const PLUGINImageSize& size, int colorMode, int depth,
                                        int hResolution, int vResolution, int exifSize,
                                        int profileSize) {
    imageSize_ = size;
    colorMode_ = colorMode;
    depth_ = depth;
    hResolution_ = hResolution;
    vResolution_ = vResolution;
    exifSize_ = exifSize;
    profileSize_ = profileSize;
}

} // namespace qmk::hostplugin
