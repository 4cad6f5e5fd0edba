// Reaching the automation plug-in's request record.
#include "PSCommunicator.h"

#include <dlfcn.h>
#include <string>

namespace qmk::hostplugin {

PSCommunicationParam* PSCommunicator::communicationParam() {
    // The address of this very function tells dladdr which module it sits in, so the search
    // follows the export module wherever it is installed: /a/b/x.plugin leads to
    // /a/b/QZMQTPI01.plugin.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&PSCommunicator::communicationParam), &info) == 0 ||
        !info.dli_fname) {
        return nullptr;
    }
    std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) +
           "/QZMQTPI01.plugin";
    // A plug-in that is already loaded is not loaded twice: dlopen returns the same copy, whose
    // getter is then asked.
    void* bundle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!bundle) {
        return nullptr;
    }
    using Getter = void* (*)();
    auto* getter = reinterpret_cast<Getter>(::dlsym(bundle, "getCommunicationParam"));
    void* param = getter ? getter() : nullptr;
    ::dlclose(bundle);
    return static_cast<PSCommunicationParam*>(param);
}

} // namespace qmk::hostplugin
