// A descriptor the host's scripting interface handed out, freed when this
// goes.
#pragma once

#include "pshost/PSHostCalls.h"

namespace qmk::hostplugin {

class HostDescriptor {
public:
    HostDescriptor() = default;
    ~HostDescriptor();
    HostDescriptor(const HostDescriptor&) = delete;
    HostDescriptor& operator=(const HostDescriptor&) = delete;
    PSDescriptor* out() { return &descriptor_; }
    PSDescriptor get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ != nullptr; }

private:
    PSDescriptor descriptor_ = nullptr;
};

} // namespace qmk::hostplugin
