// The request record the automation plug-in fills and the export plug-in
// answers, inside one host process (the export module reaches it through the
// automation plug-in's getCommunicationParam). The buffers belong to the
// requester; the answerer only writes into them.
#pragma once

#include "qmk/hostplugin/PluginTypes.h"

#include <cstdint>

namespace qmk::hostplugin {

class PSCommunicationParam {
public:
    // Every field 0, the result -1 (not answered).
    PSCommunicationParam() = default;
    // A copy of every field of other.
    explicit PSCommunicationParam(const PSCommunicationParam* other);

    void setResponseParam(const PSCommunicationParam& other) { *this = other; }
    PLUGIN_RESULT setRequestParam(std::uint32_t requestId, std::uint8_t* exifBuffer,
                                  std::uint8_t* profileBuffer);
    // A null buffer answers 1 and changes nothing.
    PLUGIN_RESULT setRequestParam(std::uint32_t requestId,
                                  const PLUGINImageDataRequestParam& request,
                                  std::uint8_t* imageBuffer);

    PLUGIN_RESULT getResult() const { return result_; }
    std::uint32_t getRequestID() const { return requestId_; }
    std::uint8_t* getExifData() const { return exifBuffer_; }
    std::uint8_t* getProfileData() const { return profileBuffer_; }
    std::uint8_t* getImageData() const { return imageBuffer_; }
    PLUGINImageSize getRequestSize() const { return requestSize_; }
    PLUGINTrimRect getRequestTrim() const { return requestTrim_; }
    int getImageMode() const { return imageMode_; }
    int getColorMode() const { return colorMode_; }
    PLUGINImageSize getImageSize() const { return imageSize_; }

    void getResponseParam(PLUGIN_RESULT* result, int* exifSize, int* profileSize) const;
    void getResponseParam(PLUGIN_RESULT* result, PLUGINImageSize* size, int* hResolution,
                          int* vResolution, int* depth, int* colorMode, std::uint8_t** exifBuffer,
                          std::uint8_t** profileBuffer) const;
    void getResponseParam(PLUGIN_RESULT* result, std::uint8_t** imageBuffer,
                          PLUGINImageSize* size) const;

    void setResult(PLUGIN_RESULT result) { result_ = result; }
    void setImageSize(const PLUGINImageSize& size) { imageSize_ = size; }
    void setImageSize(const PLUGINImageSize& size, int colorMode, int depth, int hResolution,
                      int vResolution, int exifSize, int profileSize);

private:
    std::uint32_t requestId_ = 0;
    PLUGIN_RESULT result_ = kPluginNotAnswered;
    PLUGINImageSize imageSize_;
    PLUGINImageSize requestSize_;
    PLUGINTrimRect requestTrim_;
    int exifSize_ = 0;
    int profileSize_ = 0;
    std::uint8_t* exifBuffer_ = nullptr;
    std::uint8_t* profileBuffer_ = nullptr;
    std::uint8_t* imageBuffer_ = nullptr;
    int hResolution_ = 0;
    int vResolution_ = 0;
    int depth_ = 0;
    int colorMode_ = 0;
    int imageMode_ = 0;
};

} // namespace qmk::hostplugin
