// The command transport's five functions. A session is one link to the
// printer: its command channel on the network or its printer interface on
// USB, opened with the first command and kept until Terminate, so that the
// commands of a job share it.
#include "CmdXml.h"
#include "Codes.h"
#include "Link.h"
#include "UsbLink.h"
#include "dp/PicottInterface.h"
#include "dp/usb/UsbBus.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_set>
#include <vector>

using namespace picott;

namespace {

struct Session {
    std::unique_ptr<Channel> link;
};

// Every session and response array handed out, checked when it comes back.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const void*> sessions;
    std::unordered_set<const void*> responses;
};

Registry& registry() {
    // Goes with the component when it is unloaded, as nothing of it is
    // left in use then.
    static Registry instance;
    return instance;
}

bool isSession(const void* pointer) {
    std::lock_guard guard(registry().mutex);
    return pointer != nullptr && registry().sessions.count(pointer) != 0;
}

int printerPort() {
    const char* text = std::getenv("MQT_PRINTER_PORT");
    if (text == nullptr || *text == '\0')
        return -1;
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    return *end == '\0' && port > 0 && port <= 65535 ? static_cast<int>(port) : -1;
}

uint32_t callWaiting(const tagPICOTT_CALLBACK_INFO* callbacks, uint32_t count,
                     _tagCmdSpec* response, uint32_t kinds) {
    for (uint32_t i = 0; callbacks != nullptr && i < count; ++i) {
        const tagPICOTT_CALLBACK_INFO& entry = callbacks[i];
        const PicottCallbackFunction function = entry.function;
        if (function == nullptr || (entry.kind & kinds) == 0)
            continue;
        if (const uint32_t stop = function(response, entry.first, entry.second); stop != 0)
            return stop;
    }
    return 0;
}

// The caller's cancel query from the connection record, with its parameter:
// non-zero abandons the exchange. Without one nothing is cancelled.
bool cancelRequested(const _tagConnectInfo* connectInfo) {
    if (connectInfo == nullptr || connectInfo->cancelCallback == nullptr)
        return false;
    using CancelQuery = int (*)(void*);
    const auto query = reinterpret_cast<CancelQuery>(connectInfo->cancelCallback);
    return query(connectInfo->cancelCallbackParam) != 0;
}

// Sends the application data of the command: from memory, or from its file
// in portions of at most its memory size.
uint32_t sendAppData(Channel& link, const _tagCmdSpec& command, Link::Clock::time_point deadline,
                     const tagPICOTT_CALLBACK_INFO* callbacks, uint32_t callbackCount) {
    const std::string path(command.appDataPath,
                           strnlen(command.appDataPath, sizeof command.appDataPath));
    if (path.empty()) {
        const uint8_t* data = command.appData;
        const uint32_t result = link.send(data, command.appDataSize, true, deadline);
        if (result == kOk &&
            callWaiting(callbacks, callbackCount, nullptr, dp::picott::kCallbackSendProgress) != 0)
            return kCancelled;
        return result;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return kNoAppData;
    const size_t portion = std::max<uint32_t>(command.memorySize, 1);
    std::vector<uint8_t> buffer(std::min<size_t>(portion, 16u << 20));
    uint32_t result = kOk;
    bool sentLast = false;
    for (;;) {
        const size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
        if (std::ferror(file)) {
            result = kNoAppData;
            break;
        }
        const bool last = std::feof(file) != 0 || n < buffer.size();
        result = link.send(buffer.data(), n, last, deadline);
        if (result != kOk)
            break;
        if (callWaiting(callbacks, callbackCount, nullptr, dp::picott::kCallbackSendProgress) !=
            0) {
            result = kCancelled;
            break;
        }
        if (last) {
            sentLast = true;
            break;
        }
    }
    std::fclose(file);
    if (result == kOk && !sentLast)
        result = link.send(nullptr, 0, true, deadline);
    return result;
}

} // namespace

// The exported functions; everything else stays hidden.
#pragma GCC visibility push(default)
extern "C" {

void* Initialize(const _tagConnectInfo* connectInfo, uint32_t portWord, const char*, const char*) {
    if (connectInfo == nullptr)
        return nullptr;
    const uint32_t portType = portWord & 0xFFFF;
    const uint32_t kind = connectInfo->kind;
    if (kind == dp::picott::kPortTypeUsb || portType == dp::picott::kPortTypeUsb) {
        // The device at the location id, on the bus of the USB layer.
        if (connectInfo->locationId == 0)
            return nullptr;
        auto bus = dp::usb::Bus::open(nullptr);
        if (!bus)
            return nullptr;
        auto* session = new (std::nothrow) Session;
        if (session == nullptr)
            return nullptr;
        session->link = std::make_unique<UsbLink>(std::move(bus), connectInfo->locationId);
        std::lock_guard guard(registry().mutex);
        registry().sessions.insert(session);
        return session;
    }
    if (kind != 1 && kind != 2)
        return nullptr;
    const std::string address(connectInfo->address,
                              strnlen(connectInfo->address, sizeof connectInfo->address));
    // A resolved DNS-SD name brings its port in the interface-index field;
    // other addresses reach the printer's port.
    const bool resolved = portType == dp::picott::kPortTypeDnsSd;
    const int port = resolved ? static_cast<int>(connectInfo->interfaceIndex) : printerPort();
    if (address.empty() || port <= 0 || port > 65535 || !addressAllowed(address))
        return nullptr;
    auto* session = new (std::nothrow) Session;
    if (session == nullptr)
        return nullptr;
    session->link =
        std::make_unique<Link>(address, port, resolved ? 0 : connectInfo->interfaceIndex);
    std::lock_guard guard(registry().mutex);
    registry().sessions.insert(session);
    return session;
}

void Terminate(void* pointer) {
    {
        std::lock_guard guard(registry().mutex);
        if (pointer == nullptr || registry().sessions.erase(pointer) == 0)
            return;
    }
    delete static_cast<Session*>(pointer);
}

uint32_t SendCommand(const _tagConnectInfo* connectInfo, const _tagCommRetry* connectRetry,
                     const _tagCommRetry* usbRetry, const _tagCmdSpec* command,
                     const _tagXmlNameSpace* nameSpaces, uint32_t nameSpaceCount,
                     _tagCmdSpec** responses, uint32_t* responseCount, uint32_t* bidirectional,
                     void* pointer, const tagPICOTT_CALLBACK_INFO* callbacks,
                     uint32_t callbackCount) {
    if (responses != nullptr)
        *responses = nullptr;
    if (responseCount != nullptr)
        *responseCount = 0;
    if (command == nullptr || responses == nullptr || responseCount == nullptr ||
        !isSession(pointer))
        return kBadArgument;
    auto* session = static_cast<Session*>(pointer);
    Channel& link = *session->link;

    uint32_t seconds = usbRetry != nullptr ? dp::picott::timeoutSeconds(usbRetry->word0) : 0;
    if (seconds == 0)
        seconds = kDefaultTimeoutSeconds;
    const auto deadline = Link::Clock::now() + std::chrono::seconds(seconds);

    std::string document;
    if (const uint32_t written = writeCommand(*command, nameSpaces, nameSpaceCount, &document);
        written != kOk)
        return written;
    const bool hasAppData = command->appDataPath[0] != '\0' ||
                            (command->appData != nullptr && command->appDataSize > 0);

    if (!link.isOpen()) {
        const uint32_t retries =
            connectRetry != nullptr ? std::min<uint32_t>(connectRetry->word0, 100) : 0;
        const uint32_t interval =
            connectRetry != nullptr ? std::min<uint32_t>(connectRetry->word1, 60000) : 0;
        if (const uint32_t opened = link.open(retries, interval, deadline); opened != kOk)
            return opened;
    }
    uint32_t result = link.send(reinterpret_cast<const uint8_t*>(document.data()), document.size(),
                                !hasAppData, deadline);
    if (result == kOk && hasAppData)
        result = sendAppData(link, *command, deadline, callbacks, callbackCount);
    const std::string service(command->serviceType,
                              strnlen(command->serviceType, sizeof command->serviceType));
    const std::string operation(command->operation,
                                strnlen(command->operation, sizeof command->operation));
    if (result == kOk && !link.answers(service, operation)) {
        // Taken without an answer: no responses, and the caller learns that
        // a missing one is no fault.
        if (bidirectional != nullptr)
            *bidirectional = 0;
        return kOk;
    }
    std::string answer;
    if (result == kOk)
        result = link.receive(&answer, deadline, [&]() -> uint32_t {
            // A cancel ends the wait as a callback's stop does: not as a
            // time-out, which the caller would try again.
            if (cancelRequested(connectInfo))
                return kCancelled;
            return callWaiting(callbacks, callbackCount, nullptr,
                               dp::picott::kCallbackWait | dp::picott::kCallbackExpectedStart);
        });
    if (result != kOk) {
        // Whatever the printer still sends belongs to this command: the next
        // one starts on a new link.
        link.close();
        return result;
    }

    // The answer document, then as many bytes of application data as it says.
    constexpr char kEnd[] = "</cmd>";
    const size_t end = answer.find(kEnd);
    if (end == std::string::npos)
        return kBadAnswer;
    const size_t documentEnd = end + sizeof kEnd - 1;
    auto* response = new (std::nothrow) _tagCmdSpec[1];
    if (response == nullptr)
        return kNoMemory;
    result = readAnswer(answer.substr(0, documentEnd), nameSpaces, nameSpaceCount, response);
    if (result != kOk) {
        delete[] response;
        return result;
    }
    const size_t dataSize = answer.size() - documentEnd;
    if (dataSize > 0) {
        response->appData = new (std::nothrow) uint8_t[dataSize];
        if (response->appData == nullptr) {
            freeResponse(response);
            delete[] response;
            return kNoMemory;
        }
        std::memcpy(response->appData, answer.data() + documentEnd, dataSize);
        response->appDataSize = static_cast<uint32_t>(dataSize);
    }
    if (callWaiting(callbacks, callbackCount, response, dp::picott::kCallbackDataSize) != 0) {
        freeResponse(response);
        delete[] response;
        return kCancelled;
    }
    // An answer came: the bidirectional flag stays.
    {
        std::lock_guard guard(registry().mutex);
        registry().responses.insert(response);
    }
    *responses = response;
    *responseCount = 1;
    return kOk;
}

void freeCommandResponse(_tagCmdSpec* responses, uint32_t count) {
    {
        std::lock_guard guard(registry().mutex);
        if (responses == nullptr || registry().responses.erase(responses) == 0)
            return;
    }
    for (uint32_t i = 0; i < count && i < 1; ++i)
        freeResponse(&responses[i]);
    delete[] responses;
}

uint32_t CreateXMLfromCmdSpec(const _tagCmdSpec* command, char* buffer, uint32_t bufferSize,
                              uint32_t* neededSize, const _tagXmlNameSpace* nameSpaces,
                              uint32_t nameSpaceCount) {
    if (command == nullptr || neededSize == nullptr || (buffer == nullptr && bufferSize != 0))
        return kBadArgument;
    std::string document;
    if (const uint32_t written = writeCommand(*command, nameSpaces, nameSpaceCount, &document);
        written != kOk)
        return written;
    if (document.size() > UINT32_MAX - 1)
        return kNoMemory;
    *neededSize = static_cast<uint32_t>(document.size());
    if (buffer == nullptr)
        return kOk;
    if (bufferSize < document.size())
        return kBadArgument;
    std::memcpy(buffer, document.data(), document.size());
    if (bufferSize > document.size())
        buffer[document.size()] = '\0';
    return kOk;
}

} // extern "C"
#pragma GCC visibility pop
