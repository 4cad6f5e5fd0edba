// Feeds arbitrary bytes to the property-list parser (through the XML loader)
// and walks the value. Documented exceptions are fine; a crash, a leak or a
// hang is a finding.
#include "qmk/common/PlatformServices.h"
#include "qmk/common/PropertyListParser.h"
#include "qmk/common/XmlLoader.h"

#include "LinuxXmlFileService.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

using namespace qmk::common;

namespace {

size_t walk(const PropertyValue& value) {
    switch (value.kind()) {
    case PropertyValue::Kind::Array: {
        size_t n = 1;
        for (const auto& element : value.arrayValue()) {
            n += walk(element);
        }
        return n;
    }
    case PropertyValue::Kind::Dictionary: {
        size_t n = 1;
        for (const auto& [key, element] : value.dictionaryValue()) {
            n += key.size() + walk(element);
        }
        return n;
    }
    case PropertyValue::Kind::String:
        return value.stringValue().size();
    case PropertyValue::Kind::None:
    case PropertyValue::Kind::Int:
    case PropertyValue::Kind::UnsignedInt:
    case PropertyValue::Kind::Boolean:
    case PropertyValue::Kind::Double:
        return 1;
    }
    return 0;
}

} // namespace

// Only the XML files are needed of the platform.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PlatformServices services;
    services.xmlFiles = std::make_shared<qmk::platform::LinuxXmlFileService>();
    installPlatformServices(services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto document = XmlLoader::loadMemory(reinterpret_cast<const char*>(data), size);
    try {
        PropertyListParser parser;
        PropertyValue value = parser.parse(document);
        PropertyValue copy = value;
        (void)walk(copy);
        if (value.kind() == PropertyValue::Kind::Dictionary) {
            (void)value.getValueForKey("key");
        }
    } catch (const std::logic_error&) {
    } catch (const std::bad_typeid&) {
    }
    return 0;
}
