// The Photoshop plug-in's images over the host connection.
#include "qmk/imagesource/PSConnectionProvider.h"

#include "HostCalls.h"
#include "HostImageFormats.h"
#include "qmk/imagesource/HostConnection.h"

namespace qmk::model {

namespace {

using hostwire::Call;

HostConnection* Connection(void* handle) {
    return static_cast<HostConnection*>(handle);
}

} // namespace

PSConnectionProvider::PSConnectionProvider(void* connection)
    : connection_(connection)
    , formats_(std::make_unique<HostImageFormats>()) {}

PSConnectionProvider::~PSConnectionProvider() = default;

unsigned int PSConnectionProvider::getAppVersion(unsigned int* major, unsigned int* minor,
                                                 PluginAppType* type) const {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!major || !minor || !type) {
        return ILResult::InvalidArgument;
    }
    *major = 0;
    *minor = 0;
    std::array<std::int32_t, 3> record{};
    if (const unsigned int result = HostCalls::appVersion(Connection(connection_), &record);
        result != ILResult::Success) {
        return result;
    }
    *major = static_cast<unsigned int>(record[1]);
    *minor = static_cast<unsigned int>(record[2]);
    switch (record[0]) {
    case 0:
        *type = PluginAppType::PhotoshopElements;
        break;
    case 1:
        *type = PluginAppType::Photoshop;
        break;
    case 2:
        *type = kPhotoshopWithLayoutDocument;
        break;
    default:
        break;
    }
    return ILResult::Success;
}

unsigned int PSConnectionProvider::getImageCount(unsigned int* count) const {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!count) {
        return ILResult::InvalidArgument;
    }
    return HostCalls::number(Connection(connection_), Call::ImageCount, count);
}

unsigned int PSConnectionProvider::getCurrentIndex(unsigned int* index) const {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!index) {
        return ILResult::InvalidArgument;
    }
    return HostCalls::number(Connection(connection_), Call::CurrentImageIndex, index);
}

unsigned int PSConnectionProvider::createImageName(unsigned int index, std::string* name) {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!name) {
        return ILResult::InvalidArgument;
    }
    name->clear();
    return HostCalls::imageName(Connection(connection_), index, name);
}

unsigned int PSConnectionProvider::createImageDataSpec(unsigned int index,
                                                       std::shared_ptr<ImageDataSpec>* spec,
                                                       std::shared_ptr<ExifData>* exif,
                                                       std::shared_ptr<Resolution>* resolution) {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!spec || !exif || !resolution) {
        return ILResult::InvalidArgument;
    }
    spec->reset();
    exif->reset();
    resolution->reset();
    return HostCalls::imageSpec(Connection(connection_), formats_.get(), HostCalls::Host::Photoshop,
                                index, spec, exif, resolution);
}

unsigned int PSConnectionProvider::createImageData(
    unsigned int index, const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
    unsigned int, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes, BitDepth* depth,
    std::vector<std::shared_ptr<AdditionalData>>* additionalData, ILImageSize* resultSize) {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!pixels || !rowBytes || !depth || !additionalData || !resultSize) {
        return ILResult::InvalidArgument;
    }
    pixels->reset();
    *rowBytes = 0;
    HostValue reply;
    // The plug-in takes no development mode: the record's last field is 0.
    return HostCalls::imagePixels(Connection(connection_), formats_.get(), index, size, trim, mode,
                                  0, pixels, rowBytes, depth, resultSize, &reply);
}

unsigned int PSConnectionProvider::createImageDataSpec(const std::string&,
                                                       std::shared_ptr<ImageDataSpec>*,
                                                       std::shared_ptr<ExifData>*,
                                                       std::shared_ptr<Resolution>*) {
    return ILResult::NotSupported;
}

unsigned int PSConnectionProvider::createImageData(const std::string&, const ILImageSize&,
                                                   const ILTrimRect&, ILImageMode, unsigned int,
                                                   std::unique_ptr<DataStore>*, unsigned int*,
                                                   BitDepth*,
                                                   std::vector<std::shared_ptr<AdditionalData>>*,
                                                   ILImageSize*) {
    return ILResult::NotSupported;
}

} // namespace qmk::model
