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

} // namespace qmk::hostplugin
