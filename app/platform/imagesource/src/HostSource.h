// The operations the two host sources answer alike: the checks of the
// connection and the caller's outputs, the outputs cleared, then the call
// over the host connection given as the handle. A null handle gives 3, a
// missing output 1.
#pragma once

#include "HostCalls.h"
#include "qmk/imagesource/ConnectionProvider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class HostSource {
public:
    // Major and minor from the host's version record (both 0 before the
    // host is asked) and the record's kind, which the caller reads into
    // the type.
    static unsigned int appVersion(void* connection, unsigned int* major, unsigned int* minor,
                                   const PluginAppType* type, std::int32_t* kind);
    // imageCount or currentImageIndex.
    static unsigned int number(void* connection, hostwire::Call call, unsigned int* value);
    static unsigned int imageName(void* connection, unsigned int index, std::string* name);
    static unsigned int imageSpec(void* connection, HostImageFormats* formats, HostCalls::Host host,
                                  unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                  std::shared_ptr<ExifData>* exif,
                                  std::shared_ptr<Resolution>* resolution);
    // The pixels; the reply's dictionary is left in reply for what else it
    // holds.
    static unsigned int
    imagePixels(void* connection, HostImageFormats* formats, unsigned int index,
                const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
                std::uint32_t extra, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                BitDepth* depth, const std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                ILImageSize* resultSize, HostValue* reply);
};

} // namespace qmk::model
