// The records, handles and constants of the HCS colour-management
// interface, as the colour-matching module defines them: shared by the image
// library's glue, which forwards every HCS function to the module, and by the
// modules of this tree (the stand-in and the test probe). Where the system
// fills a record itself, its layout is given here.
//
// Status: every function returns a 32-bit status. 0 is success; 1250
// (kHcsUnavailable) means the module, or the function in it, is not there.
#pragma once

#include <cstddef>
#include <cstdint>

#define HCS_API __attribute__((visibility("default")))

inline constexpr int32_t kHcsNoError = 0;
// The module or the function asked for is not available.
inline constexpr int32_t kHcsUnavailable = 1250;
// A profile folder holds no profiles (answer of HCSGetProfileEnumerator).
inline constexpr int32_t kHcsNoProfilesInFolder = 1260;

// Interface version given to the module at start of use and stored in every
// profile descriptor.
inline constexpr uint32_t kHcsInterfaceVersion = 0x03020000;
// Options word of the colour-matching transform functions, and the bit added
// for black-point compensation.
inline constexpr uint32_t kHcsMatchOptions = 0x00020032;
inline constexpr uint32_t kHcsBlackPointCompensation = 0x00010000;

// Rendering intents as the module reads them.
inline constexpr uint16_t kHcsIntentPerceptual = 1;
inline constexpr uint16_t kHcsIntentRelativeColorimetric = 2;
inline constexpr uint16_t kHcsIntentSaturation = 3;
inline constexpr uint16_t kHcsIntentPerceptualPhoto = 4;

// Open mode of HCSOpenProfile: read only.
inline constexpr int32_t kHcsOpenReadOnly = 1;
// Mode of HCSGetTagText: the text as UTF-8.
inline constexpr int32_t kHcsTextUTF8 = 1;

extern "C" {

// Handles: opaque to the caller, owned by the module until they are given
// back (HCSCloseProfile, HCSDisposeXform, HCSDisposeProfileEnumerator,
// HCS_Terminate).
typedef int32_t* hcsContext;
typedef struct hcsProfile_* hcsProfileRef;
typedef uint8_t* hcsXform;
typedef struct hcsProfileEnumerator_* hcsProfileEnumerator;
typedef struct hcsMapping_* hcsMapping;

// Progress callback: (progress, total); a non-zero return asks to stop.
typedef int32_t (*hcsProgressProc)(int32_t, uint32_t);

// Start of use: the interface version, the rest zero.
struct hcsInitInfo {
    uint32_t version;
    uint8_t reserved[40];
};

// Where a profile lives, 352 bytes. The library fills the memory form
// (vrl::ICCDescriptor2); the module fills the file form for the profiles of
// an enumerated folder.
inline constexpr uint32_t kHcsDescriptorVersion = 0x02000000;
inline constexpr uint32_t kHcsLocationFile = 0;
inline constexpr uint32_t kHcsLocationMemory = 4;
inline constexpr size_t kHcsPathCapacity = 256;

struct hcsProfileDescriptor {
    uint32_t descriptorVersion; // kHcsDescriptorVersion
    uint32_t locationKind;      // kHcsLocationFile or kHcsLocationMemory
    uint32_t locationOffset;    // 0: the profile starts at the location
    uint32_t profileCount;      // 1
    union {
        // Memory: the first byte of a complete profile; its size is read
        // from the profile header, so the block must hold that many bytes
        // (hcsHoldsWholeProfile).
        const void* memory;
        // File: a NUL-terminated path.
        char path[kHcsPathCapacity];
    } location;
    uint32_t interfaceVersion; // kHcsInterfaceVersion
    uint8_t reserved[76];
};

// An ICC profile starts with a 128-byte header, whose first four bytes are
// the profile's size (big-endian), followed by the tag count.
inline constexpr size_t kHcsProfileHeaderSize = 128;
inline constexpr size_t kHcsProfileMinimumSize = kHcsProfileHeaderSize + 4;

// Whether a block of held bytes may be handed over as a profile in memory:
// it holds at least the header and the tag count, and at least the size its
// header declares. Whoever holds profile bytes checks this before the
// pointer goes anywhere, since the module reads up to the declared size.
inline bool hcsHoldsWholeProfile(const void* bytes, size_t held) {
    if (bytes == nullptr || held < kHcsProfileMinimumSize) {
        return false;
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    const uint32_t declared =
        (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    return declared <= held;
}

// One colour with 16-bit channels; a three-channel colour uses the first three.
struct hcsColor16 {
    uint16_t channel[4];
};

struct hcsXYZfColor {
    float X;
    float Y;
    float Z;
};

// A map of interleaved pixels, 96 bytes, zeroed before filling.
struct hcsPixmap {
    uint16_t version;      // 1
    uint16_t channelCount; // channels of the image's colour space
    uint32_t reserved0;
    // Start of each channel's first sample: the pixel data + channel index
    // (8-bit) or + 2 x channel index (16-bit); null beyond channelCount.
    uint8_t* channel[4];
    uint32_t pixelCount;     // width x height
    uint16_t channelBits[4]; // 8 or 16; 0 beyond channelCount
    uint16_t bytesPerPixel;  // (bits / 8) x channels
    uint16_t reserved1;
    uint32_t rowBytes; // the image's stride
    // Pixels per row. 0 means rows of rowBytes / bytesPerPixel pixels (all
    // pixels in one row when rowBytes is 0); set it when rows are padded by
    // more than one pixel's bytes.
    uint32_t width;
    uint32_t reserved2[3];
    uint16_t packed; // 1 when the bit depth is not a multiple of 8
    uint16_t reserved3[5];
    uint32_t reserved4[2];
};

// The profile header in host byte order, in header order, 128 bytes.
struct hcsProfileInfo {
    uint32_t size;
    uint32_t cmmType;
    uint32_t version;
    uint32_t deviceClass;
    uint32_t colorSpace;
    uint32_t pcs;
    uint16_t dateTime[6]; // year, month, day, hours, minutes, seconds
    uint32_t signature;   // 'acsp'
    uint32_t platform;
    uint32_t flags;
    uint32_t manufacturer;
    uint32_t model;
    uint64_t attributes;
    uint32_t renderingIntent;
    int32_t illuminant[3]; // X, Y, Z as s15Fixed16
    uint32_t creator;
    uint8_t profileID[16];
    uint8_t reserved[28];
};

// Records whose layout is the module's alone.
struct hcsUserContext;
struct hcsExColor16;
struct hcsExPixmap;
struct hcsBitmap;
struct hcsNamedProfileInfo;
struct hcsXformInfo;
struct hcsInfo;
struct hcsViewingCondition;
struct hcsColorName;
struct hcsColorDataType;
struct hcsProfileSelector;
struct hcsLampGroup;
struct hcsOperationTag;
struct hcsSequenceTag;
struct hcsGamutBoundaryDescription;
struct hcsLogLevel;
struct hcsLogInfo;

} // extern "C"

static_assert(sizeof(hcsInitInfo) == 44);
static_assert(sizeof(hcsProfileDescriptor) == 352);
static_assert(offsetof(hcsProfileDescriptor, location) == 16);
static_assert(offsetof(hcsProfileDescriptor, interfaceVersion) == 272);
static_assert(sizeof(hcsColor16) == 8);
static_assert(sizeof(hcsPixmap) == 96);
static_assert(offsetof(hcsPixmap, pixelCount) == 40);
static_assert(offsetof(hcsPixmap, bytesPerPixel) == 52);
static_assert(offsetof(hcsPixmap, rowBytes) == 56);
static_assert(offsetof(hcsPixmap, packed) == 76);
static_assert(offsetof(hcsPixmap, reserved4) == 88);
static_assert(sizeof(hcsProfileInfo) == 128);
static_assert(offsetof(hcsProfileInfo, attributes) == 56);
static_assert(offsetof(hcsProfileInfo, profileID) == 84);

// Helpers for expanding HCSFunctions.h: strip the parentheses of a list, and
// put the context in front of a plain parameter or argument list.
#define HCS_UNPAREN(...) __VA_ARGS__
#define HCS_WITH_CONTEXT(...) (hcsContext context __VA_OPT__(, ) __VA_ARGS__)
#define HCS_WITH_CONTEXT_ARGS(...) (context __VA_OPT__(, ) __VA_ARGS__)
