// A plug-in for the library's binding tests: its exports are called by name
// with the connection record and report what they received.
#include "dp/PipsConfig.h"

#include <cstdio>
#include <string>

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

// Writes the record's fields as text: port type, port name, location id, NIC
// index, connect and USB retries, then each optional entry's two words.
// 6 for a null argument, 0 otherwise.
TEST_EXPORT unsigned int TestEchoConfig(const _tagPipsConfig* config, char* text,
                                        unsigned long size) {
    if (config == nullptr || text == nullptr || size == 0) {
        return 6;
    }
    std::string out = std::to_string(config->portType) + "|" + config->portName + "|" +
                      std::to_string(config->locationId) + "|" + std::to_string(config->nicIndex) +
                      "|" + std::to_string(config->connectRetryCount) + "," +
                      std::to_string(config->connectRetryInterval) + "|" +
                      std::to_string(config->usbRetryCount) + "," +
                      std::to_string(config->usbRetryInterval) + "|";
    const _tagPipsOptionalRetry* entries = config->optionalRetries;
    for (unsigned long long i = 0; i < config->optionalRetryCount; ++i) {
        out += std::to_string(entries[i].countAndTimeout) + "/" +
               std::to_string(entries[i].interval) + ";";
    }
    if (config->cancelCallback != nullptr) {
        out += "cancel=" + std::to_string(config->cancelCallback(config->cancelParam));
    }
    std::snprintf(text, size, "%s", out.c_str());
    return 0;
}

// Answers with the value it is given, as a plug-in result.
TEST_EXPORT unsigned int TestReturn(unsigned int value) {
    return value;
}
