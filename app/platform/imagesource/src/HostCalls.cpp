// The host sources' calls and the reading of the hosts' replies.
#include "HostCalls.h"

#include "HostImageFormats.h"
#include "ImageFileReader.h"
#include "qmk/hostwire/HostWireCodec.h"
#include "qmk/imagesource/ConnectionProviderUtils.h"
#include "qmk/imagesource/HostConnection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>

namespace qmk::model {

namespace {

using hostwire::Call;
using hostwire::ValueType;

// A signed number of the dictionary; a missing key reads 0. False for a
// value that is no number of that range.
bool readSigned(const HostValue& dictionary, const char* key, std::int64_t* value) {
    const HostValue* entry = dictionary.find(key);
    // A missing key and a nil value count the same, so a host may leave a field out. Only a value
    // that is present but refused by asInt fails, and *value is then left as it was.
    if (!entry || entry->isNil()) {
        *value = 0;
        return true;
    }
    const auto number = entry->asInt();
    if (!number) {
        return false;
    }
    *value = *number;
    return true;
}

// The counterpart of readSigned for counts and sizes: missing or nil reads 0 here too, and a value
// asUInt refuses makes it fail.
bool readUnsigned(const HostValue& dictionary, const char* key, std::uint64_t* value) {
    const HostValue* entry = dictionary.find(key);
    if (!entry || entry->isNil()) {
        *value = 0;
        return true;
    }
    const auto number = entry->asUInt();
    if (!number) {
        return false;
    }
    *value = *number;
    return true;
}

bool readUnsigned32(const HostValue& dictionary, const char* key, std::uint32_t* value) {
    std::uint64_t wide = 0;
    // Too large a number is refused, not cut down: 4294967295 passes, but 4294967296 would wrap to
    // 0 in the cast and a huge width would look like an empty one.
    if (!readUnsigned(dictionary, key, &wide) || wide > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    *value = static_cast<std::uint32_t>(wide);
    return true;
}

// The block of the key, or none; false for a value of another type.
bool findBlock(const HostValue& dictionary, const char* key, const HostValue** block) {
    const HostValue* entry = dictionary.find(key);
    // No block is a success with a null pointer, so callers have to test the pointer before using
    // it.
    if (!entry || entry->isNil()) {
        *block = nullptr;
        return true;
    }
    *block = entry;
    // The pointer is already set when a value of another type is found, so it may be used only
    // after true.
    return entry->isBlock();
}

// The block's first count bytes in a buffer of their own (count is at most
// what the block holds); 2 when memory cannot be had, 3 when fewer came.
unsigned int copyOut(const HostValue& block, std::uint64_t count,
                     std::unique_ptr<std::uint8_t[]>* bytes) {
    // The nothrow form reports lack of memory as null instead of throwing. At least one byte is
    // asked for, so an empty block still gets a buffer.
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[count ? count : 1]);
    if (!buffer) {
        return ILResult::OutOfMemory;
    }
    // A short copy gives up the buffer and leaves *bytes unchanged, so a caller never sees partly
    // filled data.
    if (block.copyBlock(0, buffer.get(), count) != count) {
        return ILResult::ReadFailed;
    }
    *bytes = std::move(buffer);
    return ILResult::Success;
}

// A block named by a host-given byte count: at most the data the reply
// holds is copied, never a buffer of the count alone.
unsigned int sizedBlock(const HostValue& dictionary, const char* sizeKey, const char* dataKey,
                        std::unique_ptr<std::uint8_t[]>* bytes, std::uint64_t* size) {
    std::int64_t declared = 0;
    const HostValue* block = nullptr;
    if (!readSigned(dictionary, sizeKey, &declared) || !findBlock(dictionary, dataKey, &block)) {
        return ILResult::ReadFailed;
    }
    const std::uint64_t held = block ? block->blockSize() : 0;
    // The sign is tested before the value turns unsigned, as -1 would otherwise become the largest
    // count and take the whole block. With 300 bytes held, a declared 500 gives 300, a declared
    // 100 gives 100 and a declared -1 gives 0; a missing block holds 0.
    const std::uint64_t count = std::min<std::uint64_t>(declared > 0 ? declared : 0, held);
    *size = count;
    // Nothing to copy is a success with null bytes and size 0. Past this point the block cannot be
    // null, because a count above 0 needs held bytes.
    if (count == 0) {
        bytes->reset();
        return ILResult::Success;
    }
    return copyOut(*block, count, bytes);
}

ColorFormat colorFormat(std::int64_t hostMode) {
    // A mode outside the int range is replaced by 0, which gives RGB. A bare cast would keep only
    // the low bits: 4294967298 would turn into 2 and be taken for gray.
    const bool fits =
        hostMode >= std::numeric_limits<int>::min() && hostMode <= std::numeric_limits<int>::max();
    return ConnectionProviderUtils::ConvertColorMode(fits ? static_cast<int>(hostMode) : 0);
}

} // namespace

unsigned int HostCalls::exchange(HostConnection* connection, Call call, const HostValue& arguments,
                                 HostReply* reply) {
    // A null connection and a failed call give the same code. Success means only that a reply was
    // read; what the host put into reply->result is left for the caller to check.
    if (!connection || !connection->call(call, arguments, reply)) {
        return ILResult::ReadFailed;
    }
    return ILResult::Success;
}

// An exchange that must bring a value of one given type. *value is replaced only on success, and
// callers may then use the accessor of that type without testing it again.
unsigned int HostCalls::exchangeFor(HostConnection* connection, Call call,
                                    const HostValue& arguments, ValueType type, HostValue* value) {
    HostReply reply;
    if (const unsigned int result = exchange(connection, call, arguments, &reply);
        result != ILResult::Success) {
        return result;
    }
    // The host's own result is looked at before the type, since a refused call need not carry the
    // expected value and its code would be lost behind ReadFailed. A host result of 2 is returned
    // as 2, a 9 as HostError.
    if (reply.result != 0) {
        return ConnectionProviderUtils::ConvertError(reply.result);
    }
    if (reply.value.type() != type) {
        return ILResult::ReadFailed;
    }
    *value = std::move(reply.value);
    return ILResult::Success;
}

HostValue HostCalls::indexArguments(unsigned int index) {
    HostValue arguments = HostValue::dictionary();
    arguments.set(hostwire::kIndexKey, HostValue::integer(index));
    return arguments;
}

HostValue HostCalls::pixelArguments(unsigned int index, const ILImageSize& size,
                                    const ILTrimRect& trim, ILImageMode mode, std::uint32_t extra) {
    HostValue arguments = indexArguments(index);
    // The record has no keys, so a value is known by its place alone: width, height, top, left,
    // bottom, right, mode, extra. A 600 by 400 request with a trim from row 10, column 20 to row
    // 210, column 320 starts 600, 400, 10, 20, 210, 320. The image index is not in it but goes
    // under its own key.
    const std::array<std::int32_t, 8> record = {
        static_cast<std::int32_t>(size.width),  static_cast<std::int32_t>(size.height),
        static_cast<std::int32_t>(trim.top),    static_cast<std::int32_t>(trim.left),
        static_cast<std::int32_t>(trim.bottom), static_cast<std::int32_t>(trim.right),
        static_cast<std::int32_t>(mode),        static_cast<std::int32_t>(extra)};
    arguments.set(hostwire::kRequestKey, HostValue::data(HostWireCodec::requestRecord(record)));
    return arguments;
}

unsigned int HostCalls::number(HostConnection* connection, Call call, unsigned int* value) {
    HostReply reply;
    if (const unsigned int result = exchange(connection, call, HostValue::dictionary(), &reply);
        result != ILResult::Success) {
        return result;
    }
    const auto number = reply.value.asInt();
    // Either kind of number will do: the unsigned reading is needed only where the signed one has
    // no value. A reply that is neither fails and leaves *value alone.
    if (!number && !reply.value.asUInt()) {
        return ILResult::ReadFailed;
    }
    // Going through unsigned 64 bits keeps the low half of negative numbers too: -1 becomes
    // 0xffffffff, and 4294967301 becomes 5.
    const std::uint64_t bits = number ? static_cast<std::uint64_t>(*number) : *reply.value.asUInt();
    *value = static_cast<unsigned int>(bits & 0xffffffffu);
    return ILResult::Success;
}

unsigned int HostCalls::imageName(HostConnection* connection, unsigned int index,
                                  std::string* name) {
    HostValue value;
    // The String type is checked inside exchangeFor, which is why the string is dereferenced below
    // without a test.
    if (const unsigned int result = exchangeFor(connection, Call::ImageNameAtIndex,
                                                indexArguments(index), ValueType::String, &value);
        result != ILResult::Success) {
        return result;
    }
    *name = *value.asString();
    return ILResult::Success;
}

unsigned int HostCalls::appVersion(HostConnection* connection,
                                   std::array<std::int32_t, 3>* record) {
    HostReply reply;
    if (const unsigned int result =
            exchange(connection, Call::GetAppVersion, HostValue::dictionary(), &reply);
        result != ILResult::Success) {
        return result;
    }
    // The reply's value only says whether the host filled the record; the numbers come in
    // reply.version. Comparing with an optional true makes false and a value that is no boolean
    // fail alike, with *record unchanged.
    if (reply.value.asBool() != std::optional<bool>(true)) {
        return ILResult::ReadFailed;
    }
    *record = reply.version;
    return ILResult::Success;
}

unsigned int HostCalls::imageSpec(HostConnection* connection, HostImageFormats* formats, Host host,
                                  unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                  std::shared_ptr<ExifData>* exif,
                                  std::shared_ptr<Resolution>* resolution) {
    HostValue info;
    if (const unsigned int result =
            exchangeFor(connection, Call::ImageInfoAtIndex, indexArguments(index),
                        ValueType::Dictionary, &info);
        result != ILResult::Success) {
        return result;
    }
    const unsigned int result = readInfo(info, host, spec, exif, resolution);
    // *spec is sure to be the new one only after success; before that it may be null or belong to
    // another image. Remembering its format here spares imagePixels an information call for the
    // same index.
    if (result == ILResult::Success) {
        formats->remember(index, (*spec)->colorFormat);
    }
    return result;
}

unsigned int HostCalls::imagePixels(HostConnection* connection, HostImageFormats* formats,
                                    unsigned int index, const ILImageSize& size,
                                    const ILTrimRect& trim, ILImageMode mode, std::uint32_t extra,
                                    std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                    BitDepth* depth, ILImageSize* resultSize, HostValue* reply) {
    // The row size depends on the samples per pixel, but readPixels takes no colour mode from the
    // pixel reply. The format therefore has to be known beforehand, from an earlier imageSpec or
    // from the information call below.
    std::optional<ColorFormat> format = formats->find(index);
    if (!format) {
        HostValue info;
        std::int64_t hostMode = 0;
        if (const unsigned int result =
                exchangeFor(connection, Call::ImageInfoAtIndex, indexArguments(index),
                            ValueType::Dictionary, &info);
            result != ILResult::Success) {
            return result;
        }
        // Only the colour mode is read here, not the whole information through readInfo, so a
        // missing profile path or a malformed EXIF entry does not stop the pixels.
        if (!readSigned(info, hostwire::kColorModeKey, &hostMode)) {
            return ILResult::ReadFailed;
        }
        format = colorFormat(hostMode);
        // Remembered before the pixels are asked for, so even if that request fails, the next one
        // for this index goes straight to the pixel call.
        formats->remember(index, *format);
    }
    // The dictionary is left in *reply, so the caller can still pass it to readAdditionalData once
    // the pixels are taken.
    if (const unsigned int result = exchangeFor(connection, Call::ImageDataAtIndex,
                                                pixelArguments(index, size, trim, mode, extra),
                                                ValueType::Dictionary, reply);
        result != ILResult::Success) {
        return result;
    }
    return readPixels(*reply, *format, pixels, rowBytes, depth, resultSize);
}

unsigned int HostCalls::readInfo(const HostValue& info, Host host,
                                 std::shared_ptr<ImageDataSpec>* spec,
                                 std::shared_ptr<ExifData>* exif,
                                 std::shared_ptr<Resolution>* resolution) {
    // Everything is first read into locals, and the three outputs are assigned at the very end. A
    // field that is absent reads 0, so a reply without a width passes and gives a spec of width 0.
    std::int64_t mode = 0;
    std::uint32_t width = 0, height = 0;
    if (!info.isDictionary() || !readSigned(info, hostwire::kColorModeKey, &mode) ||
        !readUnsigned32(info, hostwire::kImageWidthKey, &width) ||
        !readUnsigned32(info, hostwire::kImageHeightKey, &height)) {
        return ILResult::ReadFailed;
    }
    BitDepth depth = BitDepth::None;
    std::unique_ptr<std::uint8_t[]> profileBytes;
    std::uint64_t profileSize = 0;
    std::string profilePath;
    if (host == Host::Photoshop) {
        std::int64_t hostDepth = 0;
        if (!readSigned(info, hostwire::kColorDepthKey, &hostDepth)) {
            return ILResult::ReadFailed;
        }
        // Any depth but 8 counts as 16, also a missing one that reads 0. readPixels leans the
        // other way and takes any depth but 16 as 8.
        depth = hostDepth == 8 ? BitDepth::Bits8 : BitDepth::Bits16;
        if (const unsigned int result =
                sizedBlock(info, hostwire::kProfileDataSizeKey, hostwire::kProfileDataKey,
                           &profileBytes, &profileSize);
            result != ILResult::Success) {
            return result;
        }
    } else {
        const HostValue* path = info.find(hostwire::kProfilePathKey);
        // The path has no default, unlike the numbers: a missing key or a value that is no string
        // fails the whole reading.
        if (!path || !path->asString()) {
            return ILResult::ReadFailed;
        }
        profilePath = *path->asString();
    }
    std::unique_ptr<std::uint8_t[]> exifBytes;
    std::uint64_t exifSize = 0;
    // An image without EXIF data passes with null bytes and size 0. An ExifData object is still
    // made for it below, so *exif is not null after success.
    if (const unsigned int result = sizedBlock(info, hostwire::kExifDataSizeKey,
                                               hostwire::kExifDataKey, &exifBytes, &exifSize);
        result != ILResult::Success) {
        return result;
    }
    std::uint32_t resolutionX = 0, resolutionY = 0;
    if (!readUnsigned32(info, hostwire::kResolutionXKey, &resolutionX) ||
        !readUnsigned32(info, hostwire::kResolutionYKey, &resolutionY)) {
        return ILResult::ReadFailed;
    }
    // All three objects are made before the first output is assigned, and moving shared pointers
    // does not throw. Running out of memory thus leaves the caller's outputs as they were, never a
    // new spec beside an old resolution.
    try {
        auto newSpec = std::make_shared<ImageDataSpec>();
        newSpec->colorFormat = colorFormat(mode);
        newSpec->width = width;
        newSpec->height = height;
        newSpec->bitDepth = depth;
        // The Photoshop profile is made from the bytes of the reply, which are null with size 0
        // when none came; for the other host it is made from the file path.
        newSpec->colorProfile = host == Host::Photoshop
                                    ? ColorProfileData(std::move(profileBytes), profileSize)
                                    : ColorProfileData(profilePath);
        auto newExif = std::make_shared<ExifData>(std::move(exifBytes), exifSize);
        auto newResolution = std::make_shared<Resolution>(Resolution{resolutionX, resolutionY});
        *spec = std::move(newSpec);
        *exif = std::move(newExif);
        *resolution = std::move(newResolution);
    } catch (const std::bad_alloc&) {
        return ILResult::OutOfMemory;
    }
    return ILResult::Success;
}

unsigned int HostCalls::readPixels(const HostValue& data, ColorFormat format,
                                   std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                   BitDepth* depth, ILImageSize* resultSize) {
    std::uint64_t declared = 0;
    const HostValue* block = nullptr;
    std::uint32_t hostRowBytes = 0, width = 0, height = 0;
    std::int64_t hostDepth = 0;
    // Absent fields read 0 and pass, so this stops only values of the wrong type or too large for
    // 32 bits. Whether the numbers fit together is checked further down.
    if (!data.isDictionary() || !readUnsigned(data, hostwire::kImageDataSizeKey, &declared) ||
        !findBlock(data, hostwire::kImageDataKey, &block) ||
        !readUnsigned32(data, hostwire::kImageDataRowBytesKey, &hostRowBytes) ||
        !readSigned(data, hostwire::kColorDepthKey, &hostDepth) ||
        !readUnsigned32(data, hostwire::kImageDataWidthKey, &width) ||
        !readUnsigned32(data, hostwire::kImageDataHeightKey, &height)) {
        return ILResult::ReadFailed;
    }
    const BitDepth delivered = hostDepth == 16 ? BitDepth::Bits16 : BitDepth::Bits8;
    // The bytes given: the count the host names, but never more than its
    // data holds.
    const std::uint64_t available = std::min(declared, block ? block->blockSize() : 0);
    // The pipeline strides by the width: the rows are kept packed.
    const std::uint64_t packed =
        std::uint64_t{width} * samplesPerPixel(format) * bytesPerSample(delivered);
    // No larger image can be printed, as for files (ImageFileReader.h).
    if (std::uint64_t{width} * height > imagefile::kMaxImagePixels || hostRowBytes < packed ||
        std::uint64_t{hostRowBytes} * height > available) {
        // For 100 RGB pixels at 16 bits, packed is 100 * 3 * 2 = 600. Host rows of 640 bytes and a
        // height of 50 then need 32000 available bytes, so the last row must come with its
        // padding. The factors are widened to 64 bits first, so the products cannot wrap and slip
        // under the limits.
        return ILResult::ReadFailed;
    }
    // Since packed is at most hostRowBytes, total is at most available: the buffer is never larger
    // than the data the reply really holds. It also means that packed fits the 32 bits of
    // *rowBytes.
    const std::uint64_t total = packed * height;
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[total ? total : 1]);
    if (!bytes) {
        return ILResult::OutOfMemory;
    }
    // An empty image may have no block at all, so the pointer is used only here: a total above 0
    // implies available bytes and with them a block.
    if (total > 0) {
        if (hostRowBytes == packed) {
            if (block->copyBlock(0, bytes.get(), total) != total) {
                return ILResult::ReadFailed;
            }
        } else {
            // Padded rows are copied one by one to drop the padding. With host rows of 640 bytes
            // and packed rows of 600, row 1 is read from offset 640 and written at 600, row 2 from
            // 1280 to 1200.
            for (std::uint64_t row = 0; row < height; ++row) {
                if (block->copyBlock(row * hostRowBytes, bytes.get() + row * packed, packed) !=
                    packed) {
                    return ILResult::ReadFailed;
                }
            }
        }
    }
    // Making the DataStore is the last step that can fail, so the four outputs change together or
    // not at all.
    try {
        *pixels = std::make_unique<DataStore>(std::move(bytes), total);
    } catch (const std::bad_alloc&) {
        return ILResult::OutOfMemory;
    }
    *rowBytes = static_cast<unsigned int>(packed);
    *depth = delivered;
    *resultSize = ILImageSize{width, height};
    return ILResult::Success;
}

unsigned int HostCalls::readAdditionalData(const HostValue& data,
                                           std::vector<std::shared_ptr<AdditionalData>>* list) {
    const HostValue* entries = data.find(hostwire::kAdditionalDataListKey);
    // The list is optional: without it the call succeeds and adds nothing.
    if (!entries || entries->isNil()) {
        return ILResult::Success;
    }
    if (!entries->isArray()) {
        return ILResult::ReadFailed;
    }
    // Entries are appended as they are read, with no undoing, so a bad third entry leaves the
    // first two in the list.
    for (const HostValue& entry : entries->items()) {
        std::uint64_t type = 0;
        const HostValue* meta = nullptr;
        const HostValue* image = nullptr;
        if (!entry.isDictionary() ||
            !readUnsigned(entry, hostwire::kAdditionalDataTypeKey, &type) ||
            !findBlock(entry, hostwire::kAdditionalMetaDataKey, &meta) ||
            !findBlock(entry, hostwire::kAdditionalImageDataKey, &image)) {
            return ILResult::ReadFailed;
        }
        AdditionalDataType kind = AdditionalDataType::HDR;
        // The type is read as bits, and the lowest wins: 1 and 3 give HDR, 2 and 6 give
        // DepthCapableRaw. With neither bit set, as for 4 or a missing type that reads 0, the
        // entry is refused.
        if (type & 1) {
            kind = AdditionalDataType::HDR;
        } else if (type & 2) {
            kind = AdditionalDataType::DepthCapableRaw;
        } else {
            return ILResult::ReadFailed;
        }
        try {
            auto additional = std::make_shared<AdditionalData>(kind);
            std::unique_ptr<std::uint8_t[]> bytes;
            if (meta) {
                if (copyOut(*meta, meta->blockSize(), &bytes) != ILResult::Success) {
                    return ILResult::ReadFailed;
                }
                // The pointer is only lent: bytes keeps the buffer, and it is freed when the image
                // is copied into bytes or the entry ends.
                additional->setMetaData(bytes.get(), meta->blockSize());
            }
            if (image) {
                if (copyOut(*image, image->blockSize(), &bytes) != ILResult::Success) {
                    return ILResult::ReadFailed;
                }
                additional->setAdditionalImageData(bytes.get(), image->blockSize());
            }
            // The entry joins the list only when both of its blocks are in, so a failure never
            // leaves a half-filled one there.
            list->push_back(std::move(additional));
        } catch (const std::bad_alloc&) {
            return ILResult::ReadFailed;
        }
    }
    return ILResult::Success;
}

unsigned int HostCalls::readMonitorProfile(const HostValue& reply, unsigned int* selector,
                                           std::shared_ptr<ColorProfileData>* profile) {
    std::uint32_t type = 0;
    // A missing type reads 0 and is therefore treated as type 0, which needs a file name.
    if (!reply.isDictionary() || !readUnsigned32(reply, hostwire::kMonitorProfileTypeKey, &type)) {
        return ILResult::ReadFailed;
    }
    // For any other type *profile stays as the caller set it, and the selector alone tells the
    // caller what the host uses.
    if (type == 0) {
        const HostValue* name = reply.find(hostwire::kMonitorProfileNameKey);
        if (!name || !name->asString() || name->asString()->empty()) {
            return ILResult::ReadFailed;
        }
        try {
            *profile = std::make_shared<ColorProfileData>(*name->asString());
        } catch (const std::bad_alloc&) {
            return ILResult::OutOfMemory;
        }
    }
    *selector = type;
    // The selector is written after the profile has been made, so a failure changes neither
    // output.
    return ILResult::Success;
}

} // namespace qmk::model
