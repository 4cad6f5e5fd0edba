// The RAW-development application's images over the host connection.
#include "qmk/imagesource/RWLConnectionProvider.h"

#include "HostCalls.h"
#include "HostImageFormats.h"
#include "HostSource.h"
#include "qmk/hostwire/HostWireCodec.h"
#include "qmk/imagesource/ConnectionProviderUtils.h"
#include "qmk/imagesource/HostConnection.h"

namespace qmk::model {

namespace {

using hostwire::Call;
using hostwire::ValueType;

// The cast from void* is unchecked and adjusts nothing, so the handle must have been made from a
// HostConnection pointer itself. Null stays null, which is why callers test connection_ first.
HostConnection* RWLConnection(void* handle) {
    return static_cast<HostConnection*>(handle);
}

} // namespace

// The handle is stored as given, without a test; the methods here that talk to the connection
// directly test it on each call. formats_ is shared by the spec and pixel calls of this provider.
RWLConnectionProvider::RWLConnectionProvider(void* connection)
    : connection_(connection)
    , formats_(std::make_unique<HostImageFormats>()) {}

RWLConnectionProvider::~RWLConnectionProvider() = default;

// The kind is fetched because appVersion wants a place for it, but it is not used: this connection
// belongs to one type of application, so a successful call sets RawDevelopmentHost whatever the
// kind says.
unsigned int RWLConnectionProvider::getAppVersion(unsigned int* major, unsigned int* minor,
                                                  PluginAppType* type) const {
    std::int32_t kind = 0;
    if (const unsigned int result = HostSource::appVersion(connection_, major, minor, type, &kind);
        result != ILResult::Success) {
        return result;
    }
    *type = PluginAppType::RawDevelopmentHost;
    return ILResult::Success;
}

// Sends MonitorProfile with an empty dictionary as arguments, requires a dictionary back and
// leaves its reading to readMonitorProfile.
unsigned int
RWLConnectionProvider::createMonitorProfile(unsigned int* selector,
                                            std::shared_ptr<ColorProfileData>* profile) const {
    // The connection is tested before the arguments, so a call with neither gives ReadFailed, not
    // InvalidArgument.
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!selector || !profile) {
        return ILResult::InvalidArgument;
    }
    *selector = 1;
    // Both outputs get their defaults before the exchange, so a failed one leaves selector 1 and
    // no profile instead of the caller's old values.
    profile->reset();
    HostValue reply;
    if (const unsigned int result =
            HostCalls::exchangeFor(RWLConnection(connection_), Call::MonitorProfile,
                                   HostValue::dictionary(), ValueType::Dictionary, &reply);
        result != ILResult::Success) {
        return result;
    }
    return HostCalls::readMonitorProfile(reply, selector, profile);
}

// Sends the key in a one-entry dictionary and expects a string back. *value is written only on
// success.
unsigned int RWLConnectionProvider::createStringForKey(unsigned int key, std::string* value) const {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!value) {
        return ILResult::InvalidArgument;
    }
    HostValue arguments = HostValue::dictionary();
    arguments.set(hostwire::kKeyKey, HostValue::integer(key));
    // The dereference of asString below relies on exchangeFor having accepted nothing but a
    // String.
    HostValue text;
    // The call has no host result: only the text tells.
    if (HostCalls::exchangeFor(RWLConnection(connection_), Call::StringForKey, arguments,
                               ValueType::String, &text) != ILResult::Success) {
        // Whatever went wrong in the exchange is reported as ReadFailed; the more exact result is
        // dropped.
        return ILResult::ReadFailed;
    }
    *value = *text.asString();
    return ILResult::Success;
}

// Uses exchange and not exchangeFor because the host's own result has to be looked at here.
// Failure can come at three points: the exchange itself, the result the host sends, and a value
// that is not an unsigned number. In each of them *mode is already 0.
unsigned int RWLConnectionProvider::getImageProcMode(unsigned int index, unsigned int* mode) const {
    if (!connection_) {
        return ILResult::ReadFailed;
    }
    if (!mode) {
        return ILResult::InvalidArgument;
    }
    *mode = 0;
    HostReply reply;
    if (const unsigned int result =
            HostCalls::exchange(RWLConnection(connection_), Call::ImageProcModeAtIndex,
                                HostCalls::indexArguments(index), &reply);
        result != ILResult::Success) {
        return result;
    }
    // The exchange worked but the host refused the request; its code is translated into an
    // ILResult.
    if (reply.result != 0) {
        return ConnectionProviderUtils::ConvertError(reply.result);
    }
    // An absent value is a failed read, not mode 0. Only the low 32 bits are kept, so 0x100000002
    // would give mode 2.
    const auto value = reply.value.asUInt();
    if (!value) {
        return ILResult::ReadFailed;
    }
    *mode = static_cast<unsigned int>(*value & 0xffffffffu);
    return ILResult::Success;
}

unsigned int RWLConnectionProvider::getImageCount(unsigned int* count) const {
    return HostSource::number(connection_, Call::ImageCount, count);
}

// No call goes to the host. The index is set to the largest 32-bit value so that a caller who
// overlooks NotSupported does not take a leftover number for a real image; a null index is
// accepted.
unsigned int RWLConnectionProvider::getCurrentIndex(unsigned int* index) const {
    if (index) {
        *index = 0xFFFFFFFFu;
    }
    return ILResult::NotSupported;
}

unsigned int RWLConnectionProvider::createImageName(unsigned int index, std::string* name) {
    return HostSource::imageName(connection_, index, name);
}

unsigned int RWLConnectionProvider::createImageDataSpec(unsigned int index,
                                                        std::shared_ptr<ImageDataSpec>* spec,
                                                        std::shared_ptr<ExifData>* exif,
                                                        std::shared_ptr<Resolution>* resolution) {
    return HostSource::imageSpec(connection_, formats_.get(), HostCalls::Host::RawDevelopment,
                                 index, spec, exif, resolution);
}

// Unlike the Photoshop provider, this one passes the develop mode on to the host.
unsigned int RWLConnectionProvider::createImageData(
    unsigned int index, const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
    unsigned int developMode, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
    BitDepth* depth, std::vector<std::shared_ptr<AdditionalData>>* additionalData,
    ILImageSize* resultSize) {
    // Kept past the pixel call because the additional data is read from the same reply, without a
    // second exchange.
    HostValue reply;
    if (const unsigned int result = HostSource::imagePixels(
            connection_, formats_.get(), index, size, trim, mode, developMode, pixels, rowBytes,
            depth, additionalData, resultSize, &reply);
        result != ILResult::Success) {
        return result;
    }
    // Reached only once the pixels were read. Its result becomes the result of the whole call, so
    // a failure here is returned although the pixel step succeeded.
    return HostCalls::readAdditionalData(reply, additionalData);
}

// Images are reached by index here; the path forms refuse without touching the outputs or the
// connection.
unsigned int RWLConnectionProvider::createImageDataSpec(const std::string&,
                                                        std::shared_ptr<ImageDataSpec>*,
                                                        std::shared_ptr<ExifData>*,
                                                        std::shared_ptr<Resolution>*) {
    return ILResult::NotSupported;
}

unsigned int RWLConnectionProvider::createImageData(const std::string&, const ILImageSize&,
                                                    const ILTrimRect&, ILImageMode, unsigned int,
                                                    std::unique_ptr<DataStore>*, unsigned int*,
                                                    BitDepth*,
                                                    std::vector<std::shared_ptr<AdditionalData>>*,
                                                    ILImageSize*) {
    return ILResult::NotSupported;
}

} // namespace qmk::model
