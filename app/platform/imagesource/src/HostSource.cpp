/*
 * Answers the queries both host sources have in common: it turns an opaque handle into a
 * HostConnection and passes the call to HostCalls, which does the exchange and reads the reply.
 * The handle is checked before the outputs, so a call with both missing reports ReadFailed. No
 * state is kept here between calls; the connection and the format table come in as arguments.
 */
#include "HostSource.h"

#include "qmk/imagesource/HostConnection.h"

#include <array>

namespace qmk::model {

namespace {

// The cast is unchecked: the handle must have been made from a HostConnection pointer, not from a
// pointer to another type.
HostConnection* SourceConnection(void* handle) {
    return static_cast<HostConnection*>(handle);
}

} // namespace

unsigned int HostSource::appVersion(void* connection, unsigned int* major, unsigned int* minor,
                                    const PluginAppType* type, std::int32_t* kind) {
    if (!connection) {
        return ILResult::ReadFailed;
    }
    if (!major || !minor || !type) {
        return ILResult::InvalidArgument;
    }
    *major = 0;
    *minor = 0;
    // The record holds the kind first, then major and minor: {7, 25, 3} gives major 25, minor 3
    // and kind 7. A failed exchange leaves both versions at 0 and kind as the caller had it.
    std::array<std::int32_t, 3> record{};
    if (const unsigned int result = HostCalls::appVersion(SourceConnection(connection), &record);
        result != ILResult::Success) {
        return result;
    }
    *major = static_cast<unsigned int>(record[1]);
    *minor = static_cast<unsigned int>(record[2]);
    *kind = record[0];
    return ILResult::Success;
}

unsigned int HostSource::number(void* connection, hostwire::Call call, unsigned int* value) {
    if (!connection) {
        return ILResult::ReadFailed;
    }
    if (!value) {
        return ILResult::InvalidArgument;
    }
    return HostCalls::number(SourceConnection(connection), call, value);
}

unsigned int HostSource::imageName(void* connection, unsigned int index, std::string* name) {
    if (!connection) {
        return ILResult::ReadFailed;
    }
    if (!name) {
        return ILResult::InvalidArgument;
    }
    name->clear();
    return HostCalls::imageName(SourceConnection(connection), index, name);
}

unsigned int HostSource::imageSpec(void* connection, HostImageFormats* formats,
                                   HostCalls::Host host, unsigned int index,
                                   std::shared_ptr<ImageDataSpec>* spec,
                                   std::shared_ptr<ExifData>* exif,
                                   std::shared_ptr<Resolution>* resolution) {
    if (!connection) {
        return ILResult::ReadFailed;
    }
    if (!spec || !exif || !resolution) {
        return ILResult::InvalidArgument;
    }
    // Cleared before the exchange, so that a failed request cannot leave an earlier image's
    // records in pointers the caller reuses.
    spec->reset();
    exif->reset();
    resolution->reset();
    return HostCalls::imageSpec(SourceConnection(connection), formats, host, index, spec, exif,
                                resolution);
}

unsigned int
HostSource::imagePixels(void* connection, HostImageFormats* formats, unsigned int index,
                        const ILImageSize& size, const ILTrimRect& trim, ILImageMode mode,
                        std::uint32_t extra, std::unique_ptr<DataStore>* pixels,
                        unsigned int* rowBytes, BitDepth* depth,
                        const std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                        ILImageSize* resultSize, HostValue* reply) {
    if (!connection) {
        return ILResult::ReadFailed;
    }
    if (!pixels || !rowBytes || !depth || !additionalData || !resultSize) {
        return ILResult::InvalidArgument;
    }
    // Frees a buffer the caller still held before the next one is requested. depth and resultSize
    // are not reset here, so read them only after Success.
    pixels->reset();
    *rowBytes = 0;
    return HostCalls::imagePixels(SourceConnection(connection), formats, index, size, trim, mode,
                                  extra, pixels, rowBytes, depth, resultSize, reply);
}

} // namespace qmk::model
