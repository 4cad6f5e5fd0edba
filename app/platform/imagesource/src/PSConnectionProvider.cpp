// The Photoshop plug-in's images over the host connection.
#include "qmk/imagesource/PSConnectionProvider.h"

#include "HostImageFormats.h"
#include "HostSource.h"

namespace qmk::model {

namespace {

using hostwire::Call;

} // namespace

// Keeps the connection as an opaque handle that is only passed on to HostSource; nothing in this
// class looks inside it or closes it. The one HostImageFormats object lives as long as the
// provider, and createImageDataSpec and createImageData both hand it on, so the two calls work
// with the same record.
PSConnectionProvider::PSConnectionProvider(void* connection)
    : connection_(connection)
    , formats_(std::make_unique<HostImageFormats>()) {}

// Defined here, where HostImageFormats is a complete type, because unique_ptr needs that to delete
// formats_.
PSConnectionProvider::~PSConnectionProvider() = default;

// Asks the host for its version together with a kind number, then turns the kind into a
// PluginAppType. A failed call returns its own result before the kind is looked at.
unsigned int PSConnectionProvider::getAppVersion(unsigned int* major, unsigned int* minor,
                                                 PluginAppType* type) const {
    std::int32_t kind = 0;
    if (const unsigned int result = HostSource::appVersion(connection_, major, minor, type, &kind);
        result != ILResult::Success) {
        return result;
    }
    switch (kind) {
    case 0:
        *type = PluginAppType::PhotoshopElements;
        break;
    case 1:
        *type = PluginAppType::Photoshop;
        break;
    case 2:
        *type = kPhotoshopWithLayoutDocument;
        break;
    // An unlisted kind is not an error: *type stays as the appVersion call left it and the result
    // is still Success.
    default:
        break;
    }
    return ILResult::Success;
}

unsigned int PSConnectionProvider::getImageCount(unsigned int* count) const {
    return HostSource::number(connection_, Call::ImageCount, count);
}

// This host has a notion of a current image, so the index is really asked for, unlike in
// RWLConnectionProvider.
unsigned int PSConnectionProvider::getCurrentIndex(unsigned int* index) const {
    return HostSource::number(connection_, Call::CurrentImageIndex, index);
}

unsigned int PSConnectionProvider::createImageName(unsigned int index, std::string* name) {
    return HostSource::imageName(connection_, index, name);
}

// Host::Photoshop tells the shared imageSpec code which host it is talking to; the RAW provider
// runs the same code with its own value.
unsigned int PSConnectionProvider::createImageDataSpec(unsigned int index,
                                                       std::shared_ptr<ImageDataSpec>* spec,
                                                       std::shared_ptr<ExifData>* exif,
                                                       std::shared_ptr<Resolution>* resolution) {
    return HostSource::imageSpec(connection_, formats_.get(), HostCalls::Host::Photoshop, index,
                                 spec, exif, resolution);
}

unsigned int PSConnectionProvider::createImageData(
    unsigned int index, const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
    unsigned int, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes, BitDepth* depth,
    std::vector<std::shared_ptr<AdditionalData>>* additionalData, ILImageSize* resultSize) {
    // imagePixels needs somewhere to put the host's reply, but nothing is read from it here.
    // RWLConnectionProvider goes on to take additional data from its reply.
    HostValue reply;
    // The plug-in takes no development mode: the record's last field is 0.
    return HostSource::imagePixels(connection_, formats_.get(), index, size, trim, mode, 0, pixels,
                                   rowBytes, depth, additionalData, resultSize, &reply);
}

// Images on this connection are addressed by index, so a path is refused and the outputs are left
// untouched.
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
