// The device plug-in's exports: one device-service exchange per call (the
// capability for the MAC addresses and the services, the status for the
// calibration adjustment), answered from the response's elements.
#include "dp/DevicePlugIn.h"
#include "dp/plugin/shared/ResponseFilter.h"
#include "dp/plugin/shared/Sequence.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kParameterError = 6;
constexpr uint32_t kNoMemory = 7;
constexpr uint32_t kNoElement = 10;

// Runs one device-service operation into the filter: 0, or the sequence's
// code; a refused command ("NG") gives its detail's code.
uint32_t exchange(const _tagPipsConfig* record, uint32_t operation, CResponseFilter* filter) {
    std::unique_ptr<CSequence> sequence(CSequenceGenerator::generate(operation, nullptr, false));
    if (!sequence)
        return kNoMemory;
    CSimpleRequest request("device", operation, sequence->getJobDescription(), RAVOSEQ_START);
    if (const uint32_t result = sequence->startAll(&request, record, filter); result != 0)
        return result;
    switch (filter->getResult()) {
    case 0:
        return 0;
    case 1:
        return filter->getDetailError();
    default:
        return 1;
    }
}

char* duplicate(const char* text) {
    return ::strdup(text != nullptr ? text : "");
}

const char* attribute(const _tagXmlElemKeyValue& element, const char* name) {
    for (uint32_t i = 0; element.attributes != nullptr && i < element.attributeCount; ++i)
        if (element.attributes[i].name != nullptr &&
            std::strcmp(element.attributes[i].name, name) == 0)
            return element.attributes[i].value;
    return nullptr;
}

void freeServices(_tagPDSupportService* services) {
    for (uint32_t i = 0; services->names != nullptr && i < services->count; ++i)
        std::free(services->names[i]);
    delete[] services->names;
    services->names = nullptr;
    services->count = 0;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

uint32_t PDReleaseMacAddress(_tagPDMacAddress* list, uint32_t count);

uint32_t PDGetMacAddress(const _tagPipsConfig* record, _tagPDMacAddress** list, uint32_t* count) {
    if (record == nullptr || list == nullptr || count == nullptr)
        return kParameterError;
    *list = nullptr;
    *count = 0;
    CResponseFilter filter;
    if (const uint32_t result = exchange(record, RAVOOP_GET_CAPABILITY, &filter); result != 0)
        return result;
    const _tagXmlElemKeyValue* macs = nullptr;
    if (filter.findFirstNode(&macs, "ravo:mac_address_list", nullptr, nullptr) != kFilterFound ||
        macs == nullptr)
        return kNoElement;
    std::vector<const _tagXmlElemKeyValue*> items;
    for (uint32_t i = 0; macs->children != nullptr && i < macs->childCount; ++i)
        if (macs->children[i].name != nullptr &&
            std::strcmp(macs->children[i].name, "ravo:item") == 0)
            items.push_back(&macs->children[i]);
    if (items.empty())
        return 0;
    auto* out = new (std::nothrow) _tagPDMacAddress[items.size()]();
    if (out == nullptr)
        return kNoMemory;
    for (size_t i = 0; i < items.size(); ++i) {
        out[i].interfaceSetId = duplicate(attribute(*items[i], "interfaceset"));
        out[i].macAddress = duplicate(items[i]->value);
        if (out[i].interfaceSetId == nullptr || out[i].macAddress == nullptr) {
            PDReleaseMacAddress(out, static_cast<uint32_t>(i + 1));
            return kNoMemory;
        }
    }
    *list = out;
    *count = static_cast<uint32_t>(items.size());
    return 0;
}

uint32_t PDReleaseMacAddress(_tagPDMacAddress* list, uint32_t count) {
    if (list == nullptr)
        return 0;
    for (uint32_t i = 0; i < count; ++i) {
        std::free(list[i].interfaceSetId);
        std::free(list[i].macAddress);
    }
    delete[] list;
    return 0;
}

uint32_t PDGetAdjustCalibration(const _tagPipsConfig* record, uint32_t* value) {
    if (record == nullptr || value == nullptr)
        return kParameterError;
    CResponseFilter filter;
    if (const uint32_t result = exchange(record, RAVOOP_GET_STATUS, &filter); result != 0)
        return result;
    const char* text = filter.getValueOf("ravo:adjust_calibration", nullptr, nullptr);
    if (text == nullptr)
        return kNoElement;
    *value = std::strcmp(text, "ON") == 0 ? 1 : 0;
    return 0;
}

uint32_t PDQuerySupportService(const _tagPipsConfig* record, _tagPDSupportService* services) {
    if (record == nullptr || services == nullptr)
        return kParameterError;
    services->names = nullptr;
    services->count = 0;
    CResponseFilter filter;
    if (const uint32_t result = exchange(record, RAVOOP_GET_CAPABILITY, &filter); result != 0)
        return result;
    const char* text = filter.getValueOf("ravo:support_service", nullptr, nullptr);
    if (text == nullptr)
        return kNoElement;
    std::vector<std::string> names;
    for (std::string rest = text;;) {
        const size_t comma = rest.find(',');
        if (!rest.substr(0, comma).empty())
            names.push_back(rest.substr(0, comma));
        if (comma == std::string::npos)
            break;
        rest.erase(0, comma + 1);
    }
    if (names.empty())
        return 0;
    services->names = new (std::nothrow) char*[names.size()]();
    if (services->names == nullptr)
        return kNoMemory;
    services->count = static_cast<uint32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        services->names[i] = ::strdup(names[i].c_str());
        if (services->names[i] == nullptr) {
            freeServices(services);
            return kNoMemory;
        }
    }
    return 0;
}

uint32_t PDReleaseSupportService(_tagPDSupportService* services) {
    if (services == nullptr)
        return kParameterError;
    freeServices(services);
    return 0;
}

} // extern "C"
#pragma GCC visibility pop
