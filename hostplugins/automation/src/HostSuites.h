// The host's suites as the automation plug-in last received them: taken from
// the message record of every entry call and used by every later host call
// (all of them on the host's main thread).
#pragma once

#include "pshost/PSHostCalls.h"

namespace qmk::hostplugin {

class HostSuites {
public:
    static void take(const PSAutomationMessage* message);
    static const PSBasicSuite* basic();
    static const PSScriptingSuite* scripting();
    static const PSApplicationSuite* application();
    // The basic suite's string equality (plain comparison without one).
    static bool equal(const char* a, const char* b);
};

// A descriptor the host handed out, freed when this goes.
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
