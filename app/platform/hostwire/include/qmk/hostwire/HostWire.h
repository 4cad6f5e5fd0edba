// The wire between this program and a host application that hands it images
// (the Photoshop plug-in of this system, the RAW-development application's
// plug-in). This header is the whole contract: it depends on nothing but the
// standard library, so a plug-in includes it with only this folder's
// include/ on its include path.
//
// Connection. The host listens on a Unix stream socket in the user's private
// runtime folder ($XDG_RUNTIME_DIR/marquetta, else
// $XDG_CACHE_HOME/marquetta/run: qmk/base/PrivateFolders.h), bound with mode
// 0600 under one plain file name, and starts the program with a hand-off
// naming the kind and that name ("/PS <name>" or "/RWL <name>"). The program
// connects, and each side refuses a peer that does not run as the same user
// (SO_PEERCRED). The program sends one request at a time and waits for its
// reply at most a time-out of its own; a reply that comes later carries an
// older sequence and is dropped.
//
// Framing. Every message is a 4-byte length and that many bytes. A request
// holds at most kMaxRequestBytes, a reply at most kMaxReplyBytes; a larger
// one ends the connection. Pixels travel in memfds (memfd_create, sealed or
// not) passed as SCM_RIGHTS with the reply's bytes, at most kMaxDescriptors
// to a reply. All numbers are big endian; signed ones are two's complement.
//
// Request: Call (u32), sequence (u32, one more for each request of the
//   connection), then one value: a dictionary of the arguments, of these
//   keys as the call takes them:
//     kIndexKey     Int   the image's index
//     kRequestKey   Data  the request record (kRequestRecordBytes)
//     kKeyKey       Int   the key of StringForKey
// Reply: the request's sequence (u32), the host result (i32; 0 success, any
//   other value a failure; 0 for calls that have none), then one value: what
//   the call returns, Nil for nothing. A GetAppVersion reply goes on with the
//   version record (kVersionRecordBytes). Nothing else follows.
//
// Values: a type byte (ValueType), then
//   Nil          nothing
//   Int, UInt    8 bytes
//   Bool         1 byte, 0 or 1
//   String       u32 length, that many bytes of UTF-8
//   Data         u32 length, that many bytes
//   SharedData   u32: which of the reply's descriptors (0 the first); the
//                bytes are the whole content of that memfd (a regular file).
//                The program reads them, never maps them.
//   Array        u32 count, that many values
//   Dictionary   u32 count, then for each entry a u32 key length, the key
//                (UTF-8, unique in the dictionary) and a value
// Arrays and dictionaries nest at most kMaxDepth deep, and a message holds at
// most kMaxValues values in all. A number is read from
// Int or UInt alike where it fits; a key that is missing reads as 0.
#pragma once

#include <cstdint>

namespace qmk::hostwire {

inline constexpr std::uint32_t kMaxRequestBytes = 64 * 1024;
inline constexpr std::uint32_t kMaxReplyBytes = 64 * 1024 * 1024;
inline constexpr std::uint32_t kMaxDescriptors = 16;
inline constexpr std::uint32_t kMaxDepth = 8;
inline constexpr std::uint32_t kMaxValues = 65536;

// What a request asks, and what its reply returns. Both hosts answer 1 to 6;
// only the RAW-development host answers 7 to 9.
enum class Call : std::uint32_t {
    // Int: the number of images.
    ImageCount = 1,
    // Index. The host result; String: the image's name.
    ImageNameAtIndex = 2,
    // Index. The host result; Dictionary: the image information (keys below).
    ImageInfoAtIndex = 3,
    // Index, Request. The host result; Dictionary: the pixel data.
    ImageDataAtIndex = 4,
    // Bool (true: the version record that follows is filled).
    GetAppVersion = 5,
    // Int: the index of the host's current image.
    CurrentImageIndex = 6,
    // The host result; Dictionary: the monitor profile.
    MonitorProfile = 7,
    // Index. The host result; UInt: the image's processing mode.
    ImageProcModeAtIndex = 8,
    // Key. String: the host's text for the key, Nil for none.
    StringForKey = 9,
};

enum class ValueType : std::uint8_t {
    Nil = 0,
    Int = 1,
    UInt = 2,
    Bool = 3,
    String = 4,
    Data = 5,
    SharedData = 6,
    Array = 7,
    Dictionary = 8,
};

// Request record: eight 32-bit fields in order: the requested width and
// height (i32), the trim's top, left, bottom and right in pixels of the
// requested size, bottom and right exclusive, all 0 for none (i32), the
// rendering mode (i32: 0 thumbnail, 1 preview, 2 high-resolution preview,
// 3 print) and a further number (u32: 0 for Photoshop; the development mode
// bits for the RAW-development host).
inline constexpr std::uint32_t kRequestRecordBytes = 32;
// Version record: the host kind, major and minor version, three i32.
// Photoshop's kinds: 0 Photoshop Elements, 1 Photoshop, 2 Photoshop with a
// layout document active.
inline constexpr std::uint32_t kVersionRecordBytes = 12;

// Argument keys.
inline constexpr char kIndexKey[] = "Index";
inline constexpr char kRequestKey[] = "Request";
inline constexpr char kKeyKey[] = "Key";

// Image information (ImageInfoAtIndex). "ColorMode": 0 RGB, 1 CMYK, 2 gray.
// "ColorDepth" (Photoshop): 8, else 16 bits. The profile: Photoshop gives
// its bytes ("ProfileDataSize", "ProfileData"), the RAW-development host the
// path of its file ("ProfilePath", required). "ExifDataSize" and "ExifData"
// the EXIF block; "ResolutionX" and "ResolutionY" in thousandths of a dot
// per inch. Of a block, at most the data given is taken.
inline constexpr char kColorModeKey[] = "ColorMode";
inline constexpr char kImageWidthKey[] = "ImageWidth";
inline constexpr char kImageHeightKey[] = "ImageHeight";
inline constexpr char kColorDepthKey[] = "ColorDepth";
inline constexpr char kProfileDataSizeKey[] = "ProfileDataSize";
inline constexpr char kProfileDataKey[] = "ProfileData";
inline constexpr char kProfilePathKey[] = "ProfilePath";
inline constexpr char kExifDataSizeKey[] = "ExifDataSize";
inline constexpr char kExifDataKey[] = "ExifData";
inline constexpr char kResolutionXKey[] = "ResolutionX";
inline constexpr char kResolutionYKey[] = "ResolutionY";

// Pixel data (ImageDataAtIndex): "ImageDataWidth" × "ImageDataHeight" pixels
// in the information's colour mode, rows of "ImageDataRowBytes" bytes (at
// least the pixels' own, which is what the program keeps of each), samples
// of 1 byte, or 2 (native 16-bit words) when "ColorDepth" is 16. "ImageData"
// (best SharedData) holds the rows, "ImageDataSize" their byte count.
// "AdditionalDataList" (RAW-development host, optional): an Array of
// Dictionaries of "AdditionalDataType" (UInt bits: 1 HDR, 2 depth-capable
// RAW), "AdditionalMetaData" and "AdditionalImageData" (Data or
// SharedData, optional).
inline constexpr char kImageDataSizeKey[] = "ImageDataSize";
inline constexpr char kImageDataKey[] = "ImageData";
inline constexpr char kImageDataRowBytesKey[] = "ImageDataRowBytes";
inline constexpr char kImageDataWidthKey[] = "ImageDataWidth";
inline constexpr char kImageDataHeightKey[] = "ImageDataHeight";
inline constexpr char kAdditionalDataListKey[] = "AdditionalDataList";
inline constexpr char kAdditionalDataTypeKey[] = "AdditionalDataType";
inline constexpr char kAdditionalMetaDataKey[] = "AdditionalMetaData";
inline constexpr char kAdditionalImageDataKey[] = "AdditionalImageData";

// Monitor profile (MonitorProfile): "MonitorProfileType" (UInt; 0: a profile
// file is named) and "MonitorProfileName" (String, the file's path).
inline constexpr char kMonitorProfileTypeKey[] = "MonitorProfileType";
inline constexpr char kMonitorProfileNameKey[] = "MonitorProfileName";

} // namespace qmk::hostwire
