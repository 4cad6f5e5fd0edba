// The plug-in loading every printer connection shares.
#include "dp/jobmanager/Printer.h"

#include "dp/FactoryPlugIn.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dp {

std::string builtInPlugInsPath() {
    if (const char* dir = std::getenv("MQT_PLUGIN_DIR"); dir != nullptr && dir[0] != '\0') {
        return dir[0] == '/' ? std::string(dir) : std::string();
    }
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !program.is_absolute()) {
        return {};
    }
    return (program.parent_path().parent_path() / "lib" / "marquetta" / "plugins").string();
}

Printer::~Printer() {
    if (plugIn_ != nullptr) {
        ::dlclose(plugIn_);
    }
}

void Printer::initialize(const char* fileName, const char* factoryId, const char* typeId,
                         const char* interfaceId, void** interface) {
    if (interface == nullptr) {
        return;
    }
    *interface = nullptr;
    const std::string folder = builtInPlugInsPath();
    if (folder.empty() || fileName == nullptr || plugIn_ != nullptr) {
        return;
    }
    const std::string path = folder + "/" + fileName;
    plugIn_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugIn_ == nullptr) {
        return;
    }
    auto factory =
        reinterpret_cast<DpPlugInFactoryFunction>(::dlsym(plugIn_, DP_PLUGIN_FACTORY_SYMBOL));
    DpUuidBytes id{};
    if (factory == nullptr || !uuidFromString(interfaceId, &id)) {
        return;
    }
    void* instance = factory(factoryId, typeId);
    if (instance == nullptr) {
        return;
    }
    const auto* table = *static_cast<const DpPlugInHeader* const*>(instance);
    if (table != nullptr && table->queryInterface != nullptr) {
        void* found = nullptr;
        if (table->queryInterface(instance, id, &found) >= 0) {
            *interface = found;
        }
    }
    if (table != nullptr && table->release != nullptr) {
        table->release(instance);
    }
}

} // namespace dp
