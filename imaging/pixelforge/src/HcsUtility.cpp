// Records exchanged with the colour-matching module.
#include "HcsUtility.h"

#include "IplImageUtility.h"

#include <cstring>

namespace ipl {

namespace {
// The whole record is zeroed first, so fields that neither caller sets reach the module as 0. The
// caller must still fill in the location that matches the kind.
void initDescriptor(hcsProfileDescriptor* d, uint32_t kind) {
    std::memset(d, 0, sizeof *d);
    d->descriptorVersion = kHcsDescriptorVersion;
    d->locationKind = kind;
    d->locationOffset = 0;
    d->profileCount = 1;
    d->interfaceVersion = kHcsInterfaceVersion;
}
} // namespace

bool HcsUtility::createProfileDescriptor(const IplColorProfile& profile, hcsProfileDescriptor* d) {
    if (d == nullptr || IplImageUtility::validateColorProfile(profile) != kIplSuccess)
        return false;
    initDescriptor(d, kHcsLocationMemory);
    // Only the address is stored: the profile must outlive the descriptor and keep its buffer in
    // place meanwhile.
    d->location.memory = profile.data();
    return true;
}

bool HcsUtility::createProfileDescriptor(const std::string& path, hcsProfileDescriptor* d) {
    // The capacity includes the terminating null, so a path of exactly that length is refused; the
    // copy below takes size + 1 bytes.
    if (d == nullptr || path.size() >= kHcsPathCapacity)
        return false;
    initDescriptor(d, kHcsLocationFile);
    std::memcpy(d->location.path, path.c_str(), path.size() + 1);
    return true;
}

bool HcsUtility::createPixmap(const IplImage& image, hcsPixmap* map) {
    const uint32_t stride = image.getStride();
    if (map == nullptr || stride == 0 || image.data() == nullptr)
        return false;
    std::memset(map, 0, sizeof *map);
    const uint32_t cs = image.colorSpace();
    const uint32_t channels = IplImageUtility::getChannelCount(cs);
    const uint32_t bits = IplImageUtility::getBitDepth(cs);
    // The map points into the image's own buffer and copies nothing, so the image must keep its
    // storage while the map is in use.
    auto* pixels = const_cast<uint8_t*>(image.data());
    map->version = 1;
    map->channelCount = static_cast<uint16_t>(channels);
    // Samples are interleaved, so channel c starts c samples into the first pixel: byte offsets 0,
    // 2, 4 for 16-bit RGB and 0, 1, 2 for 8-bit. The loop stops at four channels whatever the
    // colour space reports.
    for (uint32_t c = 0; c < channels && c < 4; ++c) {
        map->channel[c] = pixels + (bits == 16 ? 2 * c : c);
        map->channelBits[c] = static_cast<uint16_t>(bits);
    }
    map->pixelCount = image.imageSize().width * image.imageSize().height;
    // 16-bit RGB gives 16 / 8 * 3 = 6 bytes.
    map->bytesPerPixel = static_cast<uint16_t>(bits / 8 * channels);
    map->rowBytes = stride;
    // Padded rows may be longer than a pixel past the last one; name the width.
    map->width = image.imageSize().width;
    map->packed = bits % 8 != 0 ? 1 : 0;
    return true;
}

// The records are different types, so they are copied field by field; the profile ID's length is
// taken from the destination array.
void HcsUtility::hcsToIplProfileHeader(const hcsProfileInfo& h, IplProfileInfo* info) {
    info->profileSize = h.size;
    info->cmmType = h.cmmType;
    info->version = h.version;
    info->deviceClass = h.deviceClass;
    info->dataColorSpace = h.colorSpace;
    info->pcs = h.pcs;
    for (int i = 0; i < 6; ++i)
        info->dateTime[i] = h.dateTime[i];
    info->signature = h.signature;
    info->platform = h.platform;
    info->flags = h.flags;
    info->manufacturer = h.manufacturer;
    info->model = h.model;
    info->attributes = h.attributes;
    info->renderingIntent = h.renderingIntent;
    for (int i = 0; i < 3; ++i)
        info->illuminant[i] = h.illuminant[i];
    info->creator = h.creator;
    std::memcpy(info->profileID, h.profileID, sizeof info->profileID);
}

} // namespace ipl
