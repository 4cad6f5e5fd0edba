// A factory plug-in loaded from its file for a test program: its one
// interface, asked for once and released when the process ends.
#pragma once

#include "dp/FactoryPlugIn.h"

#include <dlfcn.h>
#include <string>

namespace printeremu::test {

// `table` stays null if any step of the constructor fails, so a test checks it before calling
// anything. It is read from the first word of the object `interface` points to.
template <typename Interface> struct LoadedPlugIn {
    void* interface = nullptr;
    const Interface* table = nullptr;

    LoadedPlugIn(const std::string& path, const char* factoryId, const char* typeId,
                 const char* interfaceId) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr)
            return;
        auto factory =
            reinterpret_cast<DpPlugInFactoryFunction>(dlsym(module, DP_PLUGIN_FACTORY_SYMBOL));
        if (factory == nullptr)
            return;
        void* instance = factory(factoryId, typeId);
        if (instance == nullptr)
            return;
        // The object's first word points to its function table, which must begin with the plug-in
        // header for this read to hold.
        auto* instanceTable = *static_cast<const DpPlugInHeader**>(instance);
        DpUuidBytes id{};
        dp::uuidFromString(interfaceId, &id);
        const int32_t result = instanceTable->queryInterface(instance, id, &interface);
        // The factory's reference goes back whether or not the query succeeded; the destructor
        // releases the one the query gave.
        instanceTable->release(instance);
        if (result >= 0 && interface != nullptr)
            table = *static_cast<const Interface**>(interface);
    }
    ~LoadedPlugIn() {
        if (table != nullptr)
            table->header.release(interface);
    }
};

} // namespace printeremu::test
