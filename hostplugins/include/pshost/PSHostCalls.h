// The calls the Photoshop plug-ins of this system make on their host, and the
// two entry points the host calls: written for these plug-ins alone (a host
// offering them, as the tests' stand-in host does, can run them). Plain C
// records of function pointers, so the host and the plug-ins need share no
// code; every call answers 0 for success, any other value a failure.
//
// Keys are four-character codes ('Dcmn'); texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

typedef std::uint32_t PSKey;
typedef std::int16_t PSError;
// 16.16 fixed point.
typedef std::int32_t PSFixed;
// A descriptor the host handed out: a set of keyed values, freed with
// freeDescriptor.
typedef struct PSDescriptorOpaque* PSDescriptor;
// A relocatable block of the host's memory.
typedef struct PSHandleOpaque* PSHandle;
// A buffer of the host's memory.
typedef struct PSBufferOpaque* PSBuffer;
// A channel of a document the host can read.
typedef struct PSChannelPortOpaque* PSChannelPort;

constexpr PSKey psKey(const char (&text)[5]) {
    return (PSKey(std::uint8_t(text[0])) << 24) | (PSKey(std::uint8_t(text[1])) << 16) |
           (PSKey(std::uint8_t(text[2])) << 8) | PSKey(std::uint8_t(text[3]));
}

// Host results the plug-ins name.
constexpr PSError kPSNoError = 0;
constexpr PSError kPSOutOfMemory = -108;
constexpr PSError kPSFailed = -1;
// The host has no such call for the value asked (a key of another type).
constexpr PSError kPSUnimplemented = -30903;

// The basic suite: string comparison and blocks of memory.
struct PSBasicSuite {
    // Non-zero when the texts are equal.
    int (*stringsEqual)(const char* a, const char* b);
    void* (*allocateBlock)(std::size_t size);
    void (*freeBlock)(void* block);
};

// The host's scripting interface: references name an object by class and
// item index (0: the target, the active one) and optionally a property.
struct PSScriptingSuite {
    // The descriptor of the object (property 0: the whole object).
    PSError (*getObject)(PSKey objectClass, int itemIndex, PSKey property, PSDescriptor* out);
    // The registry entry of the name; an error when there is none.
    PSError (*getRegistryEntry)(const char* name, PSDescriptor* out);
    PSError (*selectDocument)(int itemIndex);
    PSError (*hasKey)(PSDescriptor descriptor, PSKey key, int* has);
    PSError (*getType)(PSDescriptor descriptor, PSKey key, PSKey* type);
    PSError (*getInteger)(PSDescriptor descriptor, PSKey key, int* value);
    PSError (*getBoolean)(PSDescriptor descriptor, PSKey key, int* value);
    // The text's bytes without the zero: length first, then into a buffer
    // of at least length + 1 bytes (zero-terminated).
    PSError (*getStringLength)(PSDescriptor descriptor, PSKey key, std::size_t* length);
    PSError (*getString)(PSDescriptor descriptor, PSKey key, char* buffer, std::size_t size);
    PSError (*getObjectValue)(PSDescriptor descriptor, PSKey key, PSDescriptor* out);
    PSError (*stringToKey)(const char* text, PSKey* key);
    PSError (*makeDescriptor)(PSDescriptor* out);
    PSError (*putString)(PSDescriptor descriptor, PSKey key, const char* text);
    void (*freeDescriptor)(PSDescriptor descriptor);
    // Plays the event with its descriptor; dialog option 2: silent.
    PSError (*playEvent)(PSKey event, PSDescriptor descriptor, int dialogOptions,
                         PSDescriptor* result);
};

// The host application itself: its identity, its modal session and alerts.
struct PSApplicationSuite {
    // The host's bundle identifier and version; null when it has none.
    const char* (*bundleIdentifier)();
    const char* (*bundleVersion)();
    void (*beginModalSession)();
    // One turn of the modal session: 0 to go on, else stopped or aborted.
    int (*runModalSession)();
    void (*endModalSession)();
    void (*showAlert)(const char* message, const char* button);
};

// The message record of every call of the automation entry point.
struct PSAutomationMessage {
    const PSBasicSuite* basic;
    const PSScriptingSuite* scripting;
    const PSApplicationSuite* application;
};

// The automation entry point: caller and selector name the action
// ("PS Photoshop" "Do It", "SP Interface" "About" or "Shutdown", "SP Access"
// "Unload").
typedef PSError (*PSAutomationEntry)(const char* caller, const char* selector,
                                     PSAutomationMessage* message);

// The export module's side.
struct PSRect {
    std::int32_t top, left, bottom, right;
};

struct PSHandleProcs {
    PSHandle (*newHandle)(std::size_t size);
    void (*disposeHandle)(PSHandle handle);
    std::size_t (*getSize)(PSHandle handle);
    void* (*lock)(PSHandle handle);
    void (*unlock)(PSHandle handle);
};

struct PSBufferProcs {
    PSError (*allocate)(std::size_t size, PSBuffer* buffer);
    void* (*lock)(PSBuffer buffer);
    void (*unlock)(PSBuffer buffer);
    void (*free)(PSBuffer buffer);
};

// A scaling of a source rectangle of the channel into a destination one.
struct PSScaling {
    PSRect source;
    PSRect destination;
};

// Where a read writes: rows of rowBits bits, samples of colBits bits.
struct PSPixelMemory {
    void* data;
    std::int32_t rowBits;
    std::int32_t colBits;
    std::int32_t bitOffset;
    std::int32_t depth;
};

struct PSChannelPortProcs {
    PSError (*readPixels)(PSChannelPort port, const PSScaling* scaling, const PSRect* writeRect,
                          const PSPixelMemory* destination, PSRect* wroteRect);
};

struct PSPropertyProcs {
    // The property of the document being exported as a handle (null when
    // it has none).
    PSError (*getProperty)(PSKey signature, PSKey key, int index, PSHandle* handle);
};

struct PSChannelInfo {
    std::int32_t depth;
    std::int32_t channelType;
    PSChannelPort port;
    const PSChannelInfo* next;
};

struct PSDocumentInfo {
    // The merged composite channels in order, then the merged transparency
    // (null: none).
    const PSChannelInfo* mergedComposite;
    const PSChannelInfo* mergedTransparency;
};

// The host's image modes the export module reads.
constexpr std::int16_t kPSModeGray = 1;
constexpr std::int16_t kPSModeIndexed = 2;
constexpr std::int16_t kPSModeRGB = 3;
constexpr std::int16_t kPSModeCMYK = 4;
constexpr std::int16_t kPSModeLab = 9;

// The export parameter block.
struct PSExportBlock {
    std::int16_t imageMode;
    std::int16_t depth;
    PSFixed hResolution;
    PSFixed vResolution;
    // The image size: h the width, v the height.
    std::int32_t imageWidth;
    std::int32_t imageHeight;
    const PSDocumentInfo* documentInfo;
    PSHandle iccProfileData;
    std::int32_t iccProfileSize;
    const PSBufferProcs* bufferProcs;
    const PSChannelPortProcs* channelPortProcs;
    const PSHandleProcs* handleProcs;
    const PSPropertyProcs* propertyProcs;
    const PSBasicSuite* basic;
};

// Export selectors.
constexpr std::int16_t kPSExportAbout = 0;
constexpr std::int16_t kPSExportStart = 1;
constexpr std::int16_t kPSExportContinue = 2;
constexpr std::int16_t kPSExportFinish = 3;

// The export entry point: data is the module's own slot between calls,
// result the host result it may set.
typedef void (*PSExportEntry)(std::int16_t selector, PSExportBlock* block, std::intptr_t* data,
                              std::int16_t* result);
}
