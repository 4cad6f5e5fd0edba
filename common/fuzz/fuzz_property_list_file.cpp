// Feeds arbitrary bytes to the property-list parser as a file on disk,
// through the file reader the application uses. Documented exceptions are
// fine; a crash, a leak, a hang or a huge allocation is a finding.
#include "qmk/common/PropertyListParser.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

using namespace qmk::common;

namespace {

size_t walk(const PropertyValue& value, int depth) {
    if (depth > 300) {
        return 0;
    }
    size_t n = 1;
    if (value.kind() == PropertyValue::Kind::Array) {
        for (const auto& element : value.arrayValue()) {
            n += walk(element, depth + 1);
        }
    } else if (value.kind() == PropertyValue::Kind::Dictionary) {
        for (const auto& [key, element] : value.dictionaryValue()) {
            n += key.size() + walk(element, depth + 1);
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = qmk::fuzz::writeScratch("fuzz.plist", data, size);
    try {
        PropertyListParser parser;
        (void)walk(parser.parse(path), 0);
    } catch (const std::logic_error&) {
    } catch (const std::runtime_error&) {
    } catch (const std::bad_typeid&) {
    }
    return 0;
}
