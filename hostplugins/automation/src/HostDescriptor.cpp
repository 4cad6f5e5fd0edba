/*
 * Hands a filled descriptor back to the host on destruction, if its scripting interface offers a
 * free call.
 */
#include "HostDescriptor.h"

#include "HostSuites.h"

namespace qmk::hostplugin {

HostDescriptor::~HostDescriptor() {
    if (descriptor_ && HostSuites::scripting() && HostSuites::scripting()->freeDescriptor) {
        HostSuites::scripting()->freeDescriptor(descriptor_);
    }
}

} // namespace qmk::hostplugin
