// The host's suites.
#include "HostSuites.h"

#include <cstring>

namespace qmk::hostplugin {

namespace {

// Keeps the host's three suite pointers, not owned, which take() replaces together and the getters
// return as they are, null included until a message has brought them.
const PSBasicSuite* gBasic = nullptr;
const PSScriptingSuite* gScripting = nullptr;
const PSApplicationSuite* gApplication = nullptr;

} // namespace

void HostSuites::take(const PSAutomationMessage* message) {
    // Without a message the suites of the last call stay in use.
    if (!message) {
        return;
    }
    gBasic = message->basic;
    gScripting = message->scripting;
    gApplication = message->application;
}

const PSBasicSuite* HostSuites::basic() {
    return gBasic;
}

const PSScriptingSuite* HostSuites::scripting() {
    return gScripting;
}

const PSApplicationSuite* HostSuites::application() {
    return gApplication;
}

bool HostSuites::equal(const char* a, const char* b) {
    // Null equals nothing, not even another null.
    if (!a || !b) {
        return false;
    }
    if (gBasic && gBasic->stringsEqual) {
        return gBasic->stringsEqual(a, b) != 0;
    }
    return std::strcmp(a, b) == 0;
}

} // namespace qmk::hostplugin
