// A host's reply read as the host sources read it: the first byte picks the
// call (image information of either host, pixels in gray, CMYK or RGB with
// the additional data, the monitor profile, the version, or a request as a
// host reads it), the rest are the reply's bytes. A SharedData value may name
// one memfd, which holds the whole input. A refused reply is no finding; a
// crash, a sanitizer report, a hang, or pixels whose byte count is not their
// rows' is.
#include "HostCalls.h"
#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace qmk::model;
using qmk::hostwire::Call;

std::shared_ptr<const HostValue::SharedBlock> inputBlock(const std::uint8_t* data,
                                                         std::size_t size) {
    const int fd = memfd_create("fuzz_host_replies", MFD_CLOEXEC);
    if (fd < 0 || (size && write(fd, data, size) != static_cast<ssize_t>(size))) {
        std::abort();
    }
    return HostValue::SharedBlock::adopt(fd);
}

void readReply(std::uint8_t choice, const HostValue& value) {
    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    switch (choice) {
    case 0:
    case 1:
        if (HostCalls::readInfo(
                value, choice == 0 ? HostCalls::Host::Photoshop : HostCalls::Host::RawDevelopment,
                &spec, &exif, &resolution) == 0 &&
            (!spec || !exif || !resolution)) {
            std::abort();
        }
        return;
    case 2:
    case 3:
    case 4: {
        const ColorFormat format = choice == 2   ? ColorFormat::Gray
                                   : choice == 3 ? ColorFormat::CMYK
                                                 : ColorFormat::RGB;
        std::unique_ptr<DataStore> pixels;
        unsigned int rowBytes = 0;
        BitDepth depth = BitDepth::None;
        ILImageSize size;
        if (HostCalls::readPixels(value, format, &pixels, &rowBytes, &depth, &size) == 0) {
            if (!pixels || pixels->dataSize() != std::uint64_t{rowBytes} * size.height ||
                rowBytes != size.width * samplesPerPixel(format) * bytesPerSample(depth)) {
                std::abort();
            }
            std::vector<std::shared_ptr<AdditionalData>> list;
            HostCalls::readAdditionalData(value, &list);
        }
        return;
    }
    case 5: {
        unsigned int selector = 1;
        std::shared_ptr<ColorProfileData> profile;
        HostCalls::readMonitorProfile(value, &selector, &profile);
        return;
    }
    default:
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::uint8_t choice = data[0] % 8;
    const std::uint8_t* reply = data + 1;
    const std::size_t replySize = size - 1;
    if (choice == 7) {
        HostRequest request;
        HostWireCodec::decodeRequest(reply, replySize, &request);
        return 0;
    }
    const Call call = choice <= 1   ? Call::ImageInfoAtIndex
                      : choice <= 4 ? Call::ImageDataAtIndex
                      : choice == 5 ? Call::MonitorProfile
                                    : Call::GetAppVersion;
    const HostWireCodec::Blocks blocks = {inputBlock(data, size)};
    HostReply decoded;
    if (HostWireCodec::decodeReply(call, reply, replySize, blocks, &decoded)) {
        readReply(choice, decoded.value);
    }
    return 0;
}

// Well-formed replies of each kind, written by the wire's own encoder.
extern "C" void MqtFuzzExtraSeeds(void (*run)(const std::uint8_t*, std::size_t)) {
    namespace wire = qmk::hostwire;
    auto seed = [run](std::uint8_t choice, Call call, HostValue value) {
        HostReply reply;
        reply.sequence = 1;
        reply.value = std::move(value);
        reply.version = {1, 24, 3};
        std::vector<int> descriptors;
        // Appended to the choice byte: gcc 12 at -O3 takes the insert inlined from
        // `std::string + std::string&&` for a copy of unbounded length (-Wstringop-overflow).
        std::string bytes(1, static_cast<char>(choice));
        bytes += HostWireCodec::encodeReply(call, reply, &descriptors);
        run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    HostValue info = HostValue::dictionary();
    info.set(wire::kColorModeKey, HostValue::integer(0));
    info.set(wire::kImageWidthKey, HostValue::unsignedInteger(6000));
    info.set(wire::kImageHeightKey, HostValue::unsignedInteger(4000));
    info.set(wire::kColorDepthKey, HostValue::integer(16));
    info.set(wire::kProfileDataSizeKey, HostValue::integer(100));
    info.set(wire::kProfileDataKey, HostValue::data(std::string(16, 'p')));
    info.set(wire::kProfilePathKey, HostValue::string("/profiles/camera.icc"));
    info.set(wire::kExifDataSizeKey, HostValue::integer(8));
    info.set(wire::kExifDataKey, HostValue::data("Exif\0\0MM"));
    info.set(wire::kResolutionXKey, HostValue::unsignedInteger(300000));
    info.set(wire::kResolutionYKey, HostValue::unsignedInteger(300000));
    seed(0, Call::ImageInfoAtIndex, info);
    seed(1, Call::ImageInfoAtIndex, info);

    // 4 RGB pixels in rows of 16 bytes, 3 rows, with an HDR entry.
    HostValue pixels = HostValue::dictionary();
    pixels.set(wire::kImageDataWidthKey, HostValue::unsignedInteger(4));
    pixels.set(wire::kImageDataHeightKey, HostValue::unsignedInteger(3));
    pixels.set(wire::kImageDataRowBytesKey, HostValue::unsignedInteger(16));
    pixels.set(wire::kImageDataSizeKey, HostValue::unsignedInteger(48));
    pixels.set(wire::kColorDepthKey, HostValue::integer(8));
    pixels.set(wire::kImageDataKey, HostValue::data(std::string(48, '\x7f')));
    HostValue list = HostValue::array();
    HostValue entry = HostValue::dictionary();
    entry.set(wire::kAdditionalDataTypeKey, HostValue::unsignedInteger(1));
    entry.set(wire::kAdditionalMetaDataKey, HostValue::data("meta"));
    list.append(entry);
    pixels.set(wire::kAdditionalDataListKey, list);
    seed(4, Call::ImageDataAtIndex, pixels);
    // One gray pixel of 16 bits in the memfd.
    HostValue shared = HostValue::dictionary();
    shared.set(wire::kImageDataWidthKey, HostValue::unsignedInteger(1));
    shared.set(wire::kImageDataHeightKey, HostValue::unsignedInteger(1));
    shared.set(wire::kImageDataRowBytesKey, HostValue::unsignedInteger(2));
    shared.set(wire::kImageDataSizeKey, HostValue::unsignedInteger(2));
    shared.set(wire::kColorDepthKey, HostValue::integer(16));
    shared.set(wire::kImageDataKey, HostValue::shared(inputBlock(nullptr, 0)));
    seed(2, Call::ImageDataAtIndex, shared);

    HostValue monitor = HostValue::dictionary();
    monitor.set(wire::kMonitorProfileTypeKey, HostValue::unsignedInteger(0));
    monitor.set(wire::kMonitorProfileNameKey, HostValue::string("/profiles/monitor.icc"));
    seed(5, Call::MonitorProfile, monitor);
    seed(6, Call::GetAppVersion, HostValue::boolean(true));
}
