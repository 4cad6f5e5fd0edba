// Feeds arbitrary bytes as the body of the maker's rule file and checks it
// for a few users. A refused file is fine; a crash, an overflow, a hang, a
// huge allocation or a body past the size cap taken for a rule file is a
// finding.
#include "qmk/analyticsclient/GAServerSettingValidator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using qmk::common::GAServerSettingValidator;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    struct User {
        const char* region;
        float os;
        const char* app;
    };
    for (const User& user : {User{"JP", 13.0f, "1.6.0"}, User{"", 10.15f, "1.10.2"}}) {
        const auto answer =
            GAServerSettingValidator::checkRuleFile(body, user.region, user.os, user.app);
        if (answer && size > GAServerSettingValidator::kMaxBodySize) {
            std::abort();
        }
    }
    return 0;
}
