// Feeds arbitrary bytes to the XML loader and walks the result with the
// formatter's reader the way a data-file schema does. Any exception the
// reader documents is fine; a crash, a leak or a hang is a finding.
#include "qmk/common/PlatformServices.h"
#include "qmk/common/XmlFormatter.h"
#include "qmk/common/XmlLoader.h"

#include "LinuxXmlFileService.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

using namespace qmk::common;

namespace {

struct Item {
    std::string name;
    int32_t count = 0;
};

void itemSchema(XmlFormatter& f, Item& item, const std::string& name) {
    f.beginNest(name);
    f.perform(item.name, "Name", XmlOptionCData);
    f.perform(item.count, "&count");
    f.endNest();
}

void walk(const XmlNode& node, int depth) {
    (void)node.getValue();
    if (depth > 300) {
        return;
    }
    for (const auto& child : node.getChildren()) {
        walk(*child, depth + 1);
    }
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
    if (!document) {
        return 0;
    }
    walk(*document, 0);
    auto root = document->getRootElement();
    const std::string rootName = root ? root->getName() : "Root";
    try {
        auto f = XmlFormatter::getReadFormatter(document);
        f.beginNest(rootName);
        std::string text;
        f.perform(text, "");
        f.perform(text, "&id");
        bool flag = false;
        uint32_t number = 0;
        long long stamp = 0;
        std::vector<Item> items;
        f.performArray(items, "Item", itemSchema);
        if (f.hasElement("Flag")) {
            f.perform(flag, "Flag");
        }
        f.perform(number, "Number");
        f.perform(stamp, "Time");
        f.endNest();
    } catch (const std::logic_error&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
