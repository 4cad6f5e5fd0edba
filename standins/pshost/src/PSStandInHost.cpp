// The stand-in Photoshop host.
#include "pshost/standin/PSStandInHost.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <variant>

// One value per key: putting a key again replaces its value. Nested descriptors are held by
// pointer because the type is still incomplete inside itself, so copying a descriptor copies its
// plain values but shares the nested ones.
struct PSDescriptorOpaque {
    struct Object {
        std::shared_ptr<PSDescriptorOpaque> value;
    };
    using Value = std::variant<int, bool, std::string, Object>;
    std::map<PSKey, Value> values;
};

struct PSHandleOpaque {
    std::vector<std::uint8_t> bytes;
};

struct PSBufferOpaque {
    std::vector<std::uint8_t> bytes;
};

struct PSChannelPortOpaque {
    // Zero-based position in the host's documents, one less than the item index the scripting
    // calls use.
    int document;
    // The colour plane, or -1 for the transparency.
    int plane;
};

namespace pshost {

namespace {

// Set by the host's constructor and cleared by its destructor. The suite functions take no host
// argument and dereference this without a check, so they may run only while a host exists.
PSStandInHost* gHost = nullptr;

constexpr PSKey kLimitedKey = psKey("lmtd");

using Descriptor = PSDescriptorOpaque;

PSDescriptor newDescriptor() {
    return new Descriptor();
}

// The basic suite.
int stringsEqual(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}
void* allocateBlock(std::size_t size) {
    // malloc(0) may return null, which a caller would take for running out of memory; one byte
    // keeps an empty request distinct from a failure.
    return std::malloc(size ? size : 1);
}
void freeBlock(void* block) {
    std::free(block);
}

// Scripting.
PSError getObject(PSKey objectClass, int itemIndex, PSKey property, PSDescriptor* out) {
    PSStandInHost& host = *gHost;
    *out = nullptr;
    if (objectClass == psKey("Dcmn")) {
        // Item 0 stands for the active document. With activeIndex 2, items 0 and 2 both give
        // documents[1]; with no active document, item 0 stays 0 and the range check refuses it.
        const int index = itemIndex == 0 ? host.activeIndex : itemIndex;
        if (index < 1 || index > static_cast<int>(host.documents.size())) {
            return kPSFailed;
        }
        const HostDocument& document = host.documents[index - 1];
        PSDescriptor d = newDescriptor();
        d->values[psKey("ItmI")] = index;
        // A missing title is still a successful call: the descriptor comes back with its index but
        // without the title key, so the caller has to look for the key.
        if (property == psKey("Ttl ") && !document.titleMissing) {
            if (document.titleNotText) {
                // An integer under the title key makes getType answer "long" and the string calls
                // answer kPSUnimplemented.
                d->values[psKey("Ttl ")] = 1;
            } else {
                d->values[psKey("Ttl ")] = document.title;
            }
        }
        *out = d;
        return kPSNoError;
    }
    if (objectClass == psKey("capp")) {
        PSDescriptor d = newDescriptor();
        if (property == psKey("NmbD")) {
            if (host.faults.failDocumentCount) {
                // The descriptor has not been handed out yet, so it is freed here and the caller
                // keeps the null stored at the start.
                delete d;
                return kPSFailed;
            }
            d->values[psKey("NmbD")] = static_cast<int>(host.documents.size());
        } else if (property == psKey("HstV")) {
            // The version is an object within the answer, so a caller reaches its two numbers
            // through getObjectValue and then getInteger.
            auto version = std::make_shared<Descriptor>();
            version->values[psKey("VrsM")] = host.majorVersion;
            version->values[psKey("VrsN")] = host.minorVersion;
            d->values[psKey("HstV")] = Descriptor::Object{version};
        } else if (host.fullEdition) {
            // Reached for a property other than the two above. The full edition has the key with
            // the value false; a limited edition returns the descriptor without it, still with no
            // error.
            d->values[kLimitedKey] = false;
        }
        *out = d;
        return kPSNoError;
    }
    return kPSFailed;
}

// Succeeds for the single name "HostInfo", and then only while the host's hostInfo is set. The
// descriptor belongs to the caller, who releases it with freeDescriptor.
PSError getRegistryEntry(const char* name, PSDescriptor* out) {
    *out = nullptr;
    if (std::strcmp(name, "HostInfo") != 0 || !gHost->hostInfo) {
        return kPSFailed;
    }
    PSDescriptor d = newDescriptor();
    d->values[psKey("Idnt")] = gHost->hostInfo->first;
    d->values[psKey("ItmI")] = gHost->hostInfo->second;
    *out = d;
    return kPSNoError;
}

PSError selectDocument(int itemIndex) {
    PSStandInHost& host = *gHost;
    // Attempts are counted and listed before the range check, so refused selections show in the
    // record too, while activeIndex changes only on success.
    ++host.record.selections;
    host.record.selected.push_back(itemIndex);
    if (itemIndex < 1 || itemIndex > static_cast<int>(host.documents.size())) {
        return kPSFailed;
    }
    host.activeIndex = itemIndex;
    return kPSNoError;
}

// The common lookup of the typed getters: null for a null descriptor as well as for an absent key.
// The pointer leads into the descriptor's map, so it must not be kept after the descriptor is
// freed.
const Descriptor::Value* find(PSDescriptor d, PSKey key) {
    if (!d) {
        return nullptr;
    }
    const auto it = d->values.find(key);
    return it == d->values.end() ? nullptr : &it->second;
}

// An absent key is an answer, not an error: has becomes 0 and the call succeeds. Only a null
// descriptor fails.
PSError hasKey(PSDescriptor d, PSKey key, int* has) {
    *has = find(d, key) != nullptr;
    return d ? kPSNoError : kPSFailed;
}

// The names follow the variant's alternatives, and the last branch takes whatever is left, so a
// new alternative needs its own test here or it would be reported as an object.
PSError getType(PSDescriptor d, PSKey key, PSKey* type) {
    const Descriptor::Value* v = find(d, key);
    if (!v) {
        return kPSFailed;
    }
    *type = std::holds_alternative<int>(*v)           ? psKey("long")
            : std::holds_alternative<bool>(*v)        ? psKey("bool")
            : std::holds_alternative<std::string>(*v) ? psKey("TEXT")
                                                      : psKey("Objc");
    return kPSNoError;
}

PSError getInteger(PSDescriptor d, PSKey key, int* value) {
    const Descriptor::Value* v = find(d, key);
    if (!v || !std::holds_alternative<int>(*v)) {
        // Two failures are kept apart: kPSUnimplemented means the key holds another type,
        // kPSFailed that there is no such key. The boolean and string getters do the same.
        return v ? kPSUnimplemented : kPSFailed;
    }
    *value = std::get<int>(*v);
    return kPSNoError;
}

PSError getBoolean(PSDescriptor d, PSKey key, int* value) {
    const Descriptor::Value* v = find(d, key);
    if (!v || !std::holds_alternative<bool>(*v)) {
        return v ? kPSUnimplemented : kPSFailed;
    }
    *value = std::get<bool>(*v);
    return kPSNoError;
}

// The length leaves out the terminating zero, so a caller allocates one byte more before calling
// getString.
PSError getStringLength(PSDescriptor d, PSKey key, std::size_t* length) {
    const Descriptor::Value* v = find(d, key);
    if (!v || !std::holds_alternative<std::string>(*v)) {
        return v ? kPSUnimplemented : kPSFailed;
    }
    *length = std::get<std::string>(*v).size();
    return kPSNoError;
}

PSError getString(PSDescriptor d, PSKey key, char* buffer, std::size_t size) {
    const Descriptor::Value* v = find(d, key);
    if (!v || !std::holds_alternative<std::string>(*v)) {
        return v ? kPSUnimplemented : kPSFailed;
    }
    const std::string& text = std::get<std::string>(*v);
    // The text is copied whole or not at all. "Cat" has length 3 and needs a size of 4; with a
    // size of 3 the call fails and the buffer stays untouched.
    if (size < text.size() + 1) {
        return kPSFailed;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return kPSNoError;
}

// Hands out a new descriptor that the caller must free, independent of the life of its parent.
// Unlike the other getters, it answers kPSFailed for a wrong type as well as for an absent key.
PSError getObjectValue(PSDescriptor d, PSKey key, PSDescriptor* out) {
    const Descriptor::Value* v = find(d, key);
    if (!v || !std::holds_alternative<Descriptor::Object>(*v)) {
        return kPSFailed;
    }
    *out = new Descriptor(*std::get<Descriptor::Object>(*v).value);
    return kPSNoError;
}

// Knows one name, "limited", and gives the same key under which getObject stores the edition's
// flag.
PSError stringToKey(const char* text, PSKey* key) {
    if (std::strcmp(text, "limited") != 0) {
        return kPSFailed;
    }
    *key = kLimitedKey;
    return kPSNoError;
}

PSError makeDescriptor(PSDescriptor* out) {
    *out = newDescriptor();
    return kPSNoError;
}

PSError putString(PSDescriptor d, PSKey key, const char* text) {
    d->values[key] = std::string(text);
    return kPSNoError;
}

void freeDescriptor(PSDescriptor d) {
    delete d;
}

// Declared ahead because the scripting table below takes its address, while its body needs
// PSStandInHost::Impl, which is defined after the table.
PSError playEvent(PSKey event, PSDescriptor d, int, PSDescriptor* result);

// The application.
const char* bundleIdentifier() {
    // An empty identifier is passed on as null, which lets a test play a host that has none.
    // Otherwise the pointer leads into the host's own string and holds only until that string
    // changes.
    return gHost->bundleIdentifier.empty() ? nullptr : gHost->bundleIdentifier.c_str();
}
const char* bundleVersion() {
    return gHost->bundleVersion.empty() ? nullptr : gHost->bundleVersion.c_str();
}
void beginModalSession() {
    ++gHost->record.modalSessions;
}
int runModalSession() {
    ++gHost->record.modalTurns;
    // The callback runs before stopModal is read, so setting the flag there ends the session in
    // the same turn. Nothing here clears the flag between sessions; a test that starts another one
    // must reset it.
    if (gHost->onModalTurn) {
        gHost->onModalTurn();
    }
    return gHost->stopModal ? 1 : 0;
}
void endModalSession() {}
void showAlert(const char* message, const char*) {
    gHost->record.alerts.emplace_back(message);
}

// Export.
PSHandle newHandle(std::size_t size) {
    auto* h = new PSHandleOpaque();
    // The bytes start as zero. The vector is not resized afterwards, so the address from
    // lockHandle stays the same until disposeHandle, and unlocking has nothing to do.
    h->bytes.resize(size);
    return h;
}
void disposeHandle(PSHandle h) {
    delete h;
}
std::size_t handleSize(PSHandle h) {
    return h ? h->bytes.size() : 0;
}
void* lockHandle(PSHandle h) {
    return h ? h->bytes.data() : nullptr;
}
void unlockHandle(PSHandle) {}

// Each success raises buffersAlive and each freeBuffer lowers it, so a count above zero after a
// run shows buffers that were not returned. A failed allocation leaves both the count and the
// caller's pointer as they were.
PSError allocateBuffer(std::size_t size, PSBuffer* buffer) {
    if (gHost->faults.failBufferAllocation) {
        return kPSOutOfMemory;
    }
    auto* b = new PSBufferOpaque();
    // At least one byte, so that an empty buffer still has an address to lock.
    b->bytes.resize(size ? size : 1);
    *buffer = b;
    ++gHost->record.buffersAlive;
    return kPSNoError;
}
void* lockBuffer(PSBuffer b) {
    return b->bytes.data();
}
void unlockBuffer(PSBuffer) {}
void freeBuffer(PSBuffer b) {
    --gHost->record.buffersAlive;
    delete b;
}

bool sameRect(const PSRect& a, const PSRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The written rows into the area of the channel's scaling not yet complete.
void recordArea(HostRecord& record, PSChannelPort port, const PSScaling& scaling,
                const PSRect& written) {
    const PSRect& d = scaling.destination;
    // Looks for an entry of the same document, plane and rectangles that still has an unwritten
    // row. A complete area never matches, so reading the same area a second time starts a new
    // entry and shows up as a repeated read.
    auto area =
        std::find_if(record.channelAreas.begin(), record.channelAreas.end(),
                     [&](const HostRecord::ChannelArea& a) {
                         return a.document == port->document && a.plane == port->plane &&
                                sameRect(a.source, scaling.source) && sameRect(a.destination, d) &&
                                std::count(a.rowsWritten.begin(), a.rowsWritten.end(), false) > 0;
                     });
    if (area == record.channelAreas.end()) {
        record.channelAreas.push_back({port->document, port->plane, scaling.source, d,
                                       std::vector<bool>(std::size_t(d.bottom - d.top))});
        // push_back may move the vector's elements and invalidate the iterator, so it is taken
        // afresh from the end.
        area = record.channelAreas.end() - 1;
    }
    // Rows are counted from the destination's top: with a top of 100, writing rows 120 to 130
    // marks entries 20 to 29. The written rows must lie within the destination, since they index
    // the vector directly.
    for (std::int64_t y = written.top; y < written.bottom; ++y) {
        area->rowsWritten[std::size_t(y - d.top)] = true;
    }
}

// Nearest-neighbour scaling of the source rectangle into the destination.
PSError readPixels(PSChannelPort port, const PSScaling* scaling, const PSRect* writeRect,
                   const PSPixelMemory* memory, PSRect* wrote) {
    PSStandInHost& host = *gHost;
    // The callback comes before the fault check, so a switch it flips already applies to this
    // read.
    if (host.onChannelRead) {
        host.onChannelRead(port->document);
    }
    if (host.faults.failChannelReads) {
        return kPSFailed;
    }
    const HostDocument& document = host.documents[port->document];
    const std::vector<std::uint16_t>& plane =
        port->plane < 0 ? document.transparency : document.planes[port->plane];
    const PSRect& s = scaling->source;
    const PSRect& d = scaling->destination;
    const std::int64_t sw = s.right - s.left, sh = s.bottom - s.top;
    const std::int64_t dw = d.right - d.left, dh = d.bottom - d.top;
    // Empty or inverted rectangles are refused before the divisions by dw and dh, and the source
    // has to lie within the document. The destination may have any position, since it only sets
    // the scale.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || s.left < 0 || s.top < 0 ||
        s.right > document.width || s.bottom > document.height) {
        return kPSFailed;
    }
    // The row distance comes in bits: 100 samples of 16 bits without padding give 1600, hence 200
    // bytes.
    const std::int64_t stride = memory->rowBits / 8;
    for (std::int64_t y = writeRect->top; y < writeRect->bottom; ++y) {
        // Integer division picks the source row at or before the exact position. Scaling 1000 rows
        // to 100, destination row 7 reads source row 70; scaling 2 rows to 4 reads 0, 0, 1, 1. The
        // product is taken in 64 bits, so large documents do not overflow it.
        const std::int64_t sy = s.top + (y - d.top) * sh / dh;
        for (std::int64_t x = writeRect->left; x < writeRect->right; ++x) {
            const std::int64_t sx = s.left + (x - d.left) * sw / dw;
            const std::uint16_t v = plane[static_cast<std::size_t>(sy * document.width + sx)];
            // The output is placed relative to the write rectangle, but the source position above
            // is relative to the whole destination. That way an image read in several strips gives
            // the same samples as one read in a single call.
            auto* row = static_cast<std::uint8_t*>(memory->data) + (y - writeRect->top) * stride;
            if (memory->depth == 16) {
                reinterpret_cast<std::uint16_t*>(row)[x - writeRect->left] = v;
            } else {
                // The planes hold 16-bit elements at either depth; for a memory depth other than
                // 16 the low byte of the sample is stored, without rescaling.
                row[x - writeRect->left] = static_cast<std::uint8_t>(v);
            }
        }
    }
    // Only successful reads reach the record; the early returns above leave it unchanged.
    recordArea(host.record, port, *scaling, *writeRect);
    // Counts the samples delivered, not the source samples covered: shrinking 1000 × 1000 to 100 ×
    // 100 adds 10,000. The vector has its entry because runExport sizes it before the module can
    // read.
    host.record.samplesRead[port->document] += std::uint64_t(writeRect->bottom - writeRect->top) *
                                               std::uint64_t(writeRect->right - writeRect->left);
    *wrote = *writeRect;
    return kPSNoError;
}

PSError getProperty(PSKey signature, PSKey key, int, PSHandle* handle) {
    PSStandInHost& host = *gHost;
    *handle = nullptr;
    if (host.faults.failExifProperty || signature != psKey("8BIM") || key != psKey("EXIF")) {
        return kPSFailed;
    }
    // Serves the active document, whose index runExport has checked before starting the module.
    const HostDocument& document = host.documents[host.activeIndex - 1];
    // The request is counted whether or not the document has EXIF bytes. Without them the call
    // succeeds with a null handle; otherwise the caller owns the new handle.
    ++host.record.exifReads[host.activeIndex - 1];
    if (!document.exif.empty()) {
        PSHandle h = newHandle(document.exif.size());
        std::memcpy(h->bytes.data(), document.exif.data(), document.exif.size());
        *handle = h;
    }
    return kPSNoError;
}

// The tables are filled by position, so the order here must follow the members of the suite
// structures.
const PSBasicSuite kBasic = {stringsEqual, allocateBlock, freeBlock};
const PSScriptingSuite kScripting = {getObject, getRegistryEntry, selectDocument, hasKey,
                                     getType,   getInteger,       getBoolean,     getStringLength,
                                     getString, getObjectValue,   stringToKey,    makeDescriptor,
                                     putString, freeDescriptor,   playEvent};
const PSApplicationSuite kApplication = {bundleIdentifier, bundleVersion,   beginModalSession,
                                         runModalSession,  endModalSession, showAlert};
const PSHandleProcs kHandleProcs = {newHandle, disposeHandle, handleSize, lockHandle, unlockHandle};
const PSBufferProcs kBufferProcs = {allocateBuffer, lockBuffer, unlockBuffer, freeBuffer};
const PSChannelPortProcs kChannelProcs = {readPixels};
const PSPropertyProcs kPropertyProcs = {getProperty};

} // namespace

struct PSStandInHost::Impl {
    void* automation = nullptr;
    void* exporter = nullptr;
    PSAutomationEntry automationEntry = nullptr;
    PSExportEntry exportEntry = nullptr;
    std::string exportName;
    std::intptr_t exportData = 0;

    void runExport() {
        PSStandInHost& host = *gHost;
        // Without a loaded module or a valid active document nothing happens, and exportRuns does
        // not count it.
        if (!exportEntry || host.activeIndex < 1 ||
            host.activeIndex > static_cast<int>(host.documents.size())) {
            return;
        }
        ++host.record.exportRuns;
        const int index = host.activeIndex - 1;
        const HostDocument& document = host.documents[index];
        // resize keeps the totals of earlier runs and starts newly added documents at zero, so the
        // figures add up over the host's life.
        host.record.samplesRead.resize(host.documents.size());
        host.record.exifReads.resize(host.documents.size());
        std::vector<PSChannelPortOpaque> ports;
        // All ports are pushed before an address is taken, because growing the vector may move
        // them. The transparency's port comes last, which is why ports.back() serves the alpha
        // channel.
        for (std::size_t i = 0; i < document.planes.size(); ++i) {
            ports.push_back({index, static_cast<int>(i)});
        }
        ports.push_back({index, -1});
        // Sized up front, since the channels point to one another. An RGB document links 0 to 1 to
        // 2, and 2 to null.
        std::vector<PSChannelInfo> channels(document.planes.size());
        for (std::size_t i = 0; i < channels.size(); ++i) {
            channels[i] = {document.depth, static_cast<std::int32_t>(i), &ports[i],
                           i + 1 < channels.size() ? &channels[i + 1] : nullptr};
        }
        PSChannelInfo alpha{document.depth, -1, &ports.back(), nullptr};
        // The alpha channel is offered only when the document has transparency; its port exists
        // either way.
        const PSDocumentInfo info{channels.empty() ? nullptr : channels.data(),
                                  document.transparency.empty() ? nullptr : &alpha};
        PSHandle icc = nullptr;
        // The profile's handle belongs to the host: the block lends it to the module for the call,
        // and it is disposed as soon as the entry returns. A document without a profile passes
        // null and size 0.
        if (!document.icc.empty()) {
            icc = newHandle(document.icc.size());
            std::memcpy(icc->bytes.data(), document.icc.data(), document.icc.size());
        }
        PSExportBlock block{document.mode,
                            document.depth,
                            document.hResolution,
                            document.vResolution,
                            document.width,
                            document.height,
                            &info,
                            icc,
                            static_cast<std::int32_t>(document.icc.size()),
                            &kBufferProcs,
                            &kChannelProcs,
                            &kHandleProcs,
                            &kPropertyProcs,
                            &kBasic};
        std::int16_t result = 0;
        // The block and what it points to live on this stack frame, so the module may use them
        // only during the call. exportData is kept in Impl, so what the module stores there is
        // given back to it on the next run.
        exportEntry(kPSExportStart, &block, &exportData, &result);
        if (icc) {
            disposeHandle(icc);
        }
    }
};

namespace {

// Accepts only the "Expr" event whose "Usng" text equals the name given to loadExport. The export
// runs to its end inside this call, and the empty descriptor returned on success belongs to the
// caller.
PSError playEvent(PSKey event, PSDescriptor d, int, PSDescriptor* result) {
    *result = nullptr;
    PSStandInHost::Impl& impl = *gHost->impl();
    const Descriptor::Value* name = find(d, psKey("Usng"));
    if (event != psKey("Expr") || !name || !std::holds_alternative<std::string>(*name) ||
        std::get<std::string>(*name) != impl.exportName || !impl.exportEntry) {
        return kPSFailed;
    }
    ++gHost->record.exportsPlayed;
    impl.runExport();
    *result = newDescriptor();
    return kPSNoError;
}

} // namespace

PSStandInHost::PSStandInHost()
    : impl_(new Impl()) {
    gHost = this;
}

PSStandInHost::~PSStandInHost() {
    // A nonzero exportData is deleted as a handle, so a module may leave there only a handle it
    // got from newHandle.
    if (impl_->exportData) {
        disposeHandle(reinterpret_cast<PSHandle>(impl_->exportData));
    }
    // The libraries are unloaded before impl_ and gHost go, so code that a module runs while
    // unloading still finds the host.
    if (impl_->exporter) {
        ::dlclose(impl_->exporter);
    }
    if (impl_->automation) {
        ::dlclose(impl_->automation);
    }
    delete impl_;
    gHost = nullptr;
}

HostDocument
PSStandInHost::makeDocument(std::string title, int width, int height, std::int16_t mode,
                            std::int16_t depth,
                            const std::function<std::uint16_t(int, int, int)>& sample,
                            const std::function<std::uint16_t(int, int)>& transparency) {
    HostDocument document;
    document.title = std::move(title);
    document.width = width;
    document.height = height;
    document.mode = mode;
    document.depth = depth;
    // Gray and indexed documents have one plane, CMYK four, and every other mode, Lab included,
    // three.
    const int channels = mode == kPSModeGray || mode == kPSModeIndexed ? 1
                         : mode == kPSModeCMYK                         ? 4
                                                                       : 3;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    document.planes.assign(channels, std::vector<std::uint16_t>(pixels));
    for (int c = 0; c < channels; ++c) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows lie one after another: in a document 4 wide, x 1 and y 2 land at index 9.
                // readPixels computes the same index.
                document.planes[c][std::size_t(y) * width + x] = sample(c, x, y);
            }
        }
    }
    // Without a function the plane stays empty, which the rest of the host takes as no
    // transparency.
    if (transparency) {
        document.transparency.resize(pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                document.transparency[std::size_t(y) * width + x] = transparency(x, y);
            }
        }
    }
    return document;
}

bool PSStandInHost::loadAutomation(const std::string& path) {
    // RTLD_NOW resolves all functions at once, so an unresolved one makes the load fail here and
    // not in the middle of a test. RTLD_LOCAL keeps one module's symbols from being used to
    // resolve the other's.
    impl_->automation = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!impl_->automation) {
        return false;
    }
    impl_->automationEntry =
        reinterpret_cast<PSAutomationEntry>(::dlsym(impl_->automation, "AutoPluginMain"));
    return impl_->automationEntry != nullptr;
}

bool PSStandInHost::loadExport(const std::string& path, const std::string& name) {
    impl_->exporter = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!impl_->exporter) {
        return false;
    }
    impl_->exportEntry = reinterpret_cast<PSExportEntry>(::dlsym(impl_->exporter, "PluginMain"));
    // playEvent compares this name with the event's text, so both must match to the letter.
    impl_->exportName = name;
    return impl_->exportEntry != nullptr;
}

PSError PSStandInHost::runAutomation(const char* caller, const char* selector) {
    if (!impl_->automationEntry) {
        return kPSFailed;
    }
    // The message lives for this call only, while the tables it points to are constants. Without a
    // loaded entry the result is kPSFailed, which the plug-in may also return itself.
    PSAutomationMessage message{&kBasic, &kScripting, &kApplication};
    return impl_->automationEntry(caller, selector, &message);
}

void PSStandInHost::runExportFromMenu() {
    impl_->runExport();
}

} // namespace pshost
