// The automation plug-in's service over the host's documents.
#include "PSAutomationService.h"

#include "HostDescriptor.h"
#include "HostSuites.h"
#include "PSConnection.h"
#include "qmk/hostplugin/PluginGeometry.h"

#include <cmath>
#include <limits>
#include <vector>

namespace qmk::hostplugin {

namespace {

// Reads the host's documents through its scripting suite and lends itself to the connection for
// one session. startService() notes which document is active, runs the session and then empties
// the cache. During the session the application's 0-based indexes are checked, turned into the
// host's item indexes and answered. Names and counts come straight from the suite. Information and
// pixels take a round trip: the request goes into the shared parameter record, playExport() runs
// the export module, and the answer is read back from the same record.
constexpr PSKey kDocumentClass = psKey("Dcmn");
constexpr PSKey kApplicationClass = psKey("capp");
constexpr PSKey kItemIndex = psKey("ItmI");
constexpr PSKey kDocumentCount = psKey("NmbD");
constexpr PSKey kTitle = psKey("Ttl ");
constexpr PSKey kHostVersion = psKey("HstV");
constexpr PSKey kMajorVersion = psKey("VrsM");
constexpr PSKey kMinorVersion = psKey("VrsN");
constexpr PSKey kIdentifier = psKey("Idnt");
constexpr PSKey kTextType = psKey("TEXT");
constexpr PSKey kExportEvent = psKey("Expr");
constexpr PSKey kUsing = psKey("Usng");
// The host's silent play.
constexpr int kDialogSilent = 2;
// A title's UTF-8 bytes with their zero must fit this.
constexpr std::size_t kTitleBytes = 1024;
// The most pixels an answer may hold: the application's largest image.
constexpr std::uint64_t kMaxAnswerPixels = 2'147'483'647;

// Read anew at each use, since every entry call of the plug-in may bring other suites.
const PSScriptingSuite* scripting() {
    return HostSuites::scripting();
}

} // namespace

PSAutomationService::~PSAutomationService() = default;

PLUGIN_RESULT PSAutomationService::startService() {
    // The service is kept between runs, and getLayoutActiveDocID() writes the layout index only
    // when it finds a layout document. Without this reset an earlier run's layout document would
    // still count.
    layoutHost_ = false;
    layoutItemIndex_ = 0;
    int current = 0;
    if (getCurrentIndex(&current) == kPluginSuccess) {
        selectedItemIndex_ = current;
    }
    // Success alone does not mean there is a layout document: the call also succeeds for another
    // kind of host entry and then leaves the index at 0. A layout document takes precedence over
    // the active one.
    if (getLayoutActiveDocID() == kPluginSuccess && layoutItemIndex_ > 0) {
        layoutHost_ = true;
        selectedItemIndex_ = layoutItemIndex_;
    }
    const PLUGIN_RESULT result = createConnection();
    // The cached sizes and formats hold for one session only; documents may be changed, closed or
    // reordered before the next one.
    stopService();
    return result;
}

PLUGIN_RESULT PSAutomationService::stopService() {
    cache_.clear();
    return kPluginSuccess;
}

PLUGIN_RESULT PSAutomationService::createConnection() {
    PSConnection* connection = PSConnection::sharedConnection();
    if (!connection) {
        return kPluginOutOfMemory;
    }
    // The connection only borrows the service. The pointer is taken back after the session,
    // because stop() may destroy the service while the shared connection lives on.
    connection->setAutomationService(this);
    const PLUGIN_RESULT result = connection->startConnection();
    connection->setAutomationService(nullptr);
    return result;
}

// Asks for the document object with item 0 and no single key, then reads its item index. The
// pointer must not be null, and it is written only on success.
PLUGIN_RESULT PSAutomationService::getCurrentIndex(int* itemIndex) {
    const PSScriptingSuite* s = scripting();
    HostDescriptor target;
    int value = 0;
    if (!s || s->getObject(kDocumentClass, 0, 0, target.out()) != kPSNoError || !target ||
        s->getInteger(target.get(), kItemIndex, &value) != kPSNoError) {
        return kPluginHostFailed;
    }
    *itemIndex = value;
    return kPluginSuccess;
}

PLUGIN_RESULT PSAutomationService::getLayoutActiveDocID() {
    const PSScriptingSuite* s = scripting();
    HostDescriptor entry;
    int identifier = 0, item = 0;
    if (!s || s->getRegistryEntry("HostInfo", entry.out()) != kPSNoError || !entry ||
        s->getInteger(entry.get(), kIdentifier, &identifier) != kPSNoError) {
        return kPluginHostFailed;
    }
    // Only an entry with identifier 2 names a layout document. Any other is a normal answer, so
    // this succeeds and leaves layoutItemIndex_ as it was.
    if (identifier != 2) {
        return kPluginSuccess;
    }
    if (s->getInteger(entry.get(), kItemIndex, &item) != kPSNoError) {
        return kPluginHostFailed;
    }
    layoutItemIndex_ = item;
    return kPluginSuccess;
}

// The host is asked even when a layout document is in use, so a failing host fails here too. On
// failure the count is set to 0; with a layout document it is 1, however many documents are open.
PLUGIN_RESULT PSAutomationService::getImageCount(int* count) {
    if (!count) {
        return kPluginInvalidArgument;
    }
    const PSScriptingSuite* s = scripting();
    HostDescriptor application;
    int value = 0;
    if (!s || s->getObject(kApplicationClass, 0, kDocumentCount, application.out()) != kPSNoError ||
        !application || s->getInteger(application.get(), kDocumentCount, &value) != kPSNoError) {
        *count = 0;
        return kPluginHostFailed;
    }
    *count = layoutHost_ ? 1 : value;
    return kPluginSuccess;
}

PLUGIN_RESULT PSAutomationService::getUserSelectedIndex(int* index) {
    if (!index) {
        return kPluginInvalidArgument;
    }
    // Item indexes start at 1, so 0 or less means that no document was noted at the start. Item 3
    // is answered as index 2, while a layout document is answered as index 0.
    if (selectedItemIndex_ <= 0) {
        return kPluginHostFailed;
    }
    *index = layoutHost_ ? 0 : selectedItemIndex_ - 1;
    return kPluginSuccess;
}

// The count is fetched at each check, so a document closed during the session is noticed. With 3
// documents the indexes 0 to 2 pass; if the count cannot be read, none does. Success also shows
// that the scripting suite is there, which the callers rely on.
bool PSAutomationService::validateIndex(std::int64_t index) {
    int count = 0;
    if (getImageCount(&count) != kPluginSuccess) {
        return false;
    }
    return index >= 0 && index < count;
}

// Expects an index that passed validateIndex(): it is then below an int count, so adding 1 cannot
// overflow the cast. For a layout document the index is ignored and the noted item is used.
int PSAutomationService::itemIndexOf(std::int64_t index) const {
    return layoutHost_ ? selectedItemIndex_ : static_cast<int>(index + 1);
}

PLUGIN_RESULT PSAutomationService::selectImageAtIndex(int itemIndex, bool force) {
    int active = 0;
    if (getCurrentIndex(&active) != kPluginSuccess) {
        return kPluginHostFailed;
    }
    // In a layout session the layout document counts as the active one, so asking for it without
    // force selects nothing.
    if (layoutHost_ && layoutItemIndex_ > 0) {
        active = layoutItemIndex_;
    }
    if (active != itemIndex || force) {
        // The suite needs no null check here, because getCurrentIndex() has just succeeded with
        // it.
        scripting()->selectDocument(itemIndex);
    }
    return kPluginSuccess;
}

PLUGIN_RESULT PSAutomationService::createImageNameAtIndex(std::int64_t index, std::string* name) {
    if (!name || !validateIndex(index)) {
        return kPluginInvalidArgument;
    }
    const PSScriptingSuite* s = scripting();
    HostDescriptor title;
    if (s->getObject(kDocumentClass, itemIndexOf(index), kTitle, title.out()) != kPSNoError ||
        !title) {
        return kPluginHostFailed;
    }
    int has = 0;
    if (s->hasKey(title.get(), kTitle, &has) != kPSNoError) {
        return kPluginHostFailed;
    }
    // A document without a title is no error: it gets an empty name and success.
    if (!has) {
        name->clear();
        return kPluginSuccess;
    }
    PSKey type = 0;
    std::size_t length = 0;
    if (s->getType(title.get(), kTitle, &type) != kPSNoError || type != kTextType ||
        s->getStringLength(title.get(), kTitle, &length) != kPSNoError ||
        length + 1 > kTitleBytes) {
        return kPluginHostFailed;
    }
    std::vector<char> text(length + 1, '\0');
    if (s->getString(title.get(), kTitle, text.data(), text.size()) != kPSNoError) {
        return kPluginHostFailed;
    }
    // The name's block comes from the host's memory, as all of the host's
    // texts do.
    const PSBasicSuite* basic = HostSuites::basic();
    char* block = basic ? static_cast<char*>(basic->allocateBlock(length + 1)) : nullptr;
    if (!block) {
        return kPluginOutOfMemory;
    }
    std::copy(text.begin(), text.end(), block);
    // The length leaves out the closing zero that was copied into the block, so the name does not
    // end in a stray zero byte.
    name->assign(block, length);
    basic->freeBlock(block);
    return kPluginSuccess;
}

// The upper 16 bits are whole units and the lower 16 are 65536ths: 0x00488000 is 72 + 32768 /
// 65536 = 72.5 and gives 72500. Going through unsigned bits keeps the shift free of sign
// extension.
int PSAutomationService::resolutionTimes1000(int fixed) {
    const auto bits = static_cast<std::uint32_t>(fixed);
    const double value = (bits >> 16) + (bits & 0xffffu) / 65536.0;
    return static_cast<int>(std::round(value * 1000));
}

// Runs the export module twice on one parameter record: the first run tells how large the EXIF and
// profile blocks are, the second fills buffers of those sizes. The info is handed out only when
// both have succeeded; a failure leaves the caller's pointer as it was.
PLUGIN_RESULT PSAutomationService::createImageInfoAtIndex(std::int64_t index,
                                                          std::unique_ptr<PSImageInfo>* info) {
    if (!info || !validateIndex(index)) {
        return kPluginInvalidArgument;
    }
    // The export event names no document, so the wanted one must be active before it is played.
    if (const PLUGIN_RESULT selected = selectImageAtIndex(itemIndexOf(index), false);
        selected != kPluginSuccess) {
        return selected;
    }
    // Removes the parameter record on every way out, the early returns included.
    struct ParamGuard {
        PSAutomationService* service;
        ~ParamGuard() { service->destroyParam(); }
    } guard{this};
    PSCommunicationParam* param = createParam();
    if (!param) {
        return kPluginOutOfMemory;
    }
    param->setRequestParam(kRequestImageSize, nullptr, nullptr);
    if (const PLUGIN_RESULT answered = playExport(); answered != kPluginSuccess) {
        return answered;
    }
    PLUGIN_RESULT result = 0;
    int exifSize = 0, profileSize = 0;
    param->getResponseParam(&result, &exifSize, &profileSize);
    if (exifSize > 0) {
        // Room for the ten header bytes written below; without EXIF data there is no header and
        // the size stays 0.
        exifSize += 10;
    }
    auto made = std::make_unique<PSImageInfo>();
    if (made->createImageInfo(exifSize, profileSize) != kPluginSuccess) {
        return kPluginOutOfMemory;
    }
    param->setRequestParam(kRequestImageInfo, made->exifData.get(), made->profileData.get());
    if (const PLUGIN_RESULT answered = playExport(); answered != kPluginSuccess) {
        return answered;
    }
    PLUGINImageSize size;
    int hResolution = 0, vResolution = 0, depth = 0, colorMode = 0;
    std::uint8_t* exif = nullptr;
    std::uint8_t* profile = nullptr;
    param->getResponseParam(&result, &size, &hResolution, &vResolution, &depth, &colorMode, &exif,
                            &profile);
    if (made->exifSize > 0 && made->exifData) {
        // The JPEG APP1 marker, the segment's length, "Exif" and two zeros
        // in front of the host's EXIF bytes.
        const int length = made->exifSize - 2;
        const std::uint8_t header[10] = {0xFF,
                                         0xE1,
                                         static_cast<std::uint8_t>(length >> 8),
                                         static_cast<std::uint8_t>(length),
                                         'E',
                                         'x',
                                         'i',
                                         'f',
                                         0,
                                         0};
        // Done after the second run, so that the module's writing cannot replace the header.
        std::copy(header, header + 10, made->exifData.get());
    }
    made->imageSize = size;
    made->hResolution = resolutionTimes1000(hResolution);
    made->vResolution = resolutionTimes1000(vResolution);
    made->depth = depth;
    made->colorMode = colorMode;
    // Lets createImageDataAtIndex() work out row sizes without two more export runs.
    cache_[index] = PSImageInfoCache{size, depth, colorMode};
    *info = std::move(made);
    return kPluginSuccess;
}

PLUGIN_RESULT
PSAutomationService::createImageDataAtIndex(std::int64_t index,
                                            const PLUGINImageDataRequestParam& request,
                                            std::unique_ptr<PSImageData>* data) {
    if (!data || !validateIndex(index)) {
        return kPluginInvalidArgument;
    }
    // The size and trim come from the application: a size of at least one
    // pixel and a trim inside it, or the request is refused.
    if (!isValidRequest(request.size, request.trim)) {
        return kPluginInvalidArgument;
    }
    // The lookup adds an empty entry if the index is new. A width or height of 0 therefore marks
    // an entry that createImageInfoAtIndex() has not filled yet.
    PSImageInfoCache& cached = cache_[index];
    if (cached.size.width == 0 || cached.size.height == 0) {
        std::unique_ptr<PSImageInfo> info;
        // This must come before the parameter record is made below, because the nested call
        // destroys the record when it returns.
        if (const PLUGIN_RESULT result = createImageInfoAtIndex(index, &info);
            result != kPluginSuccess) {
            return result;
        }
        if (cache_[index].size.width == 0 || cache_[index].size.height == 0) {
            return kPluginHostFailed;
        }
    }
    const PSImageInfoCache format = cache_[index];
    if (const PLUGIN_RESULT selected = selectImageAtIndex(itemIndexOf(index), false);
        selected != kPluginSuccess) {
        return selected;
    }
    struct ParamGuard {
        PSAutomationService* service;
        ~ParamGuard() { service->destroyParam(); }
    } guard{this};
    PSCommunicationParam* param = createParam();
    if (!param) {
        return kPluginOutOfMemory;
    }
    // The buffer is sized for the trimmed output, not for the full requested size.
    const PLUGINImageSize output = trimmingSize(request.size, request.trim);
    const std::int64_t rowBytes = calcRowBytes64(output.width, format.colorMode, format.depth);
    if (rowBytes <= 0) {
        return kPluginInvalidArgument;
    }
    // Counted in 64 bits: more pixels than the application can hold, or a
    // row longer than the answer can name, is more memory than is given.
    if (std::uint64_t(output.width) * std::uint64_t(output.height) > kMaxAnswerPixels ||
        rowBytes > std::numeric_limits<int>::max()) {
        return kPluginOutOfMemory;
    }
    auto made = std::make_unique<PSImageData>();
    // After the checks above both factors fit in 31 bits, so the product cannot overflow 64.
    const std::uint64_t bytes = std::uint64_t(output.height) * std::uint64_t(rowBytes);
    if (made->createImageData(bytes) != kPluginSuccess) {
        return kPluginOutOfMemory;
    }
    // The module gets the address of the new block, so the pixels need no copy afterwards; the
    // pointer in the response is not used.
    if (param->setRequestParam(kRequestImageData, request, made->data) != kPluginSuccess) {
        return kPluginInvalidArgument;
    }
    if (const PLUGIN_RESULT answered = playExport(); answered != kPluginSuccess) {
        return answered;
    }
    PLUGIN_RESULT result = 0;
    std::uint8_t* pixels = nullptr;
    PLUGINImageSize size;
    param->getResponseParam(&result, &pixels, &size);
    // The export module answers the trimmed size; anything larger would be
    // more than the buffer holds.
    if (size.width != output.width || size.height != output.height) {
        return kPluginHostFailed;
    }
    made->colorMode = format.colorMode;
    made->depth = format.depth;
    made->width = size.width;
    made->height = size.height;
    made->rowBytes = calcRowBytes(size.width, format.colorMode, format.depth);
    *data = std::move(made);
    return kPluginSuccess;
}

// Plays the export event on the active document. The caller must have made the parameter record
// and set its request. Two things can fail: the host's playing of the event, and the module's own
// work, whose result is read from the record afterwards.
PLUGIN_RESULT PSAutomationService::playExport() {
    const PSScriptingSuite* s = scripting();
    HostDescriptor arguments;
    if (!s || s->makeDescriptor(arguments.out()) != kPSNoError || !arguments ||
        s->putString(arguments.get(), kUsing, kExportName) != kPSNoError) {
        return kPluginHostFailed;
    }
    HostDescriptor result;
    if (s->playEvent(kExportEvent, arguments.get(), kDialogSilent, result.out()) != kPSNoError) {
        return kPluginHostFailed;
    }
    PSCommunicationParam* param = getParam();
    return param ? param->getResult() : kPluginHostFailed;
}

// True unless the application object has a boolean under "limited" that can be read. Every failing
// step, a missing suite included, also gives true; the boolean's value plays no part.
bool PSAutomationService::isPhotoshopElements() {
    const PSScriptingSuite* s = scripting();
    HostDescriptor application;
    PSKey limited = 0;
    int has = 0, value = 0;
    return !s || s->getObject(kApplicationClass, 0, 0, application.out()) != kPSNoError ||
           !application || s->stringToKey("limited", &limited) != kPSNoError ||
           s->hasKey(application.get(), limited, &has) != kPSNoError || !has ||
           s->getBoolean(application.get(), limited, &value) != kPSNoError;
}

PLUGIN_RESULT PSAutomationService::getAppVersion(PLUGINVersionInfo* info) {
    if (!info) {
        return kPluginInvalidArgument;
    }
    // The first test decides: 0 without a readable "limited", else 2 with a layout document, else
    // 1.
    info->appType = isPhotoshopElements() ? 0 : layoutHost_ ? 2 : 1;
    const PSScriptingSuite* s = scripting();
    HostDescriptor application;
    // The version is optional. A number that cannot be read leaves its field as the caller set it,
    // and the call still succeeds.
    if (s && s->getObject(kApplicationClass, 0, kHostVersion, application.out()) == kPSNoError &&
        application) {
        HostDescriptor version;
        if (s->getObjectValue(application.get(), kHostVersion, version.out()) == kPSNoError &&
            version) {
            int value = 0;
            if (s->getInteger(version.get(), kMajorVersion, &value) == kPSNoError) {
                info->majorVersion = value;
            }
            if (s->getInteger(version.get(), kMinorVersion, &value) == kPSNoError) {
                info->minorVersion = value;
            }
        }
    }
    return kPluginSuccess;
}

} // namespace qmk::hostplugin
